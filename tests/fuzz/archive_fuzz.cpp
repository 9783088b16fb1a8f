// Fuzz target: archive loading of the stored classes. The first byte picks
// the class whose Serialize reads the rest of the input; 0 lets the input's
// own class record pick it, as a grid reads its clients.
#include <memory>
#include <vector>

#include "FuzzTarget.h"
#include "engine/CgridClient.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CMemFile.h"
#include "platform/afx/CRuntimeClass.h"
#include "platform/win32/RegistryStore.h"

namespace {

// Every class stored in layouts (the collections are left to the archive
// tests: they do not own what they load).
const char* const kClasses[] = {
    "Cgrid", "CgridClient", "Cborder", "CdrawnRect", "Camplify", "CtextLabel", "CmarkerList", "CgraphReport",
    "ClistReport", "CchroReport", "CchroMapReport", "CspecReport", "CchroDisplay", "CspecDisplay", "CspecRawDisplay",
    "CspecProcDisplay", "CmapDisplay", "CionmapDisplay", "CrawDisplaySet", "CmassListReport", "CmassListDisplay",
    "CScanHeaderReport", "CScanHeaderDisplay", "CTuneMethodReport", "CTuneMethodDisplay", "CRunHeaderReport",
    "CRunHeaderDisplay", "CStatusLogReport", "CStatusLogDisplay", "CScanTypeReport", "CScanTypeDisplay",
    "CerrorLogReport", "CerrorLogDisplay", "CexpMethodReport", "CexpMethodDisplay", "CchroData", "CSpecData",
    "CspecProcessed", "CDataObj", "CRawDataFile",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    win32::RegistryStore::Instance().DisablePersistence();
    return true;
  }();
  (void)ready;
  if (size == 0) return 0;
  std::vector<BYTE> bytes(data + 1, data + size);
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  CArchive ar(&file, CArchive::load);
  const size_t pick = data[0];
  RefusalsAllowed([&] {
    if (pick == 0 || pick > std::size(kClasses)) {
      std::unique_ptr<CObject> loaded(ar.ReadOwnedObject(RUNTIME_CLASS(CgridClient)));
      return;
    }
    const CRuntimeClass* stored = CRuntimeClass::FromName(kClasses[pick - 1]);
    if (stored == nullptr) return;  // a class this build does not have
    std::unique_ptr<CObject> object(stored->CreateObject());
    if (object) object->Serialize(ar);
  });
  return 0;
}
