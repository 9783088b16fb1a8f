/*
 * Turns a flag byte into letters through one shared loop over a table per record kind, so the
 * table's order, not the bit values, sets the order of the letters.
 */
#include "lists/MassListFlags.h"

#include "platform/rawfile/PeakRecords.h"

namespace {

struct Letter {
  BYTE bit;
  wchar_t letter;
};

template <size_t N>
CString Letters(BYTE flags, const Letter (&order)[N]) {
  CString text;
  for (const Letter& l : order)
    if (flags & l.bit) text += l.letter;
  return text;
}

}  // namespace

CString PeakFlagLetters(BYTE flags) {
  static constexpr Letter kOrder[] = {
      {kPeakFragmented, L'F'}, {kPeakMerged, L'M'},   {kPeakSaturated, L'S'}, {kPeakReference, L'R'},
      {kPeakLockMass, L'L'},   {kPeakException, L'E'}, {kPeakModified, L'#'},
  };
  return Letters(flags, kOrder);
}

CString LabelPeakFlagLetters(BYTE flags) {
  // A saturated, merged label reads "SM", whereas PeakFlagLetters gives "MS" for such a peak.
  static constexpr Letter kOrder[] = {
      {kLabelSaturated, L'S'}, {kLabelFragmented, L'F'}, {kLabelMerged, L'M'},
      {kLabelReference, L'R'}, {kLabelException, L'E'},  {kLabelModified, L'#'},
  };
  return Letters(flags, kOrder);
}
