/*
 * Formats with %g, six significant digits: 1234567 gives 1.23457e+06.
 */
#include "platform/rawfile/DamageText.h"

#include <cstdio>

namespace rawdb {

std::string ValueText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

}  // namespace rawdb
