/*
 * Checks that device contexts of different back ends answer alike: a raster surface, a metafile
 * and a PDF printer. Factory functions build each context ready for drawing, and the parameterised
 * suites run the same test body for each factory they list. One suite covers saved state,
 * clipping, colours and origins; the other covers font measuring, with a metafile made against a
 * reference screen. The plain tests check figures of single devices, such as resolution, and the
 * breaking of text into lines.
 */
#include "platform/afx/CDC.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

#include "platform/afx/CMetaFileDC.h"
#include "platform/afx/CRasterDC.h"

namespace {

// One device context of each back end, ready to draw on.
struct Backend {
  const char* name;
  std::function<std::unique_ptr<CDC>()> make;
};

// A file of this process's own, as tests run side by side.
std::string TempPdf() {
  return (std::filesystem::temp_directory_path() / ("kstrl_cdc_test_" + std::to_string(::getpid()) + ".pdf")).string();
}

// The surface must stay larger than the shapes in the shared tests: the clip test expects the
// rectangle (60,60)-(70,70) to be visible once clipping is removed.
std::unique_ptr<CDC> MakeRaster() { return std::make_unique<CRasterDC>(200, 120); }

std::unique_ptr<CDC> MakeMetafile() {
  auto mf = std::make_unique<CMetaFileDC>();
  mf->Create();
  return mf;
}

// Starts a document and a page, so the tests get a context in the middle of a print job, where
// IsPrinting answers true.
std::unique_ptr<CDC> MakePrinter() {
  auto dc = std::make_unique<CDC>();
  dc->CreateDC(L"PDF", nullptr, nullptr, nullptr);
  const std::wstring out = Utf8ToWide(TempPdf());
  DOCINFO info{sizeof(DOCINFO), L"test", out.c_str(), nullptr, 0};
  dc->StartDoc(&info);
  dc->StartPage();
  return dc;
}

class CDCBackends : public ::testing::TestWithParam<Backend> {};

// Gives the suffix of each test's name, which may hold only letters, digits and underscores and
// must be unique within the suite.
std::string Name(const ::testing::TestParamInfo<Backend>& info) { return info.param.name; }

}  // namespace

// The pen is selected before SaveDC and the rest is changed after it, so the restore has to bring
// back this pen but neither the brush nor the font. Colours, modes, alignment and clip return to
// the defaults that were in force at the save.
TEST_P(CDCBackends, SaveAndRestoreBringBackTheWholeState) {
  auto dc = GetParam().make();
  CPen pen(PS_DASH, 0, RGB(9, 9, 9));
  CBrush brush(RGB(7, 7, 7));
  CFont font;
  font.CreatePointFont(120, L"Courier New");
  CPen* firstPen = dc->SelectObject(&pen);
  const int saved = dc->SaveDC();
  EXPECT_EQ(saved, 1);
  CPen other(PS_SOLID, 2, RGB(1, 1, 1));
  dc->SelectObject(&other);
  dc->SelectObject(&brush);
  dc->SelectObject(&font);
  dc->SetTextColor(RGB(10, 20, 30));
  dc->SetBkColor(RGB(40, 50, 60));
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextAlign(TA_RIGHT | TA_BOTTOM);
  dc->SetROP2(R2_NOT);
  dc->IntersectClipRect(10, 10, 20, 20);
  CRect clip;
  dc->GetClipBox(&clip);
  EXPECT_EQ(clip, CRect(10, 10, 20, 20));

  ASSERT_TRUE(dc->RestoreDC(saved));
  EXPECT_EQ(dc->GetCurrentPen(), &pen);
  ASSERT_NE(dc->GetCurrentBrush(), nullptr);
  EXPECT_NE(dc->GetCurrentBrush()->m_hObject, brush.m_hObject);
  ASSERT_NE(dc->GetCurrentFont(), nullptr);
  EXPECT_NE(dc->GetCurrentFont()->m_hObject, font.m_hObject);
  EXPECT_EQ(dc->GetTextColor(), RGB(0, 0, 0));
  EXPECT_EQ(dc->GetBkColor(), RGB(255, 255, 255));
  EXPECT_EQ(dc->GetBkMode(), OPAQUE);
  EXPECT_EQ(dc->GetTextAlign(), TA_LEFT | TA_TOP);
  EXPECT_EQ(dc->GetROP2(), R2_COPYPEN);
  dc->GetClipBox(&clip);
  EXPECT_GT(clip.Width(), 20);
  EXPECT_FALSE(dc->RestoreDC(1));  // nothing saved any more
  // The pens were declared after the context and are destroyed before it, so the first pen goes
  // back in.
  dc->SelectObject(firstPen);
}

TEST_P(CDCBackends, FillSolidRectLeavesItsColourAsTheBackground) {
  auto dc = GetParam().make();
  dc->FillSolidRect(5, 5, 10, 10, RGB(12, 34, 56));
  EXPECT_EQ(dc->GetBkColor(), RGB(12, 34, 56));
  dc->Draw3dRect(20, 20, 30, 30, RGB(255, 255, 255), RGB(128, 128, 128));
  EXPECT_EQ(dc->GetBkColor(), RGB(128, 128, 128));
}

TEST_P(CDCBackends, ClipNarrowsAndANullRegionRemovesIt) {
  auto dc = GetParam().make();
  dc->IntersectClipRect(0, 0, 50, 50);
  dc->IntersectClipRect(40, 40, 100, 100);
  CRect clip;
  EXPECT_EQ(dc->GetClipBox(&clip), SIMPLEREGION);
  EXPECT_EQ(clip, CRect(40, 40, 50, 50));
  CRect inside(45, 45, 46, 46), outside(60, 60, 70, 70);
  EXPECT_TRUE(dc->RectVisible(&inside));
  EXPECT_FALSE(dc->RectVisible(&outside));
  CRgn region;
  region.CreateRectRgn(0, 0, 30, 30);
  // Selecting a region replaces the clip instead of narrowing it; an intersection with the current
  // 40..50 would be empty.
  dc->SelectClipRgn(&region);
  dc->GetClipBox(&clip);
  EXPECT_EQ(clip, CRect(0, 0, 30, 30));
  dc->SelectClipRgn(nullptr);
  EXPECT_TRUE(dc->RectVisible(&outside));
}

TEST_P(CDCBackends, OriginsMapLogicalToDevice) {
  auto dc = GetParam().make();
  // A device coordinate is the logical one minus the window origin plus the viewport origin: 10 -
  // 10 + 100 = 100 and 5 - 5 + 50 = 50.
  dc->SetViewportOrg(100, 50);
  dc->SetWindowOrg(10, 5);
  CPoint p(10, 5);
  dc->LPtoDP(&p);
  EXPECT_EQ(p, CPoint(100, 50));
  dc->DPtoLP(&p);
  EXPECT_EQ(p, CPoint(10, 5));
  EXPECT_EQ(dc->GetMapMode(), MM_TEXT);
}

INSTANTIATE_TEST_SUITE_P(All, CDCBackends,
                         ::testing::Values(Backend{"raster", MakeRaster}, Backend{"metafile", MakeMetafile},
                                           Backend{"printer", MakePrinter}),
                         Name);

TEST(CDC, PrinterResolutionAndPrintingFlag) {
  auto dc = MakePrinter();
  EXPECT_TRUE(dc->IsPrinting());
  EXPECT_EQ(dc->GetDeviceCaps(LOGPIXELSX), 600);
  EXPECT_EQ(dc->GetDeviceCaps(LOGPIXELSY), 600);
  EXPECT_EQ(dc->GetDeviceCaps(TECHNOLOGY), DT_RASPRINTER);
  // 100 HIMETRIC units are one millimetre, so at 600 dots per inch this is 100 * 600 / 2540 =
  // 23.6, rounded to 24.
  CSize oneMm(100, 100);
  dc->HIMETRICtoDP(&oneMm);
  EXPECT_EQ(oneMm, CSize(24, 24));
  CRasterDC screen(10, 10);
  EXPECT_FALSE(screen.IsPrinting());
  EXPECT_EQ(screen.GetDeviceCaps(LOGPIXELSY), 96);
  EXPECT_EQ(screen.GetDeviceCaps(HORZRES), 10);
}

namespace {

std::unique_ptr<CDC> MakeMetafileOnScreen() {
  // Static, so that the reference device outlives the metafiles made against it.
  static CRasterDC screen(10, 10);
  auto mf = std::make_unique<CMetaFileDC>();
  mf->CreateEnhanced(&screen, nullptr, nullptr, nullptr);
  return mf;
}

class CDCMeasuring : public ::testing::TestWithParam<Backend> {};

}  // namespace

// Widths are the fonts' advance widths in font units (2048 to the em),
// scaled to the character height and rounded per character: "Hello" in
// Arial at 20 pixels is 1479, 1139, 455, 455, 1139 -> 14 + 11 + 4 + 4 + 11.
TEST_P(CDCMeasuring, TextExtentsFollowTheAdvanceWidths) {
  struct Case {
    const wchar_t* face;
    int height;
    const wchar_t* text;
    int width;
  };
  // At 12 pixels the Arial advances of "Hello" round to 9 + 7 + 3 + 3 + 7 = 29, which scaling the
  // 20 pixel total would miss: 44 * 12 / 20 = 26.4. Courier New gives each character 12 or 7
  // pixels.
  const Case cases[] = {
      {L"Arial", -20, L"Hello", 44},       {L"Arial", -12, L"Hello", 29},       {L"Arial", -20, L"Wim 1", 57},
      {L"Arial", -12, L"Wim 1", 34},       {L"Courier New", -20, L"Hello", 60}, {L"Courier New", -12, L"Hello", 35},
      {L"Courier New", -12, L"Wim 1", 35},
  };
  auto dc = GetParam().make();
  for (const Case& c : cases) {
    CFont font;
    font.CreateFont(c.height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, c.face);
    CFont* old = dc->SelectObject(&font);
    const CSize first = dc->GetTextExtent(c.text, static_cast<int>(wcslen(c.text)));
    TEXTMETRIC tm{};
    ASSERT_TRUE(dc->GetTextMetrics(&tm));
    EXPECT_EQ(first.cx, c.width) << c.face << " " << c.height;
    EXPECT_EQ(first.cy, tm.tmHeight);
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, -c.height);  // negative height is the em
    EXPECT_EQ(dc->GetTextExtent(c.text, static_cast<int>(wcslen(c.text))), first);
    // The font is destroyed at the end of this pass, so it has to leave the context first.
    dc->SelectObject(old);
  }
}

TEST_P(CDCMeasuring, PositiveHeightIsTheCellHeight) {
  auto dc = GetParam().make();
  CFont font;
  // A positive height covers ascent plus descent, so the em is smaller than 30: about 26.9 pixels,
  // at which 1187 units come to 15.6.
  font.CreateFont(30, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, L"Arial");
  dc->SelectObject(&font);
  TEXTMETRIC tm{};
  ASSERT_TRUE(dc->GetTextMetrics(&tm));
  EXPECT_EQ(tm.tmHeight, 30);
  EXPECT_GT(tm.tmInternalLeading, 0);
  EXPECT_EQ(tm.tmAveCharWidth, 16);  // 1187 units at an em of 30 * 2048 / 2288 pixels
  dc->SelectStockObject(SYSTEM_FONT);
}

INSTANTIATE_TEST_SUITE_P(All, CDCMeasuring,
                         ::testing::Values(Backend{"raster", MakeRaster},
                                           Backend{"metafile_on_screen", MakeMetafileOnScreen},
                                           Backend{"printer", MakePrinter}),
                         Name);

TEST(CDC, DrawTextBreaksWordsAndMeasuresTheRectangle) {
  CRasterDC dc(300, 200);
  CFont font;
  font.CreateFont(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, L"Courier New");
  dc.SelectObject(&font);
  TEXTMETRIC tm{};
  dc.GetTextMetrics(&tm);
  CRect r(10, 10, 10 + 12 * 11, 10);  // room for eleven characters
  // The rectangle is 132 pixels wide: "retention time" needs 14 * 12 = 168 and breaks, while "time
  // axis" needs 108 and fits. DT_CALCRECT draws nothing; it shrinks the rectangle to the widest
  // line and sets its height.
  const int h = dc.DrawText(L"retention time axis", -1, &r, DT_WORDBREAK | DT_CALCRECT);
  EXPECT_EQ(h, 2 * tm.tmHeight);  // "retention" / "time axis"
  EXPECT_EQ(r.Width(), 9 * 12);
  EXPECT_EQ(r.Height(), h);
  CRect single(0, 0, 0, 0);
  dc.DrawText(L"&Scan", -1, &single, DT_SINGLELINE | DT_CALCRECT);
  EXPECT_EQ(single.Width(), 4 * 12);  // the prefix mark is not shown
  dc.SelectStockObject(SYSTEM_FONT);
}
