/*
 * Drives the timed events dialog with a scripted user and checks the event list that comes out.
 * The fixture hands the dialog a copy of two events to start from; the script then runs inside
 * DoModal, reading cells and working the controls, and the test compares GetEventList afterwards.
 * Scripts are therefore registered before DoModal is called.
 */
#include "platform/utility/CTimedEventsDlg.h"

#include <gtest/gtest.h>

#include "module/ModuleMain.h"
#include "resources/DialogIds.h"
#include "support/ScriptedUser.h"

namespace {

using D = ScriptedUser::Dialog;

class TimedEventsDialog : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(ModuleAttach());
    CCorvidEvent threshold;
    threshold.m_nEvent = eCorvidThreshold;
    threshold.m_dTime = 1.0;
    threshold.m_dValue = 12.0;
    CCorvidEvent inhibit;
    inhibit.m_nEvent = eCorvidInhibit;
    inhibit.m_bOn = 1;
    inhibit.m_dTime = 2.0;
    inhibit.m_dEndTime = 2.5;
    m_events.Add(threshold);
    m_events.Add(inhibit);
    m_dlg.SetEventList(m_events);
  }
  CCorvidEventList m_events;
  CTimedEventsDlg m_dlg{nullptr};
};

}  // namespace

TEST_F(TimedEventsDialog, ListsTheEventsAndAddsAndDeletesThem) {
  ScriptedUser user;
  user.ExpectDialog(IDD_TIMED_EVENTS, [](D& d) {
    EXPECT_EQ(d.listCell(IDC_EVENTS_LIST, 0, 0), CString(L"1.00"));
    EXPECT_EQ(d.listCell(IDC_EVENTS_LIST, 0, 1), CString(L"Threshold"));
    EXPECT_EQ(d.listCell(IDC_EVENTS_LIST, 0, 2), CString(L"12.00"));
    EXPECT_EQ(d.listCell(IDC_EVENTS_LIST, 0, 3), CString(L""));
    EXPECT_EQ(d.listCell(IDC_EVENTS_LIST, 1, 1), CString(L"Inhibit"));
    EXPECT_EQ(d.listCell(IDC_EVENTS_LIST, 1, 2), CString(L"On"));
    EXPECT_EQ(d.listCell(IDC_EVENTS_LIST, 1, 3), CString(L"2.50"));
    // Value box and On switch exclude each other: Threshold takes a number, Valleys an on or off
    // state, and choosing a kind swaps which control is enabled.
    EXPECT_TRUE(d.enabled(IDC_EVENTS_VALUE));
    EXPECT_FALSE(d.enabled(IDC_EVENTS_ON));
    d.select(IDC_EVENTS_KIND, L"Valleys");
    EXPECT_FALSE(d.enabled(IDC_EVENTS_VALUE)) << "a switch event has no value";
    EXPECT_TRUE(d.enabled(IDC_EVENTS_ON));
    // The switch starts checked, so this single click turns it off and the new row reads "Off".
    d.type(IDC_EVENTS_TIME, L"3.25").click(IDC_EVENTS_ON).click(IDC_EVENTS_ADD);
    EXPECT_EQ(d.listCell(IDC_EVENTS_LIST, 2, 1), CString(L"Valleys"));
    EXPECT_EQ(d.listCell(IDC_EVENTS_LIST, 2, 2), CString(L"Off"));
    // Deleting row 0 moves the later rows up, so Inhibit becomes the first. Two events plus one
    // added minus one deleted leaves the two checked after the dialog closes.
    d.listClick(IDC_EVENTS_LIST, 0).click(IDC_EVENTS_DELETE);
    EXPECT_EQ(d.listCell(IDC_EVENTS_LIST, 0, 1), CString(L"Inhibit"));
    d.ok();
  });
  ASSERT_EQ(m_dlg.DoModal(), IDOK);
  const CCorvidEventList& events = m_dlg.GetEventList();
  ASSERT_EQ(events.GetSize(), 2);
  ASSERT_NE(events.GetAt(0), nullptr);
  EXPECT_EQ(events.GetAt(0)->m_nEvent, eCorvidInhibit);
  ASSERT_NE(events.GetAt(1), nullptr);
  EXPECT_EQ(events.GetAt(1)->m_nEvent, eCorvidValleys);
  EXPECT_EQ(events.GetAt(1)->m_bOn, 0);
  EXPECT_DOUBLE_EQ(events.GetAt(1)->m_dTime, 3.25);
}

TEST_F(TimedEventsDialog, ATimeOutsideItsLimitsAddsNothing) {
  ScriptedUser user;
  user.ExpectDialog(IDD_TIMED_EVENTS, [](D& d) {
    d.type(IDC_EVENTS_TIME, L"-1").click(IDC_EVENTS_ADD);
    d.type(IDC_EVENTS_TIME, L"0").click(IDC_EVENTS_DELETE);  // no row chosen: nothing deleted
    d.cancel();
  });
  // Belongs to the -1 typed in the script above, which lies below the lower limit of 0.00.
  user.ExpectMessageBox(L"Enter a number from 0.00 to 9999.00.");
  EXPECT_EQ(m_dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(m_dlg.GetEventList() == m_events);
}
