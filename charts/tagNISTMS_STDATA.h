// tagNISTMS_STDATA: the structure record of the NIST mass-spectral library,
// as the host hands it over: point coordinates in bond pairs, bond types,
// ring circles and atom labels.  Byte-packed, 8148 bytes; the drawing reads
// and rescales only the fields below and owns no record.
#pragma once

#include <cstddef>

#include "platform/afx/CString.h"
#include "platform/win32/wintypes.h"

#pragma pack(push, 1)
struct tagNISTMS_STDATA {
  static constexpr int kMaxItems = 254;  // points, bonds, circles and labels
  static constexpr int kLabelBytes = 6;  // label text with its zero byte

  INT x[kMaxItems];  // point coordinates; bond b joins points 2b and 2b + 1
  INT y[kMaxItems];
  INT nBondEnds;  // number of bond end points
  INT nPoints;
  signed char bondType[kMaxItems];  // 0 single, 1 double, 2 triple, ...
  INT circleX[kMaxItems];           // ring-circle centres
  INT circleY[kMaxItems];
  INT nCircles;
  INT labelX[kMaxItems];  // label positions
  INT labelY[kMaxItems];
  INT nLabels;
  INT circleRadius;
  BYTE unused[kMaxItems];                    // the library's own; not read here
  char labelText[kMaxItems][kLabelBytes];  // ANSI, zero-ended within the six bytes
};
#pragma pack(pop)

static_assert(sizeof(tagNISTMS_STDATA) == 8148);
static_assert(offsetof(tagNISTMS_STDATA, y) == 1016);
static_assert(offsetof(tagNISTMS_STDATA, nBondEnds) == 2032);
static_assert(offsetof(tagNISTMS_STDATA, nPoints) == 2036);
static_assert(offsetof(tagNISTMS_STDATA, bondType) == 2040);
static_assert(offsetof(tagNISTMS_STDATA, circleX) == 2294);
static_assert(offsetof(tagNISTMS_STDATA, circleY) == 3310);
static_assert(offsetof(tagNISTMS_STDATA, nCircles) == 4326);
static_assert(offsetof(tagNISTMS_STDATA, labelX) == 4330);
static_assert(offsetof(tagNISTMS_STDATA, labelY) == 5346);
static_assert(offsetof(tagNISTMS_STDATA, nLabels) == 6362);
static_assert(offsetof(tagNISTMS_STDATA, circleRadius) == 6366);
static_assert(offsetof(tagNISTMS_STDATA, unused) == 6370);
static_assert(offsetof(tagNISTMS_STDATA, labelText) == 6624);

// Label k's text converted from the ANSI code page; at most the six bytes
// of its slot are read, so a text without its zero byte ends there.
CString NistLabelText(const tagNISTMS_STDATA& record, int label);

// A count of the record as a number of slots to visit: negative counts
// visit none and none runs past the record's room.
inline int NistCount(INT count) {
  if (count < 0) return 0;
  return count > tagNISTMS_STDATA::kMaxItems ? tagNISTMS_STDATA::kMaxItems : count;
}
