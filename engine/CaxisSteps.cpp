#include "engine/CaxisSteps.h"

#include <algorithm>
#include <array>

namespace CaxisSteps {

namespace {

// Built from the exact decimal values, so each entry is the double nearest
// its decimal (1e-10 times 10 repeatedly would drift).
constexpr std::array<double, kCount + 1> kTable = {
    1e-10, 2e-10, 5e-10, 1e-9, 2e-9, 5e-9, 1e-8, 2e-8, 5e-8, 1e-7, 2e-7, 5e-7, 1e-6, 2e-6, 5e-6,
    1e-5,  2e-5,  5e-5,  1e-4, 2e-4, 5e-4, 1e-3, 2e-3, 5e-3, 1e-2, 2e-2, 5e-2, 0.1,  0.2,  0.5,
    1.0,   2.0,   5.0,   1e1,  2e1,  5e1,  1e2,  2e2,  5e2,  1e3,  2e3,  5e3,  1e4,  2e4,  5e4,
    1e5,   2e5,   5e5,   1e6,  2e6,  5e6,  1e7,  2e7,  5e7,  1e8,  2e8,  5e8,  1e9,  2e9,  5e9,
    1e10,  2e10,  5e10,  1e11, 2e11, 5e11, 1e12, 2e12, 5e12, 1e13, 2e13, 5e13, 1e14, 2e14, 5e14,
    1e15,  0.0};

}  // namespace

double Step(int i) { return i >= 0 && i < kCount ? kTable[static_cast<size_t>(i)] : 0.0; }

int Decimals(int i) { return std::max(0, 10 - i / 3); }

int FirstIndex(int decimals) { return (10 - std::clamp(decimals, 0, 10)) * 3; }

}  // namespace CaxisSteps
