// The "Add Text" and "Add Graphics" dialogs on an annotation or marker
// request: OK copies the edited fields back, Cancel leaves the request.
#include <gtest/gtest.h>

#include "BareDisplay.h"
#include "module/ModuleMain.h"
#include "resources/DialogIds.h"
#include "support/ScriptedUser.h"

namespace {

using D = ScriptedUser::Dialog;

// Both dialogs are played without a person: each test queues a script for a dialog id, then calls
// an Options method, which runs the script while the dialog is open.
class DisplayDialogs : public ::testing::Test {
protected:
  // A fatal assertion in SetUp keeps the test body from running, so no dialog is opened when the
  // module could not be attached.
  void SetUp() override { ASSERT_TRUE(ModuleAttach()); }

  BareDisplay display;
};

// The same record goes through the dialog twice, first cancelled and then accepted, so the second
// pass also starts from the values Cancel had to leave.
TEST_F(DisplayDialogs, AnnotationOkTakesTheFieldsAndCancelLeavesThem) {
  CrawDisplay::Annotation annotation;
  annotation.xAnchor = CtextLabel::xRight;
  annotation.heightMode = 1;
  annotation.align = CtextLabel::alignCentre;
  annotation.text = L"Peak";
  annotation.boxed = TRUE;
  {
    // The block ends this scripted user's life before the next one is created.
    ScriptedUser user;
    user.ExpectDialog(IDD_ADD_TEXT, [](D& d) {
      EXPECT_EQ(d.text(IDC_ANNOT_TEXT), CString(L"Peak"));
      EXPECT_EQ(d.checked(IDC_ANNOT_X_RIGHT), 1);
      EXPECT_EQ(d.checked(IDC_ANNOT_HEIGHT_ABOVE), 1);
      EXPECT_EQ(d.checked(IDC_ANNOT_BOXED), 1);
      d.type(IDC_ANNOT_TEXT, L"Other").click(IDC_ANNOT_HEIGHT_BELOW).click(IDC_ANNOT_ROTATED);
      d.cancel();
    });
    EXPECT_EQ(display.OptionsAddAnnotation(annotation), 0);
  }
  EXPECT_EQ(annotation.text, CString(L"Peak"));
  EXPECT_EQ(annotation.heightMode, 1);
  EXPECT_EQ(annotation.rotated, FALSE);

  ScriptedUser user;
  user.ExpectDialog(IDD_ADD_TEXT, [](D& d) {
    d.type(IDC_ANNOT_TEXT, L"Other").click(IDC_ANNOT_HEIGHT_BELOW).click(IDC_ANNOT_ROTATED);
    // Boxed starts TRUE, so one click clears it, while the same single click sets the pointer.
    d.click(IDC_ANNOT_X_LEFT).click(IDC_ANNOT_ALIGN_RIGHT).click(IDC_ANNOT_BOXED).click(IDC_ANNOT_POINTER);
    d.ok();
  });
  EXPECT_EQ(display.OptionsAddAnnotation(annotation), 1);
  EXPECT_EQ(annotation.text, CString(L"Other"));
  EXPECT_EQ(annotation.heightMode, 2);
  EXPECT_EQ(annotation.xAnchor, CtextLabel::xLeft);
  EXPECT_EQ(annotation.align, CtextLabel::alignRight);
  EXPECT_EQ(annotation.boxed, FALSE);
  EXPECT_EQ(annotation.rotated, TRUE);
  EXPECT_EQ(annotation.pointer, TRUE);
}

TEST_F(DisplayDialogs, MarkerOkTakesFourFieldsAndKeepsTheEndSymbol) {
  CrawDisplay::Marker marker;
  marker.kind = 3;
  marker.lineColour = RGB(1, 2, 3);
  marker.fillColour = RGB(4, 5, 6);
  // No step in either script touches this value or the two colours, so they must come back exactly
  // as set here.
  marker.endSymbol = static_cast<Csymbol::SymbolType>(2);
  {
    ScriptedUser user;
    user.ExpectDialog(IDD_ADD_GRAPHICS, [](D& d) {
      EXPECT_EQ(d.checked(IDC_MARKER_BOX), 1);
      d.click(IDC_MARKER_VERTICAL).click(IDC_MARKER_BEHIND);
      d.cancel();
    });
    EXPECT_EQ(display.OptionsAddMarker(marker), 0);
  }
  EXPECT_EQ(marker.kind, 3);
  EXPECT_EQ(marker.behindGraph, FALSE);

  ScriptedUser user;
  user.ExpectDialog(IDD_ADD_GRAPHICS, [](D& d) {
    // If the cancelled click on "behind" had reached the record, this click would switch it off
    // again and the TRUE expected below would fail. The kind moves from 3, the plain box, to 4,
    // the filled one.
    d.click(IDC_MARKER_FILLED_BOX).click(IDC_MARKER_BEHIND);
    d.ok();
  });
  EXPECT_EQ(display.OptionsAddMarker(marker), 1);
  EXPECT_EQ(marker.kind, 4);
  EXPECT_EQ(marker.behindGraph, TRUE);
  EXPECT_EQ(marker.lineColour, RGB(1, 2, 3));
  EXPECT_EQ(marker.fillColour, RGB(4, 5, 6));
  EXPECT_EQ(marker.endSymbol, static_cast<Csymbol::SymbolType>(2));
}

}  // namespace
