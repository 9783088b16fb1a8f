/*
 * Checks the page that sets a title above a difference graph, covering its font settings and its
 * layout. The font name and size bounds come from the registry on first use and are then shared by
 * later pages through static members, so the order of registry writes and page construction
 * matters in each test. The layout tests draw into a metafile context and read back the recorded
 * texts and the graph's rectangle.
 */
#include "charts/CDeltaSpecPage.h"

#include <gtest/gtest.h>

#include "support/FontRegistrySandbox.h"
#include "support/RecordedCalls.h"

namespace {

// The tests rely on the shared font settings being unread when each one starts, although they are
// static and outlast a single page.
class DeltaSpec : public FontRegistrySandbox<CDeltaSpec> {};

TEST_F(DeltaSpec, MissingFontValuesTakeTheirDefaultsAndAreWrittenBack) {
  CDeltaSpec spec;
  // std::get throws if the stored value has another type, so these lines check the registry type
  // as well as the content.
  EXPECT_EQ(std::get<std::wstring>(*Value(L"Kstrl_ProporPitchFontName")), L"Arial");
  EXPECT_EQ(std::get<double>(*Value(L"Kstrl_ProporPitchFontMinSize")), 0.084);
  EXPECT_EQ(std::get<double>(*Value(L"Kstrl_ProporPitchFontMaxSize")), 0.133);
  EXPECT_STREQ(spec.Font().m_szFaceName, L"Arial");
  EXPECT_EQ(spec.Font().m_nHeight, -10);
  EXPECT_EQ(spec.Font().m_nPitchAndFamily, 36);
  EXPECT_EQ(spec.GetTitle(), CString(L"Raw data - Library entry"));
}

TEST_F(DeltaSpec, FontBoundsOutOfOrderAreBothReset) {
  Set(L"Kstrl_ProporPitchFontName", std::wstring(L"Tahoma"));
  // A minimum of 0.3 above a maximum of 0.2 makes the pair unusable, so both return to their
  // defaults, while the font name is judged separately and kept.
  Set(L"Kstrl_ProporPitchFontMinSize", 0.3);
  Set(L"Kstrl_ProporPitchFontMaxSize", 0.2);
  CDeltaSpec spec;
  EXPECT_STREQ(spec.Font().m_szFaceName, L"Tahoma");
  EXPECT_EQ(std::get<double>(*Value(L"Kstrl_ProporPitchFontMinSize")), 0.084);
  EXPECT_EQ(std::get<double>(*Value(L"Kstrl_ProporPitchFontMaxSize")), 0.133);
  EXPECT_EQ(CDeltaSpec::m_dMinFontSize, 0.084);
  EXPECT_EQ(CDeltaSpec::m_dMaxFontSize, 0.133);
}

TEST_F(DeltaSpec, FontSettingsAreReadOncePerProcess) {
  Set(L"Kstrl_ProporPitchFontMinSize", 0.1);
  Set(L"Kstrl_ProporPitchFontMaxSize", 0.2);
  CDeltaSpec first;
  // Written after the first page has read the settings, so the second page still works with 0.1.
  Set(L"Kstrl_ProporPitchFontMinSize", 0.15);
  CDeltaSpec second;
  EXPECT_EQ(CDeltaSpec::m_dMinFontSize, 0.1);
  EXPECT_EQ(CDeltaSpec::m_dMaxFontSize, 0.2);
}

TEST_F(DeltaSpec, SetFontAttributesHoldsForLaterPagesWithoutWritingTheRegistry) {
  CDeltaSpec first;
  // Changes the shared settings only. The registry keeps the defaults that constructing the first
  // page wrote there.
  first.SetFontAttributes(CString(L"Courier New"), 0.1, 0.2);
  EXPECT_STREQ(first.Font().m_szFaceName, L"Courier New");
  CDeltaSpec later;
  EXPECT_STREQ(later.Font().m_szFaceName, L"Courier New");
  EXPECT_EQ(CDeltaSpec::m_dMinFontSize, 0.1);
  EXPECT_EQ(std::get<std::wstring>(*Value(L"Kstrl_ProporPitchFontName")), L"Arial");
  EXPECT_EQ(std::get<double>(*Value(L"Kstrl_ProporPitchFontMinSize")), 0.084);
}

// Without values the page draws its title and nothing of the graph.
TEST_F(DeltaSpec, HeadingAloneWithoutValues) {
  CDeltaSpec spec;
  spec.SetRect(RECT{0, 0, 600, 400});
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create());
  spec.Draw(&dc);
  const auto texts = recorded::Texts(dc);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, L"Raw data - Library entry");
  EXPECT_TRUE(recorded::Segments(dc).empty());
}

// The heading takes as many lines as the title has; none leaves the graph
// the whole inside of the border.
TEST_F(DeltaSpec, TitleLinesShareTheTileWithTheGraph) {
  int values[] = {10, -5, 20, 0};
  // The border takes 2 on each side, so 600 x 400 leaves 2 to 598 across and a bottom of 398. The
  // graph's top is 2 with no lines, 2 + cy with one and 2 + 3 * cy with three.
  for (const int lines : {0, 1, 3}) {
    CDeltaSpec spec;
    spec.SetTitle(CString(L"Sample - Entry 12"), lines);
    spec.Graph().SetMassRange(50, 53);
    spec.Graph().SetData(values, 4);
    spec.SetRect(RECT{0, 0, 600, 400});
    CMetaFileDC dc;
    ASSERT_TRUE(dc.Create());
    spec.Draw(&dc);
    // The line height is read after Draw, so it is the height of the font as used for this
    // rectangle.
    const int cy = spec.Font().GetSize().cy;
    ASSERT_GT(cy, 0);
    const RECT g = spec.Graph().GetRect();
    EXPECT_EQ(g.left, 2) << lines;
    EXPECT_EQ(g.right, 598) << lines;
    EXPECT_EQ(g.bottom, 398) << lines;
    EXPECT_EQ(g.top, 2 + lines * cy) << lines;
    int titles = 0;
    for (const auto& t : recorded::Texts(dc))
      if (t.text == L"Sample - Entry 12") {
        ++titles;
        EXPECT_LT(t.y, 2 + cy) << "the title lies on the first line";
      }
    // Three lines reserve more room but do not repeat the text: the title is written once, or not
    // at all when the count is 0.
    EXPECT_EQ(titles, lines > 0 ? 1 : 0) << lines;
  }
}

TEST_F(DeltaSpec, MaximumGoesToTheGraph) {
  CDeltaSpec spec;
  // The page keeps no separate check here: the value is read back from the graph, where it also
  // counts as explicitly set.
  spec.SetMaxIntensity(80);
  EXPECT_TRUE(spec.Graph().IsMaxIntensitySet());
  EXPECT_EQ(spec.Graph().GetMaxIntensity(), 80);
}

}  // namespace
