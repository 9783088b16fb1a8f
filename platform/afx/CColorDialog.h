// The common colour dialog, as a stand-in: it has no window; the user (the
// modal driver) chooses a colour and ends it.  After IDOK GetColor answers
// the chosen colour; Cancel leaves the initial one.
#pragma once

#include "platform/afx/CDialog.h"

constexpr DWORD CC_RGBINIT = 0x0001;
constexpr DWORD CC_FULLOPEN = 0x0002;

struct CHOOSECOLOR {
  DWORD lStructSize = sizeof(CHOOSECOLOR);
  HWND hwndOwner = nullptr;
  COLORREF rgbResult = 0;  // the initial colour, then the chosen one
  COLORREF* lpCustColors = nullptr;
  DWORD Flags = 0;
};

class CColorDialog : public CDialog {
  DECLARE_DYNAMIC(CColorDialog)

public:
  explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr);

  COLORREF GetColor() const { return m_cc.rgbResult; }
  // The user's choice while the dialog runs; kept only when it ends with OK.
  void SetChosenColor(COLORREF color) { m_chosen = color; }
  ModalKind GetModalKind() const override { return ModalKind::ColorDialog; }
  CString Describe() const override;

  CHOOSECOLOR m_cc;

protected:
  BOOL CreateModalWindow() override;
  void DestroyModalWindow() override;

private:
  COLORREF m_chosen = 0;
};
