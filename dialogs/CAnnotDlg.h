// The "Add Text" dialog: the text of a graph annotation and how it is placed
// (boxed, rotated, with a pointer line, which side of the text the marked
// point lies on, the height it is drawn at, and how several lines align).
// The display that opens it copies an annotation request in and, after OK,
// copies the members back.
#pragma once

#include "platform/afx/CString.h"
#include "platform/controls/CTR_Dialog.h"
#include "platform/controls/CTR_StringEditCtrl.h"

class CAnnotDlg : public CTR_Dialog {
  DECLARE_DYNAMIC(CAnnotDlg)

public:
  // The most characters the annotation text may hold.
  static constexpr UINT kMaxTextLength = 200;

  explicit CAnnotDlg(CWnd* parent = nullptr);

  // Radio members hold the chosen button's index in its group (0, 1, 2), -1
  // when none is chosen.
  int m_bBoxed = 0;        // a box around the text
  int m_nXAnchor = -1;     // the marked point lies 0 left of, 1 at the centre of, 2 right of the text
  int m_nHeightMode = -1;  // 0 just above the graph, 1 above the marked point, 2 below it
  int m_nLineAlign = -1;   // several lines aligned 0 left, 1 centred, 2 right
  int m_bRotated = 0;      // the text turned 90 degrees
  CString m_strText;       // the lines, separated by CR LF
  int m_bPointer = 0;      // a line from the text to the point where the mouse went up
  CTR_StringEditCtrl m_TextCtrl;  // the edit of the text

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
};
