/*
 * Copies the whole record by value and zeroes one field in the copy, leaving the host's record
 * unchanged.
 */
#include "data/SimulationParams.h"

SimulationParams CopyForSlot(const SimulationParams& params) {
  SimulationParams copy = params;
  copy.values.notCopied = 0;
  return copy;
}
