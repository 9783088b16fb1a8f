// SimulationParams: the simulation settings a host hands to a processed-
// spectrum slot.  The slot keeps its own copy and reads only the simulation
// mode; everything else is the host's.  The host's record is three texts
// followed by a 164-byte block of integers and doubles.
#pragma once

#include <cstddef>

#include "platform/afx/CString.h"
#include "platform/win32/wintypes.h"

// Simulation mode in which the simulated formulae are not loaded into the
// slot's isotope list.
inline constexpr int32_t kSimModeFormulaeNotBound = 2;

struct SimulationParams {
  // The block after the texts, at bytes 12 to 175 of the host's record.
  struct Values {
    int32_t simulationMode;  // record byte 12: kSimModeFormulaeNotBound or the host's
    BYTE hostBytes16[72];    // record bytes 16-87: the host's
    int32_t notCopied;       // record byte 88: the host's; 0 in a slot's copy
    BYTE hostBytes92[84];    // record bytes 92-175: the host's
  };

  CString texts[3];  // record bytes 0, 4, 8: the host's
  Values values{};
};
static_assert(sizeof(SimulationParams::Values) == 164);
static_assert(offsetof(SimulationParams::Values, notCopied) == 88 - 12);

// The copy a slot keeps: every field, except that the value at record byte
// 88 is 0.
SimulationParams CopyForSlot(const SimulationParams& params);
