// Structure records for the structure-drawing tests: bonds as pairs of
// points, labels at points, all other slots zero.
#pragma once

#include <cstring>
#include <initializer_list>
#include <memory>

#include "charts/tagNISTMS_STDATA.h"

namespace structure_test {

struct Bond {
  int x1, y1, x2, y2;
  int type = 0;
};

struct Label {
  int x, y;
  const char* text;
};

// Both lists must fit the record's arrays, since the loops below fill slots without checking their
// number.
inline std::unique_ptr<tagNISTMS_STDATA> Record(std::initializer_list<Bond> bonds,
                                                std::initializer_list<Label> labels = {}) {
  auto r = std::make_unique<tagNISTMS_STDATA>();
  std::memset(r.get(), 0, sizeof(tagNISTMS_STDATA));
  int i = 0;
  for (const Bond& b : bonds) {
    r->x[i] = b.x1;
    r->y[i] = b.y1;
    r->x[i + 1] = b.x2;
    r->y[i + 1] = b.y2;
    // Two point slots make one bond, so the second bond has its ends at 2 and 3 and its type at 1.
    r->bondType[i / 2] = static_cast<signed char>(b.type);
    i += 2;
  }
  r->nBondEnds = i;
  r->nPoints = i;
  int k = 0;
  for (const Label& l : labels) {
    r->labelX[k] = l.x;
    r->labelY[k] = l.y;
    // strncpy fills a short text's slot with zeros, but a text as long as the slot gets no zero
    // byte.
    std::strncpy(r->labelText[k], l.text, tagNISTMS_STDATA::kLabelBytes);
    ++k;
  }
  r->nLabels = k;
  return r;
}

}  // namespace structure_test
