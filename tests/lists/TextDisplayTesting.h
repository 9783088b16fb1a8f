// Helpers of the text displays' tests: the shared run (written once per test
// program), drawing a display on a recording context, its table as text,
// and the class records of stored forms.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/ClistReport.h"
#include "platform/afx/CMetaFileDC.h"
#include "support/ArchiveTesting.h"
#include "support/RawFixture.h"
#include "support/RecordedCalls.h"
#include "support/TextRun.h"

namespace texttest {

using recorded::Text;
using Texts = std::vector<Text>;

// The table as the host exports it: cells ended by a tab, rows by CR LF,
// an empty line after the heading rows.
inline std::wstring Export(ClistReport& report) {
  wchar_t* text = nullptr;
  report.BaseTextReport()->GetReportAsString(text);
  std::wstring result(text);
  delete[] text;
  return result;
}

// A recording of one drawing of a display in a 800 x 600 cell.
struct Drawing {
  std::unique_ptr<CMetaFileDC> dc = std::make_unique<CMetaFileDC>();
  Texts texts;
  size_t records = 0;
};

template <class Display>
Drawing Draw(Display& display) {
  Drawing drawing;
  EXPECT_TRUE(drawing.dc->Create());
  display.SetRect(RECT{0, 0, 800, 600});
  display.Draw(drawing.dc.get());
  drawing.texts = recorded::Texts(*drawing.dc);
  drawing.records = drawing.dc->Records().size();
  return drawing;
}

// The texts of the first `count` messages drawn (the heading's).
inline std::vector<std::wstring> FirstTexts(const Drawing& drawing, size_t count) {
  std::vector<std::wstring> texts;
  for (size_t i = 0; i < count && i < drawing.texts.size(); ++i) texts.push_back(drawing.texts[i].text);
  return texts;
}

// The class record the archive writes the first time it meets a class.
inline Bytes ClassRecord(const char* name, BYTE schema) {
  Bytes bytes = {0xFF, 0xFF, schema, 0x00, static_cast<BYTE>(std::strlen(name)), 0x00};
  bytes.insert(bytes.end(), name, name + std::strlen(name));
  return bytes;
}

inline Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// The border fields of a report never given a rectangle: rectangle 0, frame
// colour palette white, width 2, paint 0, style 1.
inline Bytes DefaultBorderFields() {
  return {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
          0xFF, 0xFF, 0xFF, 0x02, 0x02, 0, 0, 0, 0, 0, 0, 0, 0x01, 0, 0, 0};
}

// The records every text display writes before its own block: its report's,
// ClistReport's and the border's.
inline Bytes BaseRecords(const char* display, BYTE schema, const char* report) {
  return Concat({ClassRecord(display, schema), ClassRecord(report, 1), ClassRecord("ClistReport", 1),
                 ClassRecord("Cborder", 1), ClassRecord("CdrawnRect", 0), DefaultBorderFields()});
}

// Little-endian 32-bit integers.
inline Bytes Ints(std::initializer_list<int32_t> values) {
  Bytes bytes;
  for (int32_t v : values)
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<BYTE>(static_cast<uint32_t>(v) >> (8 * i)));
  return bytes;
}

// Test suites reading the shared run "RUN.RAW" (written once per program).
class TextRunTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    if (s_file) return;
    s_dir = std::make_unique<rawfixture::TempDir>();
    s_file = textrun::OpenTextRun(s_dir->File(L"RUN.RAW"));
    ASSERT_NE(s_file, nullptr);
  }
  // Tests select streams of the shared run; each test leaves the stream
  // current that it found.
  void SetUp() override {
    const CVirtualData* current = s_file->GetVirtualDataObject();
    m_type = current != nullptr ? current->DeviceType() : NO_DEVICE;
    m_number = current != nullptr ? current->ControllerNumber() : 1;
  }
  void TearDown() override { s_file->SetVirtualDataObject(m_type, m_number); }
  // A further run in the same folder with parts left out.
  static std::unique_ptr<CRawfile> OtherRun(const wchar_t* name, const textrun::Options& options) {
    return textrun::OpenTextRun(s_dir->File(name), options);
  }
  static CRawfile* File() { return s_file.get(); }

  VirtualDeviceType m_type = NO_DEVICE;
  int m_number = 1;
  // Kept for the whole program: the displays under test point into it.
  static inline std::unique_ptr<rawfixture::TempDir> s_dir;
  static inline std::unique_ptr<CRawfile> s_file;
};

}  // namespace texttest
