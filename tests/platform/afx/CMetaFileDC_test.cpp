/*
 * Compares what a metafile context records with what a raster context draws. One sample drawing
 * runs against both kinds through the common context interface, so the records can be inspected
 * one by one and their playback checked against direct drawing. Each inspected record carries the
 * drawing state of its own moment. Measuring text needs an attribute context, and the metafile
 * passes fonts and colours on to it when it has one.
 */
#include "platform/afx/CMetaFileDC.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/afx/CRasterDC.h"

using gdi::Record;
using gdi::RecordOp;

namespace {

// Walks in recording order and answers the first match, or null if there is none. The pointer
// leads into the vector, so it holds only while the records stay unchanged.
const Record* Find(const std::vector<Record>& records, RecordOp op) {
  for (const Record& r : records)
    if (r.op == op) return &r;
  return nullptr;
}

// Changes pen, text settings and raster operation between calls, so a record that took its state
// too late would show it. The drawing tools are locals, which is why the previous ones are
// selected back before returning.
void DrawSample(CDC& dc) {
  CPen pen(PS_SOLID, 3, RGB(200, 0, 0));
  CPen dotted(PS_DOT, 0, RGB(0, 0, 0));
  CBrush brush(RGB(0, 128, 255));
  CFont font;
  font.CreateFont(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, L"Arial");
  CPen* oldPen = dc.SelectObject(&pen);
  CBrush* oldBrush = dc.SelectObject(&brush);
  CFont* oldFont = dc.SelectObject(&font);
  dc.MoveTo(5, 5);
  dc.LineTo(90, 40);
  dc.Rectangle(10, 50, 60, 90);
  dc.Ellipse(60, 10, 95, 45);
  // The answer, the solid pen, is dropped on purpose: oldPen already holds the one to restore.
  dc.SelectObject(&dotted);
  const POINT zig[] = {{5, 95}, {30, 70}, {55, 95}, {80, 70}};
  dc.Polyline(zig, 4);
  dc.SetTextColor(RGB(0, 100, 0));
  dc.SetTextAlign(TA_CENTER | TA_BASELINE);
  dc.TextOut(50, 30, L"Peak 42");
  dc.SetROP2(R2_XORPEN);
  dc.Rectangle(20, 20, 70, 70);
  // Put back before the fills, so only the second rectangle is drawn with the XOR operation.
  dc.SetROP2(R2_COPYPEN);
  dc.FillSolidRect(70, 70, 20, 20, RGB(255, 255, 0));
  dc.BeginPath();
  dc.MoveTo(10, 10);
  dc.LineTo(40, 15);
  dc.LineTo(20, 40);
  dc.EndPath();
  dc.FillPath();
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
  dc.SelectObject(oldFont);
}

}  // namespace

TEST(CMetaFileDC, RecordsCallsWithTheStateInForce) {
  CMetaFileDC mf;
  ASSERT_TRUE(mf.Create());
  DrawSample(mf);
  const auto& records = mf.Records();

  // The first LineTo is the one to (90,40); the two inside the path come later.
  const Record* line = Find(records, RecordOp::LineTo);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->points[0].x, 90);
  // The state is the one before the call: MoveTo(5,5) set the position and the line has not moved
  // it yet.
  EXPECT_EQ(line->state.position.x, 5);  // the start of the line
  EXPECT_EQ(line->state.pen.lopnColor, RGB(200, 0, 0));
  EXPECT_EQ(line->state.pen.lopnWidth.x, 3);

  const Record* text = Find(records, RecordOp::TextOut);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, L"Peak 42");
  EXPECT_EQ(text->state.textAlign, TA_CENTER | TA_BASELINE);
  EXPECT_EQ(text->state.textColor, RGB(0, 100, 0));
  EXPECT_EQ(text->state.font.lfHeight, -14);
  EXPECT_STREQ(text->state.font.lfFaceName, L"Arial");

  const Record* poly = Find(records, RecordOp::Polyline);
  ASSERT_NE(poly, nullptr);
  EXPECT_EQ(poly->points.size(), 4u);
  EXPECT_EQ(poly->state.pen.lopnStyle, static_cast<UINT>(PS_DOT));

  int rectangles = 0;
  for (const Record& r : records)
    if (r.op == RecordOp::Rectangle) {
      // The first rectangle precedes SetROP2(R2_XORPEN) and the second follows it.
      EXPECT_EQ(r.state.rop2, rectangles == 0 ? R2_COPYPEN : R2_XORPEN);
      ++rectangles;
    }
  EXPECT_EQ(rectangles, 2);

  const Record* fill = Find(records, RecordOp::FillSolidRect);
  ASSERT_NE(fill, nullptr);
  // The call gives x 70 and width 20, the record keeps edges: 70 + 20 = 90.
  EXPECT_EQ(fill->rect.right, 90);
  EXPECT_EQ(fill->state.bkColor, RGB(255, 255, 0));
  EXPECT_NE(Find(records, RecordOp::FillPath), nullptr);
  EXPECT_STREQ(gdi::RecordOpName(RecordOp::FillSolidRect), "FillSolidRect");
}

TEST(CMetaFileDC, WithoutAnAttributeContextTextIsNotMeasured) {
  CMetaFileDC mf;
  ASSERT_TRUE(mf.Create());
  EXPECT_EQ(mf.m_hAttribDC, nullptr);
  CFont font;
  font.CreatePointFont(100, L"Arial");
  mf.SelectObject(&font);
  EXPECT_EQ(mf.GetTextExtent(L"abc", 3), CSize(0, 0));
  TEXTMETRIC tm{};
  EXPECT_FALSE(mf.GetTextMetrics(&tm));
  // The width of 100 must shrink to 0, which shows that the calculation ran and found no text
  // extent.
  CRect calc(0, 0, 100, 0);
  EXPECT_EQ(mf.DrawText(L"abc", -1, &calc, DT_CALCRECT), 0);
  EXPECT_EQ(calc.Width(), 0);
  // A metafile is laid out for the screen.
  EXPECT_EQ(mf.GetDeviceCaps(LOGPIXELSY), 96);
  EXPECT_EQ(mf.GetDeviceCaps(TECHNOLOGY), DT_METAFILE);
  // At 96 dots per inch, 0.5 mm is 0.5 / 25.4 * 96 = 1.89, which rounds to 2.
  CSize half(50, 50);  // 0.5 mm
  mf.HIMETRICtoDP(&half);
  EXPECT_EQ(half, CSize(2, 2));
  EXPECT_FALSE(mf.IsPrinting());
}

TEST(CMetaFileDC, WithAnAttributeContextTextIsMeasuredThere) {
  CRasterDC screen(50, 50);
  CMetaFileDC mf;
  ASSERT_TRUE(mf.CreateEnhanced(&screen, nullptr, nullptr, nullptr));
  EXPECT_EQ(mf.m_hAttribDC, screen.m_hDC);
  CFont font;
  font.CreateFont(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, L"Courier New");
  mf.SelectObject(&font);
  // The font went into both contexts.
  EXPECT_EQ(mf.GetTextExtent(L"abcd", 4), screen.GetTextExtent(L"abcd", 4));
  // Courier New has a fixed pitch of 0.6 of the height, so 20 gives 12 per character and four
  // characters give 48.
  EXPECT_EQ(mf.GetTextExtent(L"abcd", 4).cx, 48);
  mf.SetTextColor(RGB(1, 2, 3));
  EXPECT_EQ(screen.GetTextColor(), RGB(1, 2, 3));
  // Closing hands the metafile to the caller, who has to delete it.
  HENHMETAFILE h = mf.CloseEnhanced();
  ASSERT_NE(h, nullptr);
  EXPECT_TRUE(DeleteEnhMetaFile(h));
}

TEST(CMetaFileDC, PlaybackEqualsDirectDrawingPixelForPixel) {
  CRasterDC direct(100, 100);
  DrawSample(direct);

  CMetaFileDC mf;
  ASSERT_TRUE(mf.Create());
  DrawSample(mf);
  HMETAFILE h = mf.Close();
  ASSERT_NE(h, nullptr);
  CRasterDC played(100, 100);
  ASSERT_TRUE(played.PlayMetaFile(h));
  DeleteMetaFile(h);

  // The loop below indexes both pictures with one counter, so their sizes must agree first.
  ASSERT_EQ(direct.Pixels().size(), played.Pixels().size());
  int differing = 0;
  for (size_t i = 0; i < direct.Pixels().size(); ++i) differing += direct.Pixels()[i] != played.Pixels()[i];
  EXPECT_EQ(differing, 0);
  if (differing) {
    const auto dir = std::filesystem::temp_directory_path();
    direct.SavePng((dir / "kstrl_playback_direct.png").string());
    played.SavePng((dir / "kstrl_playback_played.png").string());
    ADD_FAILURE() << "pictures written to " << dir;
  }
  // The playback target keeps its own state.
  EXPECT_EQ(played.GetROP2(), R2_COPYPEN);
  EXPECT_EQ(played.GetBkColor(), RGB(255, 255, 255));
}

TEST(CMetaFileDC, RecordsDescribeThemselves) {
  CMetaFileDC mf;
  ASSERT_TRUE(mf.Create());
  CPen pen(PS_SOLID, 3, RGB(200, 0, 0));
  mf.SelectObject(&pen);
  mf.LineTo(90, 40);
  mf.TextOut(1, 2, L"m/z");
  // Two drawing calls give three records, with LineTo at index 1, so the indexes do not count
  // drawing calls alone.
  ASSERT_EQ(mf.Records().size(), 3u);
  // Colours print as the COLORREF number with red in the low byte, so RGB(200,0,0) reads 0000c8.
  // The 13 is R2_COPYPEN.
  EXPECT_EQ(gdi::DescribeRecord(mf.Records()[1]), "LineTo (90,40) pen 0/3/#0000c8 brush 0/#ffffff text #000000 rop 13");
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // leaves the state text open.
  EXPECT_EQ(gdi::DescribeRecord(mf.Records()[2]).rfind("TextOut (1,2) \"m/z\"", 0), 0u);
}
