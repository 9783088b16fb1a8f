/*
 * Draws a spectrum report that carries two labels into a metafile and checks where those labels
 * end up: in the heading, in the trace titles or nowhere. LibPage supplies a page with its
 * rectangle and both labels set and brings some inherited members into reach. The fixture builds
 * scans, hands them over through SetScans and collects the recorded texts. Scans go in before
 * drawing, and the heading is measured after it.
 */
#include "charts/CLibSpecReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "SpecScans.h"
#include "platform/afx/CMetaFileDC.h"
#include "support/ArchiveTesting.h"
#include "support/RecordedCalls.h"
#include "support/RegistrySandbox.h"

using specscans::Centroids;
using specscans::ScanSet;

namespace {

class LibPage : public CLibSpecReport {
public:
  LibPage() {
    SetRect(RECT{0, 0, 640, 480});
    SetLibSpectrumAxisLabel(L"Library: caffeine");
    SetUserSpectrumAxisLabel(L"Sample scan 12");
  }
  using CLibSpecReport::m_Font;
  using CLibSpecReport::m_Graph;
  using CLibSpecReport::m_Heading;
};

class LibSpecReport : public RegistrySandbox {
protected:
  // The scans share the same centroids and differ just in the first argument, i + 1, so a
  // difference between two traces comes from the labels and not from the data.
  static ScanSet Spectra(int n) {
    ScanSet scans;
    for (int i = 0; i < n; ++i) scans.Add(Centroids(i + 1, 100.0, 300.0, {{138.0, 30.0}, {194.0, 100.0}}));
    return scans;
  }
  // The callers keep the ScanSet in a local variable until drawing is over, so the array passed
  // here stays alive however the page holds it. A scanStack of 0 overlays the spectra and 1 shows
  // them as successive scans.
  static void Show(LibPage& page, const ScanSet& scans, int scanStack) {
    page.SetScans(scans.Count(), 1, scans.Count(), scans.Array(), scanStack, -1, nullptr, nullptr, nullptr);
  }
  // A fatal ASSERT needs a function returning void, so the creation of the metafile is checked
  // with EXPECT here.
  static std::vector<std::wstring> DrawTexts(LibPage& page) {
    CMetaFileDC dc;
    EXPECT_TRUE(dc.Create());
    page.Draw(&dc);
    std::vector<std::wstring> texts;
    for (const auto& t : recorded::Texts(dc)) texts.push_back(t.text);
    return texts;
  }
  // Compares whole texts, so a label drawn as part of a longer text does not count.
  static bool Has(const std::vector<std::wstring>& texts, const wchar_t* text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  // The start value of -1 tells a size that was not filled in from the 0.0 of an empty heading.
  static double HeadingWidth(LibPage& page) {
    double width = -1.0, height = -1.0;
    page.m_Heading.GetSize(&width, &height);
    return width;
  }
};

TEST_F(LibSpecReport, ASpectrumReportWithTrueTypeAndTwoLabels) {
  const CLibSpecReport fresh;
  EXPECT_TRUE(fresh.GetUserSpectrumAxisLabel().IsEmpty());
  EXPECT_TRUE(fresh.GetLibSpectrumAxisLabel().IsEmpty());
  EXPECT_EQ(fresh.GetNumSpectra(), 0);
  EXPECT_EQ(fresh.GetRuntimeClass(), RUNTIME_CLASS(CspecReport)) << "no class of its own";

  LibPage page;
  EXPECT_TRUE(page.m_Font.GetAlwaysUseTrueType());
  ScanSet scans = Spectra(2);
  Show(page, scans, 0);
  const CLibSpecReport copy(page);
  EXPECT_EQ(copy.GetLibSpectrumAxisLabel(), CString(L"Library: caffeine"));
  EXPECT_EQ(copy.GetUserSpectrumAxisLabel(), CString(L"Sample scan 12"));
  EXPECT_EQ(copy.GetNumSpectra(), 2);
  EXPECT_EQ(copy.GetNumScans(), 0);

  // Stored as a spectrum report: the labels are not part of it.
  CLibSpecReport labelled;
  labelled.SetLibSpectrumAxisLabel(L"Library: caffeine");
  labelled.SetUserSpectrumAxisLabel(L"Sample scan 12");
  CspecReport plain;
  // Equal bytes mean that a report read back from an archive must be given its labels again.
  EXPECT_EQ(StoreToBytes([&](CArchive& ar) { labelled.Serialize(ar); }),
            StoreToBytes([&](CArchive& ar) { plain.Serialize(ar); }));
}

TEST_F(LibSpecReport, OneSpectrumUnderAHeading) {
  LibPage page;
  ScanSet scans = Spectra(1);
  Show(page, scans, 0);
  const auto texts = DrawTexts(page);
  EXPECT_EQ(HeadingWidth(page), 60.0);
  EXPECT_TRUE(Has(texts, L"Library: caffeine"));
  EXPECT_FALSE(Has(texts, L"Sample scan 12"));
  ASSERT_NE(page.GetTrace(0), nullptr);
  EXPECT_TRUE(page.GetTrace(0)->GetTitle().IsEmpty());
}

TEST_F(LibSpecReport, TwoOverlaidSpectraAreNamedAtTheirRightEnds) {
  LibPage page;
  ScanSet scans = Spectra(2);
  Show(page, scans, 0);
  // Trace 0 takes the library label and trace 1 the user label; the titles are in place after
  // SetScans, before the first drawing.
  EXPECT_EQ(page.GetTrace(0)->GetTitle(), CString(L"Library: caffeine"));
  ASSERT_NE(page.GetTrace(1), nullptr);
  EXPECT_EQ(page.GetTrace(1)->GetTitle(), CString(L"Sample scan 12"));
  DrawTexts(page);
  EXPECT_EQ(HeadingWidth(page), 0.0) << "no heading";
  EXPECT_EQ(page.m_Graph.GetRightOfTrace(), Cgraph::RightLevelTitle);
}

TEST_F(LibSpecReport, TwoSuccessiveScansHaveNeitherHeadingNorTitles) {
  LibPage page;
  ScanSet scans = Spectra(2);
  // The same two spectra as in the overlay test; the 1 in place of 0 is what takes the titles
  // away.
  Show(page, scans, 1);
  const auto texts = DrawTexts(page);
  EXPECT_EQ(HeadingWidth(page), 0.0);
  ASSERT_NE(page.GetTrace(0), nullptr);
  EXPECT_TRUE(page.GetTrace(0)->GetTitle().IsEmpty());
  ASSERT_NE(page.GetTrace(1), nullptr);
  EXPECT_TRUE(page.GetTrace(1)->GetTitle().IsEmpty());
  EXPECT_FALSE(Has(texts, L"Library: caffeine"));

  // -1 keeps the two spectra: still no heading.
  page.SetScans(-1, 1, 2, scans.Array(), 1, -1, nullptr, nullptr, nullptr);
  EXPECT_EQ(page.GetNumSpectra(), 2);
  DrawTexts(page);
  EXPECT_EQ(HeadingWidth(page), 0.0);
}

TEST_F(LibSpecReport, NoSpectraShowOnlyTheNoMatchText) {
  LibPage page;
  page.SetScans(0, 0, 0, nullptr, 0, -1, nullptr, nullptr, nullptr);
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create());
  page.Draw(&dc);
  EXPECT_EQ(HeadingWidth(page), 60.0) << "the heading is built";
  // Comparing the whole list shows that the heading, though built, is not drawn: the message is
  // the one recorded text.
  EXPECT_EQ(recorded::Texts(dc), (std::vector<recorded::Text>{{10, 10, L"No scan(s) match the scan filter."}}));
}

}  // namespace
