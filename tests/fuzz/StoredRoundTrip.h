// Load, store, load, store over the classes stored in layouts: the archive
// fuzz target and the corpus test share it. An input names its class in its
// first byte (see ReadPick) and holds what that class's Serialize reads.
#pragma once

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "FuzzTarget.h"
#include "engine/CgridClient.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CMemFile.h"
#include "platform/afx/CRuntimeClass.h"

namespace fuzzing {

// Every class stored in layouts (the collections are left to the archive
// tests: they do not own what they load).
inline const char* const kStoredClasses[] = {
    "Cgrid", "CgridClient", "Cborder", "CdrawnRect", "Camplify", "CtextLabel", "CmarkerList", "CgraphReport",
    "ClistReport", "CchroReport", "CchroMapReport", "CspecReport", "CchroDisplay", "CspecDisplay", "CspecRawDisplay",
    "CspecProcDisplay", "CmapDisplay", "CionmapDisplay", "CrawDisplaySet", "CmassListReport", "CmassListDisplay",
    "CScanHeaderReport", "CScanHeaderDisplay", "CTuneMethodReport", "CTuneMethodDisplay", "CRunHeaderReport",
    "CRunHeaderDisplay", "CStatusLogReport", "CStatusLogDisplay", "CScanTypeReport", "CScanTypeDisplay",
    "CerrorLogReport", "CerrorLogDisplay", "CexpMethodReport", "CexpMethodDisplay", "CchroData", "CSpecData",
    "CspecProcessed", "CDataObj", "CRawDataFile",
};

// The first byte of an input: its low six bits pick a class (1 to 40); 0
// (or a number past the list) lets the input's own class record pick it,
// as a grid reads its clients. Bit 6 reads the rest as the class stores
// itself after its class record (its current schema), without it as a
// caller that read no record; bit 7 reads from an archive named as a
// layout file (the display set stores more there).
struct Pick {
  const CRuntimeClass* stored = nullptr;  // null: by the input's class record
  bool currentSchema = false;
  bool layoutFile = false;
};

inline Pick ReadPick(BYTE first) {
  Pick pick;
  pick.layoutFile = (first & 0x80) != 0;
  pick.currentSchema = (first & 0x40) != 0;
  const size_t index = first & 0x3F;
  if (index >= 1 && index <= std::size(kStoredClasses)) pick.stored = CRuntimeClass::FromName(kStoredClasses[index - 1]);
  return pick;
}

enum class RoundTripResult {
  Refused,      // the input does not load: nothing to compare
  Kept,         // load, store, load, store gave the same bytes
  NotReloaded,  // what the loaded object stored does not load, or not wholly
  Changed,      // the second object stored other bytes than the first
};

namespace detail {

inline const wchar_t kLayoutFileName[] = L"fuzz.lay";

using Loader = std::function<std::unique_ptr<CObject>(CArchive&)>;

// The object with its class record, as a layout holds it.
inline std::vector<BYTE> Store(const CObject& object, bool layoutFile) {
  CMemFile file;
  if (layoutFile) file.SetFilePath(kLayoutFileName);
  {
    CArchive ar(&file, CArchive::store);
    ar.WriteObject(&object);
    ar.Close();
  }
  const auto size = static_cast<size_t>(file.GetLength());
  BYTE* data = file.Detach();
  std::vector<BYTE> bytes(data, data + size);
  std::free(data);
  return bytes;
}

// Null when the loader refused the bytes; `whole` tells whether every byte
// was read.
inline std::unique_ptr<CObject> Load(std::vector<BYTE> bytes, const Loader& load, bool layoutFile, bool& whole) {
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  if (layoutFile) file.SetFilePath(kLayoutFileName);
  CArchive ar(&file, CArchive::load);
  std::unique_ptr<CObject> object;
  whole = false;
  RefusalsAllowed([&] {
    object = load(ar);
    whole = ar.GetBytesLeft() == 0;
  });
  return object;
}

}  // namespace detail

// Loads the input as its first byte says, stores the object, loads that and
// stores again.
inline RoundTripResult RoundTrip(const BYTE* data, size_t size) {
  if (size == 0) return RoundTripResult::Refused;
  const Pick pick = ReadPick(data[0]);
  const std::vector<BYTE> input(data + 1, data + size);
  const detail::Loader first = [&pick](CArchive& ar) {
    if (pick.stored == nullptr) return std::unique_ptr<CObject>(ar.ReadOwnedObject(RUNTIME_CLASS(CgridClient)));
    std::unique_ptr<CObject> object(pick.stored->CreateObject());
    if (pick.currentSchema) ar.SetObjectSchema(pick.stored->GetStoredSchema());
    if (object) object->Serialize(ar);
    return object;
  };
  bool whole = false;
  std::unique_ptr<CObject> loaded = detail::Load(input, first, pick.layoutFile, whole);
  if (!loaded) return RoundTripResult::Refused;
  const std::vector<BYTE> stored = detail::Store(*loaded, pick.layoutFile);
  loaded.reset();
  const detail::Loader again = [](CArchive& ar) {
    return std::unique_ptr<CObject>(ar.ReadOwnedObject(RUNTIME_CLASS(CObject)));
  };
  std::unique_ptr<CObject> reloaded = detail::Load(stored, again, pick.layoutFile, whole);
  if (!reloaded || !whole) return RoundTripResult::NotReloaded;
  return detail::Store(*reloaded, pick.layoutFile) == stored ? RoundTripResult::Kept : RoundTripResult::Changed;
}

}  // namespace fuzzing
