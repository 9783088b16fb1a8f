// The utility library's timed-events dialog: the list of timed events that
// drive Sorrel peak detection, each setting one detection parameter from its
// time on.  The user adds events (kind, time, value or on/off, end time) and
// deletes them.  The caller hands a copy of its list in with SetEventList
// and, after OK, takes the edited list back with GetEventList.
#pragma once

#include "platform/afx/CListCtrl.h"
#include "platform/analysis/CCorvidEventList.h"
#include "platform/controls/CTR_Dialog.h"
#include "platform/controls/CTR_DoubleEditCtrl.h"

class CTimedEventsDlg : public CTR_Dialog {
  DECLARE_DYNAMIC(CTimedEventsDlg)

public:
  explicit CTimedEventsDlg(CWnd* parent = nullptr);

  void SetEventList(const CCorvidEventList& events) { m_EventList = events; }
  const CCorvidEventList& GetEventList() const { return m_EventList; }

  // Whether an event of this kind sets a value (else it switches on or off).
  static bool SetsValue(int kind);

  // The event the Add button appends.
  int m_nKind = eCorvidThreshold;
  double m_dTime = 0.0;     // minutes
  double m_dValue = 0.0;    // value events
  int m_bOn = 1;            // switch events
  double m_dEndTime = 0.0;  // minutes; not after the time: until the next event of the kind

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnKindChange();
  void OnAdd();
  void OnDelete();

  DECLARE_MESSAGE_MAP()

private:
  void ShowEvents();
  void EnableKindControls(int kind);

  CCorvidEventList m_EventList;
  CListCtrl m_List;
  CTR_DoubleEditCtrl m_TimeEdit;
  CTR_DoubleEditCtrl m_ValueEdit;
  CTR_DoubleEditCtrl m_EndEdit;
};
