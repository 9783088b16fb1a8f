/*
 * Turns a stored font description into a GDI font and remembers the size of one character. Create
 * makes the font with the face FaceFor picks and, given a device context, hands it to Attach,
 * which selects and measures it. Where the context has no attribute handle, Attach and the
 * GetTextExtent overloads use the same estimate from the height.
 */
#include "engine/CfontAttributes.h"

#include <cstdlib>
#include <cwchar>

#include "platform/afx/CDC.h"

CfontAttributes::CfontAttributes() = default;

CfontAttributes::CfontAttributes(int height, int width, int escapement, int orientation,
                                 int weight, BYTE italic, BYTE underline, BYTE strikeOut,
                                 BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                                 BYTE quality, BYTE pitchAndFamily, const wchar_t* face,
                                 int threshold)
    : m_nHeight(height),
      m_nWidth(width),
      m_nEscapement(escapement),
      m_nOrientation(orientation),
      m_nWeight(weight),
      m_bItalic(italic),
      m_bUnderline(underline),
      m_bStrikeOut(strikeOut),
      m_nCharSet(charSet),
      m_nOutPrecision(outPrecision),
      m_nClipPrecision(clipPrecision),
      m_nQuality(quality),
      m_nPitchAndFamily(pitchAndFamily),
      m_nSmallFontThreshold(threshold) {
  SetFont(face);
}

// Counting stops at kMaxFaceLength, so the terminator lands at index 99 at the latest, the last
// slot of the array. A null face leaves an empty name.
void CfontAttributes::SetFont(const wchar_t* face) {
  size_t n = 0;
  if (face != nullptr)
    while (n < static_cast<size_t>(kMaxFaceLength) && face[n] != L'\0') ++n;
  std::wmemcpy(m_szFaceName, face != nullptr ? face : L"", n);
  m_szFaceName[n] = L'\0';
}

void CfontAttributes::Rescale(double factor) {
  m_nHeight = static_cast<int>(m_nHeight * factor);
}

// Calls add up: 45.0 puts 450 more tenths on both angles. A resulting non-zero angle also stops
// FaceFor from choosing small fonts.
void CfontAttributes::Rotate(double degrees) {
  const int tenths = static_cast<int>(degrees * 10 + 0.5);
  m_nEscapement += tenths;
  m_nOrientation += tenths;
}

// The height's sign is ignored and the threshold itself counts as small: with a threshold of 10,
// -10 gives small fonts and -11 the stored face.
const wchar_t* CfontAttributes::FaceFor(CDC* dc) const {
  const bool small = dc != nullptr && !dc->IsPrinting() && !m_bAlwaysTrueType &&
                     std::abs(m_nHeight) <= m_nSmallFontThreshold && m_nEscapement == 0 &&
                     m_nOrientation == 0;
  return small ? L"small fonts" : m_szFaceName;
}

int CfontAttributes::EstimatedCharWidth() const {
  return static_cast<int>(std::abs(m_nHeight) / 1.4);
}

CFont* CfontAttributes::Create(CFont& font, CDC* dc) {
  if (!font.CreateFont(m_nHeight, m_nWidth, m_nEscapement, m_nOrientation, m_nWeight, m_bItalic,
                       m_bUnderline, m_bStrikeOut, m_nCharSet, m_nOutPrecision, m_nClipPrecision,
                       m_nQuality, m_nPitchAndFamily, FaceFor(dc)))
    return nullptr;
  if (dc == nullptr) return &font;
  return Attach(font, dc);
}

// The font must be selected before measuring, because the extent is that of the selected font. The
// caller should select the returned font back before destroying this one.
CFont* CfontAttributes::Attach(CFont& font, CDC* dc) {
  CFont* previous = dc->SelectObject(&font);
  if (dc->m_hAttribDC != nullptr)
    m_charSize = dc->GetTextExtent(L"O", 1);
  else
    m_charSize = CSize(EstimatedCharWidth(), std::abs(m_nHeight));
  return previous;
}

CSize CfontAttributes::GetTextExtent(CDC* dc, const wchar_t* text, int n) const {
  if (dc->m_hAttribDC != nullptr) return dc->GetTextExtent(text, n);
  return CSize(n * EstimatedCharWidth(), std::abs(m_nHeight));
}

CSize CfontAttributes::GetTextExtent(CDC* dc, const CString& text) const {
  return GetTextExtent(dc, text.GetString(), text.GetLength());
}

CSize CfontAttributes::GetTextExtent(CDC* dc, const wchar_t* text) const {
  return GetTextExtent(dc, text, static_cast<int>(std::wcslen(text)));
}
