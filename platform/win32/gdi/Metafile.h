// A recording: the records of a metafile device context in call order.  It
// plays back onto any device context (Device::Play).
#pragma once

#include <memory>
#include <vector>

#include "platform/win32/gdi/Record.h"
#include "platform/win32/gdihandles.h"

namespace gdi {

class Metafile {
public:
  const std::vector<Record>& Records() const { return m_records; }
  Record& Add(RecordOp op, const DcState& state);
  void Clear() { m_records.clear(); }
  // The bounds given when the recording was made, in device pixels (96 dpi);
  // empty when none was given.
  RECT Bounds() const { return m_bounds; }
  void SetBounds(const RECT& bounds) { m_bounds = bounds; }

  // Handles of closed recordings (HMETAFILE, HENHMETAFILE) name Metafile
  // objects on the heap, owned by the handle until Release.  FromHandle is
  // null for a handle that names no live recording.
  static HMETAFILE Adopt(std::unique_ptr<Metafile> metafile);
  static Metafile* FromHandle(HMETAFILE h);
  static Metafile* FromHandle(HENHMETAFILE h) { return FromHandle(reinterpret_cast<HMETAFILE>(h)); }
  static bool Release(HMETAFILE h);

private:
  std::vector<Record> m_records;
  RECT m_bounds{0, 0, 0, 0};
};

}  // namespace gdi
