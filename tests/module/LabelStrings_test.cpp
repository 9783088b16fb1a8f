/*
 * Checks that the class-wide labels and font names start out empty, and that a group of labels is
 * filled from the string table once, guarded by a flag.
 */
#include "module/LabelStrings.h"

#include <gtest/gtest.h>

#include "platform/afx/StringTable.h"

namespace {

// Any id the string table holds.
UINT SomeTableId() {
  // Starts at 1, which leaves 0 free to mean that the table holds nothing.
  for (UINT id = 1; id < 0x10000; ++id)
    if (AfxFindStringResource(id) != nullptr) return id;
  return 0;
}

}  // namespace

TEST(LabelStrings, BuiltEmptyWithTheirFlagsSetAtLoad) {
  // Holds only while nothing earlier in the program has loaded these labels, since they are
  // static.
  EXPECT_EQ(CchroReportLabels::m_bLoadStrTblItems, 1);
  EXPECT_TRUE(CchroReportLabels::m_DefXname.IsEmpty());
  EXPECT_TRUE(CchroReportLabels::m_DefYnameOther[1][7].IsEmpty());
  EXPECT_TRUE(CmassListReportLabels::m_sHeadingStrings[11].IsEmpty());
  EXPECT_EQ(CgraphReportFontName::bRegistryParmsReadOnce, 0);
  EXPECT_EQ(CStructureDisplayFontName::m_bRegistryParmsReadOnce, 0);
  EXPECT_TRUE(CDeltaSpecFontName::m_sFontName.IsEmpty());
}

TEST(LabelStrings, LoadedOnceFromTheStringTable) {
  const UINT kTestLabelId = SomeTableId();
  if (kTestLabelId == 0) GTEST_SKIP() << "the string table is empty";
  int flag = 1;
  CString present, missing;
  LoadLabelStringsOnce(flag, {{&present, kTestLabelId}, {&missing, 0xFFFFFFF0u}});
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(present, AfxFindStringResource(kTestLabelId));
  EXPECT_TRUE(missing.IsEmpty()) << "an id the table lacks leaves the label empty";
  // A second owner object does not load again.
  present = L"changed";
  // The flag is 0 by now, so the changed text must survive this call.
  LoadLabelStringsOnce(flag, {{&present, kTestLabelId}});
  EXPECT_EQ(present, L"changed");
}
