/*
 * Gets the point count from GetData and ignores the data pointer it also returns.
 */
#include "engine/CchroMapTrace.h"

int CchroMapTrace::GetDataLength() const {
  const float* data = nullptr;
  int count = 0;
  GetData(&data, &count);
  return count;
}
