// The number edits' limits: a value inside them is taken, reversed limits
// accept nothing.
#include "platform/controls/NumberEditCtrl.h"

#include <gtest/gtest.h>

#include "platform/controls/CTR_DoubleEditCtrl.h"
#include "platform/controls/CTR_IntEditCtrl.h"
#include "platform/controls/ControlExchange.h"

namespace {

// An up-down arrow one step up.
NMUPDOWN Up() {
  NMUPDOWN change{};
  change.iDelta = 1;
  return change;
}

}  // namespace

TEST(NumberEditCtrl, ReversedLimitsAcceptNothing) {
  CTR_IntEditCtrl points;
  // A popup window can exist without a parent, so the edit is tested with no dialog around it.
  ASSERT_TRUE(points.Create(WS_POPUP, RECT{0, 0, 40, 20}, nullptr, 0));
  points.Initialize(5, 3, 15, 2);
  EXPECT_TRUE(points.Validate(kCheckQuietly));
  points.Initialize(5, 15, 3, 2);
  EXPECT_EQ(points.GetMinimum(), 15) << "kept as given";
  EXPECT_EQ(points.GetMaximum(), 3);
  EXPECT_FALSE(points.Validate(kCheckQuietly));
  // With minimum 15 and maximum 3, the text 3 meets only the maximum, 15 only the minimum and 10
  // neither. Testing just one limit would let an end value through.
  for (const wchar_t* text : {L"3", L"10", L"15"}) {
    points.SetWindowText(text);
    EXPECT_FALSE(points.Validate(kCheckQuietly)) << text;
  }
  NMUPDOWN up = Up();
  int value = 5;
  // A refused step returns false and leaves the caller's value as it was.
  EXPECT_FALSE(points.SpinAdjust(reinterpret_cast<NMHDR*>(&up), 1, &value));
  EXPECT_EQ(value, 5);

  CTR_DoubleEditCtrl tolerance;
  ASSERT_TRUE(tolerance.Create(WS_POPUP, RECT{0, 0, 40, 20}, nullptr, 0));
  tolerance.Initialize(1.0, 50.0, 0.1, 8, 1);
  EXPECT_FALSE(tolerance.Validate(kCheckQuietly));
  tolerance.SetWindowText(L"20.0");
  EXPECT_FALSE(tolerance.Validate(kCheckQuietly));
  // With one decimal the slack is 0.05, so 0.995 is close enough to both 1.0 and 0.99 to pass each
  // limit by itself. The reversed order still has to refuse it.
  tolerance.Initialize(1.0, 1.0, 0.99, 8, 1);  // within the slack of both limits
  tolerance.SetWindowText(L"0.995");
  EXPECT_FALSE(tolerance.Validate(kCheckQuietly));
  double d = 1.0;
  EXPECT_FALSE(tolerance.SpinAdjust(reinterpret_cast<NMHDR*>(&up), 0.5, &d));
  EXPECT_EQ(d, 1.0);
}
