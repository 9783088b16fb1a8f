// The editable form of a scan filter that the dialogs fill and read: a filter
// with the number of precursor masses it may hold and the filter mass
// precision its text is read and written with. Parses filter texts (grammar
// in CFilter.h) and turns into a CFilter.
#pragma once

#include "platform/rawfile/CFilter.h"

class CTR_FilterStruct {
public:
  // maxMasses: precursor masses a text may give (9 covers MS orders 2 to 10);
  // massPrecision: the filter mass precision; style: the text form (2, the
  // full form, is the only one).
  CTR_FilterStruct(int maxMasses = kMaxPrecursors, int massPrecision = 2, int style = 2);

  // Reads a filter text. precision -1 keeps the structure's precision, any
  // other value replaces it. Returns 1 when the text is a filter (the empty
  // text is the empty filter), 0 when it is not; the structure then holds the
  // empty filter.
  int ParseFilterStructString(const wchar_t* text, int precision = -1);

  // The filter held, with the structure's filter mass precision.
  void ToCFilter(CFilter* out) const;
  void ToCFilter(CFilter& out) const { ToCFilter(&out); }

  int MassPrecision() const { return m_massPrecision; }
  void SetMassPrecision(int precision);
  int MaxMasses() const { return m_maxMasses; }
  int Style() const { return m_style; }
  // The filter fields, for the dialogs to show and edit.
  CFilter& Filter() { return m_filter; }
  const CFilter& Filter() const { return m_filter; }

private:
  int m_maxMasses;
  int m_massPrecision;
  int m_style;
  CFilter m_filter;
};
