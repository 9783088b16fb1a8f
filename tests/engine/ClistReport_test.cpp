/*
 * These tests pin down a list report's archive form, the rows AddString makes and the font
 * settings its constructor reads. They run in a registry sandbox, with the read-once flag cleared
 * around each test so that the first report built there reads the registry afresh. Stored bytes
 * are compared with a sequence assembled by hand, then loaded back and checked through the
 * report's own getters.
 */
#include "engine/ClistReport.h"

#include <gtest/gtest.h>

#include <string>

#include "module/LabelStrings.h"
#include "platform/registry/CKRegKey.h"
#include "support/ArchiveTesting.h"
#include "support/RegistrySandbox.h"

namespace {

// GetReportAsString hands over an array that the caller must free with delete[], so the text is
// copied into the result first.
std::wstring Export(ClistReport& report) {
  wchar_t* text = nullptr;
  report.BaseTextReport()->GetReportAsString(text);
  std::wstring result(text);
  delete[] text;
  return result;
}

// The border's fields of a report at (1, 2, 300, 400), frame colour
// PALETTERGB(0, 0, 150), width 5, paint 1, style 0.
const Bytes kBorderFields = {
    0x01, 0, 0, 0, 0x02, 0, 0, 0, 0x2C, 0x01, 0, 0, 0x90, 0x01, 0, 0,
    0, 0, 0x96, 0x02, 0x05, 0, 0, 0, 0x01, 0, 0, 0, 0, 0, 0, 0,
};

// Builds an MFC new-class tag: 0xFFFF, the schema word, the name length word, then the name
// without its terminator. "ClistReport" with schema 1 gives FF FF 01 00 0B 00 and 11 characters.
// Both words are written through their low byte, so the length must stay below 256.
Bytes ClassRecord(const char* name, BYTE schema) {
  Bytes bytes = {0xFF, 0xFF, schema, 0x00, static_cast<BYTE>(std::strlen(name)), 0x00};
  bytes.insert(bytes.end(), name, name + std::strlen(name));
  return bytes;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

void ExpectBorderFields(const ClistReport& report) {
  const RECT r = report.GetRect();
  EXPECT_EQ(r.left, 1);
  EXPECT_EQ(r.bottom, 400);
  int paint = 0, style = -1;
  DWORD color = 0;
  // The starting values differ from the expected ones, so a GetPaint that left an argument
  // untouched would fail here.
  report.GetPaint(&paint, &color, &style);
  EXPECT_EQ(paint, 1);
  EXPECT_EQ(color, PALETTERGB(0, 0, 150));
  EXPECT_EQ(style, 0);
}

class ListReport : public RegistrySandbox {
protected:
  void SetUp() override {
    RegistrySandbox::SetUp();
    // The flag is static and outlives a test. Left set, it would keep this test's first report
    // from reading the sandbox.
    ClistReportFontName::bRegistryParmsReadOnce = 0;
  }
  void TearDown() override {
    ClistReportFontName::bRegistryParmsReadOnce = 0;
    RegistrySandbox::TearDown();
  }
};

}  // namespace

TEST_F(ListReport, StoredWithTheBorderRecordAndLoadedWithOrWithoutIt) {
  ClistReport report;
  report.SetRect(RECT{1, 2, 300, 400});
  report.SetWidth(5);
  report.SetPaint(1, PALETTERGB(0, 0, 150), 0);
  const Bytes stored = StoreToBytes([&](CArchive& ar) { ar << &report; });
  EXPECT_EQ(stored, Concat({ClassRecord("ClistReport", 1), ClassRecord("Cborder", 1),
                            ClassRecord("CdrawnRect", 0), kBorderFields}));
  ClistReport* loaded = nullptr;
  EXPECT_EQ(LoadFromBytes(stored, [&](CArchive& ar) { ar >> loaded; }), 0u);
  ASSERT_NE(loaded, nullptr);
  ExpectBorderFields(*loaded);
  delete loaded;

  // With schema 0 the fields follow the report's own class record directly, without the two nested
  // records.
  const Bytes old = Concat({ClassRecord("ClistReport", 0), kBorderFields});
  EXPECT_EQ(LoadFromBytes(old, [&](CArchive& ar) { ar >> loaded; }), 0u);
  ASSERT_NE(loaded, nullptr);
  ExpectBorderFields(*loaded);
  delete loaded;
}

TEST_F(ListReport, AddStringMakesOneRowPerLine) {
  ClistReport report;
  const short width[] = {40};
  report.BaseTextReport()->SetColumns(1, width);
  // The blank line in the middle must keep its place between the other two.
  CString text(L"first\r\n\r\nthird\r\n");
  report.AddString(text);
  CString empty;
  report.AddString(empty);
  EXPECT_EQ(Export(report), L"\r\nfirst\r\n\r\nthird\r\n");
  EXPECT_EQ(report.PosFinalPage(), 0);
}

TEST_F(ListReport, FontSettingsAreReadOnceAndUnreasonableSizesPutBack) {
  {
    CKRegKey global(HKEY_CURRENT_USER, L"Global", 1, 0);
    global.WriteStr(ClistReport::kFontNameValue, std::wstring(120, L'F').c_str());
    global.WriteDouble(ClistReport::kMinSizeValue, 0.2);
    // Both limits go back to their defaults, not just the one that is out of order.
    global.WriteDouble(ClistReport::kMaxSizeValue, 0.1);  // below the minimum
  }
  ClistReport first;
  CKRegKey global(HKEY_CURRENT_USER, L"Global", 1, 0);
  double low = 0, high = 0;
  ASSERT_TRUE(global.ReadDouble(ClistReport::kMinSizeValue, low));
  ASSERT_TRUE(global.ReadDouble(ClistReport::kMaxSizeValue, high));
  EXPECT_DOUBLE_EQ(low, 0.111);
  EXPECT_DOUBLE_EQ(high, 0.167);
  EXPECT_EQ(ClistReportFontName::sFontName.GetLength(), 120) << "the face as read";

  // A minimum of 0.3 lies above the stored maximum of 0.167, a pair that a fresh read would put
  // back. Its survival proves that the second report did not read.
  global.WriteDouble(ClistReport::kMinSizeValue, 0.3);
  ClistReport second;  // reads nothing more
  ASSERT_TRUE(global.ReadDouble(ClistReport::kMinSizeValue, low));
  EXPECT_DOUBLE_EQ(low, 0.3);
}

TEST_F(ListReport, MissingValuesAreWrittenBackWithTheirDefaults) {
  ClistReport report;
  CKRegKey global(HKEY_CURRENT_USER, L"Global", 1, 0);
  CString face;
  double low = 0, high = 0;
  ASSERT_TRUE(global.ReadStr(ClistReport::kFontNameValue, face));
  ASSERT_TRUE(global.ReadDouble(ClistReport::kMinSizeValue, low));
  ASSERT_TRUE(global.ReadDouble(ClistReport::kMaxSizeValue, high));
  EXPECT_EQ(face, CString(L"Courier New"));
  EXPECT_DOUBLE_EQ(low, 0.111);
  EXPECT_DOUBLE_EQ(high, 0.167);
}
