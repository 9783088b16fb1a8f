// Fuzz target: archive loading of the stored classes. The first byte picks
// the class whose Serialize reads the rest of the input (fuzzing::ReadPick).
//
// Whatever loads must store, and what it stores must load again and store
// the same bytes: load, store, load, store. A loaded value that the class
// cannot keep, or keeps in a form it does not read back, aborts.
#include <cstdlib>

#include "FuzzTarget.h"
#include "StoredRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  KeepRegistryInMemory();
  const fuzzing::RoundTripResult result = fuzzing::RoundTrip(data, size);
  if (result == fuzzing::RoundTripResult::NotReloaded || result == fuzzing::RoundTripResult::Changed) std::abort();
  return 0;
}
