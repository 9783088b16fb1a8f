/*
 * Checks the Cairo drawing backend by the files it produces: PDF from a printer device context and
 * SVG from a recorded metafile. A print job runs StartDoc, then StartPage and EndPage for each
 * page, then EndDoc, and its file is replaced only when the job is completed. The SVG tests record
 * drawing calls, close the recording to get a handle and export that. Results are checked by
 * searching the bytes of the output for a few telling patterns.
 */
#include "platform/win32/gdi/CairoBackend.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>

#include "platform/afx/CMetaFileDC.h"

namespace {

std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

int PdfPages(const std::string& pdf) {
  // The character after "Page" must not be an s, so that the "/Type /Pages" node of the page tree
  // is not counted as a page.
  const std::regex page("/Type\\s*/Page[^s]");
  return static_cast<int>(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

// A file of this process's own, as tests run side by side.
std::filesystem::path Temp(const char* name) {
  return std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "_" + name);
}

void DrawPage(CDC& dc, int page) {
  CFont font;
  font.CreateFont(-120, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, L"Arial");
  CFont* old = dc.SelectObject(&font);
  CString text;
  text.Format(L"Page %d", page);
  dc.TextOut(600, 600, text);
  dc.Rectangle(500, 500, 3000, 1200);
  // The old font goes back before the local one is destroyed, as a GDI object must not be deleted
  // while it is selected.
  dc.SelectObject(old);
}

}  // namespace

TEST(CairoBackend, PrinterWritesOnePdfPagePerPage) {
  const auto path = Temp("kstrl_printer_test.pdf");
  std::filesystem::remove(path);
  CDC dc;
  ASSERT_TRUE(dc.CreateDC(L"WINSPOOL", L"PDF", nullptr, nullptr));
  EXPECT_TRUE(dc.IsPrinting());
  EXPECT_EQ(dc.StartPage(), -1);  // no document yet
  // DOCINFO holds only a pointer to the path, so the string needs a name and has to outlive the
  // StartDoc call.
  const std::wstring out = path.wstring();
  DOCINFO info{sizeof(DOCINFO), L"Chromatogram", out.c_str(), nullptr, 0};
  ASSERT_GT(dc.StartDoc(&info), 0);
  for (int page = 1; page <= 3; ++page) {
    ASSERT_GT(dc.StartPage(), 0);
    DrawPage(dc, page);
    ASSERT_GT(dc.EndPage(), 0);
  }
  ASSERT_GT(dc.EndDoc(), 0);
  const std::string pdf = Slurp(path);
  ASSERT_EQ(pdf.rfind("%PDF-", 0), 0u);
  EXPECT_EQ(PdfPages(pdf), 3);
  EXPECT_NE(pdf.find("/Count 3"), std::string::npos);
  // An A4 page: 210 x 297 mm in points.
  EXPECT_NE(pdf.find("/MediaBox [ 0 0 595"), std::string::npos);
  std::filesystem::remove(path);
}

// A print job that is aborted, or whose printer goes before EndDoc, leaves
// the file it was to write as it was, and nothing beside it.
TEST(CairoBackend, AnUnfinishedPrintJobLeavesTheOldFile) {
  // A folder of its own, so that counting its entries at the end shows whether a temporary file
  // was left beside the report.
  const auto folder = Temp("kstrl_aborted_print");
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const auto path = folder / "report.pdf";
  std::ofstream(path, std::ios::binary) << "the old report";
  const std::wstring out = path.wstring();
  DOCINFO info{sizeof(DOCINFO), L"Chromatogram", out.c_str(), nullptr, 0};
  // The second pass never calls AbortDoc: the device context goes out of scope with its document
  // still open, and its destruction has to drop the job just the same.
  for (bool aborted : {true, false}) {
    CDC dc;
    ASSERT_TRUE(dc.CreateDC(L"WINSPOOL", L"PDF", nullptr, nullptr));
    ASSERT_GT(dc.StartDoc(&info), 0);
    ASSERT_GT(dc.StartPage(), 0);
    DrawPage(dc, 1);
    ASSERT_GT(dc.EndPage(), 0);
    if (aborted) EXPECT_GT(dc.AbortDoc(), 0);
  }
  EXPECT_EQ(Slurp(path), "the old report");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
  std::filesystem::remove_all(folder);
}

TEST(CairoBackend, PrintJobWithoutAFileIsRefused) {
  CDC dc;
  ASSERT_TRUE(dc.CreateDC(L"WINSPOOL", L"PDF", nullptr, nullptr));
  // The plain overload passes a document name but no output path, so there is nowhere to write and
  // the job is refused at the start.
  EXPECT_EQ(dc.StartDoc(L"nowhere"), -1);
}

TEST(CairoBackend, RecordingExportsAsSvg) {
  CMetaFileDC mf;
  ASSERT_TRUE(mf.Create());
  CPen pen(PS_SOLID, 2, RGB(255, 0, 0));
  mf.SelectObject(&pen);
  mf.MoveTo(10, 10);
  mf.LineTo(190, 90);
  mf.FillSolidRect(20, 60, 30, 20, RGB(0, 0, 255));
  mf.TextOut(20, 20, L"m/z");
  // Close ends the recording and hands over the handle. The test then owns it and deletes it once
  // SaveSvg is done with it.
  HMETAFILE h = mf.Close();
  const auto path = Temp("kstrl_export_test.svg");
  ASSERT_TRUE(gdi::SaveSvg(h, 200, 100, path.string()));
  DeleteMetaFile(h);
  const std::string svg = Slurp(path);
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("width=\"200"), std::string::npos);
  EXPECT_NE(svg.find("rgb(100%,0%,0%)"), std::string::npos);
  // Cairo's SVG output draws text as glyph shapes, so the test looks for those and not for the
  // string "m/z".
  EXPECT_NE(svg.find("glyph"), std::string::npos);
  std::filesystem::remove(path);
}

TEST(CairoBackend, TheFiguresOfAPolyPolylineAreOnePath) {
  CMetaFileDC mf;
  ASSERT_TRUE(mf.Create());
  CPen pen(PS_SOLID, 0, RGB(0, 0, 255));
  mf.SelectObject(&pen);
  const POINT sticks[] = {{10, 90}, {10, 20}, {30, 90}, {30, 40}, {50, 90}, {50, 70}, {70, 90}};
  // The counts split the seven points into three pairs and a single point. One point makes no
  // line, so the last figure must add nothing to the path.
  const DWORD counts[] = {2, 2, 2, 1};
  mf.PolyPolyline(sticks, counts, 4);
  HMETAFILE h = mf.Close();
  const auto path = Temp("kstrl_sticks_test.svg");
  ASSERT_TRUE(gdi::SaveSvg(h, 100, 100, path.string()));
  DeleteMetaFile(h);
  const std::string svg = Slurp(path);
  // Captures the path data of an element stroked in blue; it relies on the style being written
  // before the d attribute.
  const std::regex stroke("<path[^>]*stroke:rgb\\(0%,0%,100%\\)[^>]*d=\"([^\"]*)\"");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(svg, m, stroke));
  const std::string d = m[1];
  // Each figure starts with its own move command, so the number of M's is the number of sticks.
  // The check after it makes sure that they share one path element.
  EXPECT_EQ(std::count(d.begin(), d.end(), 'M'), 3) << "three sticks, the figure of one point left out: " << d;
  EXPECT_EQ(std::distance(std::sregex_iterator(svg.begin(), svg.end(), stroke), std::sregex_iterator()), 1);
  std::filesystem::remove(path);
}
