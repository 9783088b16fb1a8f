// CfontAttributes: a device-independent font description that creates a GDI
// font for a given device context and measures one character as it does so.
// Every text-drawing object holds a pointer to one; none is ever stored.
#pragma once

#include "platform/afx/CObject.h"
#include "platform/afx/CRect.h"
#include "platform/afx/CString.h"
#include "platform/win32/wintypes.h"

class CDC;
class CFont;

class CfontAttributes : public CObject {
public:
  // Face names hold at most this many characters; longer ones are cut.
  static constexpr int kMaxFaceLength = 99;

  // Only the character size is defined (0 x 0); the owner sets the rest.
  CfontAttributes();
  CfontAttributes(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                  BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                  BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, const wchar_t* face,
                  int threshold);
  // Copies every field, the measured character size included.
  CfontAttributes(const CfontAttributes&) = default;
  CfontAttributes& operator=(const CfontAttributes&) = default;

  // Font attributes are never stored.
  void Serialize(CArchive&) override {}

  void SetFont(const wchar_t* face);
  void AlwaysUseTrueType(bool always) { m_bAlwaysTrueType = always; }
  bool GetAlwaysUseTrueType() const { return m_bAlwaysTrueType; }
  // Height becomes height x factor, truncated toward zero.
  void Rescale(double factor);
  // Turns the text by `degrees` (escapement and orientation, tenths of a degree).
  void Rotate(double degrees);

  // Size of one character measured by the last Attach.
  const CSize& GetSize() const { return m_charSize; }

  // Makes the font; null when the platform cannot.  Without a device context
  // returns &font; with one, selects it (Attach) and returns the font that was
  // selected before.
  CFont* Create(CFont& font, CDC* dc);
  // Selects the font into dc, measures one character and returns the font
  // selected before.
  CFont* Attach(CFont& font, CDC* dc);

  // Extent of text in the font now selected in dc; without an attribute
  // context, |height| high and n x trunc(|height| / 1.4) wide.
  CSize GetTextExtent(CDC* dc, const wchar_t* text, int n) const;
  CSize GetTextExtent(CDC* dc, const CString& text) const;
  CSize GetTextExtent(CDC* dc, const wchar_t* text) const;

  // The fields, in the order of the platform's font description.
  int m_nHeight = 0;  // logical units; negative: character height
  int m_nWidth = 0;
  int m_nEscapement = 0;   // tenths of a degree
  int m_nOrientation = 0;  // tenths of a degree
  int m_nWeight = 0;
  BYTE m_bItalic = 0;
  BYTE m_bUnderline = 0;
  BYTE m_bStrikeOut = 0;
  BYTE m_nCharSet = 0;
  BYTE m_nOutPrecision = 0;
  BYTE m_nClipPrecision = 0;
  BYTE m_nQuality = 0;
  BYTE m_nPitchAndFamily = 0;
  wchar_t m_szFaceName[kMaxFaceLength + 1] = {};
  // On a screen, a font at or below this absolute height uses "small fonts".
  int m_nSmallFontThreshold = 0;
  bool m_bAlwaysTrueType = false;  // ignore the threshold

private:
  // The face Create uses on dc: "small fonts" for small upright screen text.
  const wchar_t* FaceFor(CDC* dc) const;
  // Width of one character where no attribute context can measure it.
  int EstimatedCharWidth() const;

  CSize m_charSize;  // measured by the last Attach
};
