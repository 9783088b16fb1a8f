// The steps an axis may take between its major ticks: 1, 2 and 5 times each
// power of ten from 1e-10 to 1e15, in increasing order, ended by 0.0.  Index
// 30 is 1.0; index i belongs to max(0, 10 - i / 3) decimals.
#pragma once

namespace CaxisSteps {

// Number of steps before the terminating 0.0.
constexpr int kCount = 76;
// Index of the step 1.0.
constexpr int kUnit = 30;

// The step at index i (0 <= i <= kCount); 0.0 at kCount.
double Step(int i);
// The decimals of labels written at step index i.
int Decimals(int i);
// Where the search starts for labels with `decimals` decimals (0..10).
int FirstIndex(int decimals);

}  // namespace CaxisSteps
