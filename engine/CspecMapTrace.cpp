/*
 * Returns the point count GetData reports, or 0 if it sets none.
 */
#include "engine/CspecMapTrace.h"

int CspecMapTrace::GetDataLength() const {
  const float* data = nullptr;
  int count = 0;
  GetData(&data, &count);
  return count;
}
