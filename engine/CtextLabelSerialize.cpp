// CtextLabel::Serialize: the label list as the layout archive holds it.
#include "engine/CtextLabel.h"
#include "engine/DrawnRectRecord.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CArchiveException.h"

namespace {

// One label: a 128-byte record, little-endian, written field by field, then
// its lines as strings.  The address words of the original layout (lines,
// flag arrays, key) are written as 0 and never read as addresses.
void StoreLabel(CArchive& ar, const CtextLabel::Label& l, DWORD more) {
  const DWORD none = 0;
  const BYTE zeros[3] = {};
  ar << more << none << l.priority << LONG{l.px} << LONG{l.py};
  ar << none << none << none << LONG{static_cast<LONG>(l.lines.size())};
  ar << LONG{l.xAnchor} << LONG{l.yAnchor} << LONG{l.justAboveGraph} << LONG{l.align} << LONG{l.boxed}
     << LONG{l.rotated};
  ar << l.x << l.y << LONG{l.pointer} << none << l.pointerX << l.pointerY << LONG{l.pointerPx}
     << LONG{l.pointerPy} << LONG{l.trace};
  ar << BYTE{l.drawn ? BYTE{1} : BYTE{0}};
  ar.Write(zeros, 3);
  ar << none << none;
  for (const CString& line : l.lines) ar << line;
}

// Reads one record and its lines into l; returns the record's next word.
// A line count that is negative or larger than the archive can hold (every
// string takes at least one byte) marks a corrupt archive.
DWORD LoadLabel(CArchive& ar, CtextLabel::Label& l) {
  DWORD more = 0, word = 0;
  LONG count = 0, xAnchor = 0, yAnchor = 0, align = 0;
  BYTE drawn = 0, reserved[3];
  ar >> more >> word >> l.priority >> l.px >> l.py;
  ar >> word >> word >> word >> count;
  ar >> xAnchor >> yAnchor >> l.justAboveGraph >> align >> l.boxed >> l.rotated;
  ar >> l.x >> l.y >> l.pointer >> word >> l.pointerX >> l.pointerY >> l.pointerPx >> l.pointerPy >> l.trace;
  ar >> drawn;
  ar.Read(reserved, 3);
  ar >> word >> word;
  if (count < 0 || static_cast<ULONGLONG>(count) > ar.GetBytesLeft())
    AfxThrowArchiveException(CArchiveException::badIndex, ar.GetArchiveName());
  l.xAnchor = static_cast<CtextLabel::XAnchor>(xAnchor);
  l.yAnchor = static_cast<CtextLabel::YAnchor>(yAnchor);
  l.align = static_cast<CtextLabel::TextAlign>(align);
  l.drawn = drawn != 0;
  l.key = nullptr;
  l.lines.resize(static_cast<size_t>(count));
  for (CString& line : l.lines) ar >> line;
  return more;
}

}  // namespace

void CtextLabel::Serialize(CArchive& ar) {
  SerializeDrawnRectRecord(ar);
  CdrawnRect::Serialize(ar);
  if (ar.IsStoring()) {
    ar << BYTE{m_labels.empty() ? BYTE{1} : BYTE{0}};
    for (size_t i = 0; i < m_labels.size(); ++i) StoreLabel(ar, m_labels[i], i + 1 < m_labels.size() ? 1u : 0u);
    return;
  }
  BYTE empty = 0;
  ar >> empty;
  std::vector<Label> loaded;
  for (DWORD more = empty ? 0u : 1u; more != 0;) more = LoadLabel(ar, loaded.emplace_back());
  m_labels = std::move(loaded);
}
