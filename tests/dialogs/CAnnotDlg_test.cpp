/*
 * Runs the annotation dialog with a scripted user in place of a real one. Each test prepares the
 * dialog's members, registers a callback that acts on the controls, and then calls DoModal, which
 * runs the callback; the registration therefore has to come first. What the callback sees shows
 * the way from members to controls, and the members after DoModal show the way back on OK or the
 * lack of it on cancel.
 */
#include "dialogs/CAnnotDlg.h"

#include <gtest/gtest.h>

#include "module/ModuleMain.h"
#include "resources/DialogIds.h"
#include "support/ScriptedUser.h"

namespace {

using D = ScriptedUser::Dialog;

class AnnotDialog : public ::testing::Test {
protected:
  // A failed assertion here keeps the test body from running, so no dialog is opened without the
  // module attached.
  void SetUp() override { ASSERT_TRUE(ModuleAttach()); }
};

}  // namespace

TEST_F(AnnotDialog, UntouchedGroupsStayUnchosenAndTheTextComesBackByLines) {
  CAnnotDlg dlg(nullptr);
  // -1 stands for a radio group with no button chosen; it has to survive OK as -1, since 0 is the
  // group's first button.
  EXPECT_EQ(dlg.m_nXAnchor, -1);
  EXPECT_EQ(dlg.m_nHeightMode, -1);
  EXPECT_EQ(dlg.m_nLineAlign, -1);
  ScriptedUser user;
  user.ExpectDialog(IDD_ADD_TEXT, [](D& d) {
    for (int id : {IDC_ANNOT_X_LEFT, IDC_ANNOT_X_CENTER, IDC_ANNOT_X_RIGHT, IDC_ANNOT_HEIGHT_GRAPH,
                   IDC_ANNOT_HEIGHT_ABOVE, IDC_ANNOT_HEIGHT_BELOW, IDC_ANNOT_ALIGN_LEFT, IDC_ANNOT_ALIGN_CENTER,
                   IDC_ANNOT_ALIGN_RIGHT})
      EXPECT_EQ(d.checked(id), 0) << id;
    EXPECT_EQ(d.toolTip(IDC_ANNOT_TEXT), CString(L"Enter one or more lines of text for annotation"));
    EXPECT_EQ(d.toolTip(IDC_ANNOT_X_RIGHT), CString(L"Point selected on graph will be to the right of the text"));
    d.type(IDC_ANNOT_TEXT, L"Peak A\nsecond line").click(IDC_ANNOT_ALIGN_RIGHT).click(IDC_ANNOT_POINTER);
    d.ok();
  });
  ASSERT_EQ(dlg.DoModal(), IDOK);
  // The typed line feed comes back as carriage return and line feed, the line ending of a Windows
  // edit control.
  EXPECT_EQ(dlg.m_strText, CString(L"Peak A\r\nsecond line"));
  // The value is the button's position in its group: left 0, center 1, right 2.
  EXPECT_EQ(dlg.m_nLineAlign, 2);
  EXPECT_EQ(dlg.m_nXAnchor, -1);
  EXPECT_EQ(dlg.m_nHeightMode, -1);
  EXPECT_EQ(dlg.m_bPointer, 1);
  EXPECT_EQ(dlg.m_bBoxed, 0);
}

TEST_F(AnnotDialog, ShowsTheCallersRecordAndTakesTheChangesOnOk) {
  CAnnotDlg dlg(nullptr);
  dlg.m_bBoxed = 1;
  dlg.m_nXAnchor = 1;
  dlg.m_nHeightMode = 2;
  dlg.m_nLineAlign = 0;
  dlg.m_strText = L"old";
  ScriptedUser user;
  user.ExpectDialog(IDD_ADD_TEXT, [](D& d) {
    EXPECT_EQ(d.checked(IDC_ANNOT_BOXED), 1);
    EXPECT_EQ(d.checked(IDC_ANNOT_X_CENTER), 1);
    EXPECT_EQ(d.checked(IDC_ANNOT_HEIGHT_BELOW), 1);
    EXPECT_EQ(d.checked(IDC_ANNOT_ALIGN_LEFT), 1);
    EXPECT_EQ(d.text(IDC_ANNOT_TEXT), CString(L"old"));
    // The boxed check starts set, so this click clears it, while the one on rotated sets it.
    d.click(IDC_ANNOT_BOXED).click(IDC_ANNOT_ROTATED).click(IDC_ANNOT_X_LEFT).click(IDC_ANNOT_HEIGHT_GRAPH);
    d.ok();
  });
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_bBoxed, 0);
  EXPECT_EQ(dlg.m_bRotated, 1);
  EXPECT_EQ(dlg.m_nXAnchor, 0);
  EXPECT_EQ(dlg.m_nHeightMode, 0);
  EXPECT_EQ(dlg.m_strText, CString(L"old"));
}

TEST_F(AnnotDialog, TheTextHoldsAtMostTwoHundredCharacters) {
  CAnnotDlg dlg(nullptr);
  ScriptedUser user;
  user.ExpectDialog(IDD_ADD_TEXT, [](D& d) {
    CString longText;
    for (int i = 0; i < 250; ++i) longText += L'x';
    d.type(IDC_ANNOT_TEXT, longText);
    // The limit applies while typing: the control already holds 200 of the 250 characters before
    // OK.
    EXPECT_EQ(d.text(IDC_ANNOT_TEXT).GetLength(), 200);
    d.ok();
  });
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_strText.GetLength(), 200);
}

TEST_F(AnnotDialog, CancelLeavesTheMembersAsTheCallerSetThem) {
  CAnnotDlg dlg(nullptr);
  dlg.m_strText = L"kept";
  dlg.m_nXAnchor = 2;
  ScriptedUser user;
  user.ExpectDialog(IDD_ADD_TEXT, [](D& d) {
    // Both edits reach the controls only; cancel must not carry them over to the members.
    d.type(IDC_ANNOT_TEXT, L"changed").click(IDC_ANNOT_X_LEFT);
    d.cancel();
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.m_strText, CString(L"kept"));
  EXPECT_EQ(dlg.m_nXAnchor, 2);
}
