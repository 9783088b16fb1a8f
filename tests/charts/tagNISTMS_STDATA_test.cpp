#include "charts/tagNISTMS_STDATA.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The layout is fixed by static_asserts in the header; here the label texts
// as the drawing reads them.
TEST(NistStructureRecord, LabelTextsAreReadWithinTheirSixBytes) {
  auto record = std::make_unique<tagNISTMS_STDATA>();
  std::memset(record.get(), 0, sizeof(tagNISTMS_STDATA));
  std::memcpy(record->labelText[0], "ABCDEF", 6);  // no zero byte
  std::memcpy(record->labelText[1], "Cl", 3);
  std::memcpy(record->labelText[2], "\xE9t", 3);  // ANSI e acute
  std::memcpy(record->labelText[253], "XYZUVW", 6);
  EXPECT_EQ(NistLabelText(*record, 0), CString(L"ABCDEF"));
  EXPECT_EQ(NistLabelText(*record, 1), CString(L"Cl"));
  EXPECT_EQ(NistLabelText(*record, 2), CString(L"\u00E9t"));
  EXPECT_EQ(NistLabelText(*record, 253), CString(L"XYZUVW"));
  EXPECT_TRUE(NistLabelText(*record, 254).IsEmpty());
  EXPECT_TRUE(NistLabelText(*record, -1).IsEmpty());
}

TEST(NistStructureRecord, CountsVisitOnlyTheRecordsRoom) {
  EXPECT_EQ(NistCount(-5), 0);
  EXPECT_EQ(NistCount(12), 12);
  EXPECT_EQ(NistCount(254), 254);
  EXPECT_EQ(NistCount(1000), 254);
}

}  // namespace
