/*
 * Appends records to a recording and keeps the one table that owns closed recordings, keyed by
 * their own address: a handle is that address, and it is looked up rather than dereferenced.
 */
#include "platform/win32/gdi/Metafile.h"

#include <unordered_map>

namespace gdi {

// The reference lasts until the next Add or Clear, since the vector may move its records.
Record& Metafile::Add(RecordOp op, const DcState& state) {
  Record& r = m_records.emplace_back();
  r.op = op;
  r.state = state;
  return r;
}

namespace {

std::unordered_map<Metafile*, std::unique_ptr<Metafile>>& Live() {
  static std::unordered_map<Metafile*, std::unique_ptr<Metafile>> live;
  return live;
}

}  // namespace

HMETAFILE Metafile::Adopt(std::unique_ptr<Metafile> metafile) {
  Metafile* raw = metafile.get();
  if (!raw) return nullptr;
  Live()[raw] = std::move(metafile);
  return reinterpret_cast<HMETAFILE>(raw);
}

Metafile* Metafile::FromHandle(HMETAFILE h) {
  auto it = Live().find(reinterpret_cast<Metafile*>(h));
  return it == Live().end() ? nullptr : it->second.get();
}

bool Metafile::Release(HMETAFILE h) { return Live().erase(reinterpret_cast<Metafile*>(h)) > 0; }

}  // namespace gdi
