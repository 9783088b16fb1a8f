// A mass-list display for tests: its heading block drawn on a recording and
// read back as messages, and a few of its protected values.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/CfontAttributes.h"
#include "lists/CmassListDisplay.h"
#include "platform/afx/CFont.h"
#include "platform/afx/CMetaFileDC.h"
#include "support/RecordedCalls.h"
#include "support/ScanRun.h"

namespace masslist {

// One heading message: its text, colour and line.
struct Message {
  std::wstring text;
  COLORREF color;
  int line;
  bool operator==(const Message&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Message& m) {
  return out << "\"" << WideToUtf8(m.text) << "\" line " << m.line << " colour " << m.color;
}

// Scan i (1-based) at time i minutes over 50 .. 2000: peaks 100 (10 x i),
// 200 (50) and 300 (100); negative polarity for the scans listed.
inline std::vector<RawScanData> RunScans(int n, const std::vector<int>& negative = {}) {
  std::vector<RawScanData> scans;
  for (int i = 1; i <= n; ++i) {
    bool minus = false;
    for (int s : negative) minus = minus || s == i;
    scans.push_back(rawfixture::RunScan(i, PACKET_CENTROID, {{100.0, 10.0 * i}, {200.0, 50.0}, {300.0, 100.0}},
                                        50.0, 2000.0,
                                        rawfixture::Event(minus ? POLARITY_NEGATIVE : POLARITY_POSITIVE, 1)));
  }
  return scans;
}

class ProbeDisplay : public CmassListDisplay {
public:
  using CmassListDisplay::CmassListDisplay;

  // The heading's messages, drawn in a 14-pixel font on a wide block.
  std::vector<Message> HeadingMessages() {
    CMetaFileDC dc;
    dc.Create();
    CfontAttributes font{-14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, L"Arial", 0};
    CFont gdiFont;
    dc.SelectObject(font.Create(gdiFont, &dc));
    m_Heading.SetFontAttributes(&font);
    m_Heading.SetRect(RECT{0, 0, 99999, 2000});
    m_Heading.Draw(&dc);
    m_Heading.SetFontAttributes(&m_FontAttributes);
    std::vector<Message> messages;
    const int lineHeight = font.GetSize().cy;
    for (const gdi::Record* r : recorded::Of(dc, gdi::RecordOp::TextOut))
      messages.push_back({r->text, r->state.textColor, r->points[0].y / lineHeight});
    return messages;
  }
  double HeadingHeight() {
    double w = 0.0, h = 0.0;
    m_Heading.GetSize(&w, &h);
    return h;
  }
  int Scans() const { return m_nScans; }
  int First() const { return m_nReqFirstScan; }
  int Last() const { return m_nReqLastScan; }
  int RegionFirst(int region) const { return m_nRegionFirst[region]; }
  int RegionLast(int region) const { return m_nRegionLast[region]; }
  int RegionOn(int region) const { return m_bRegionOn[region]; }
  void SetScanValues(int scans, int averaged) {
    m_nScans = scans;
    m_nAveraged = averaged;
  }
  void SetRelativeWindow(double low, double high) { SetNormalization(NormRange, low, high); }
  void GetRelativeWindow(double& low, double& high) const {
    low = m_Settings.relLow;
    high = m_Settings.relHigh;
  }
};

// The texts of the messages on one line, in order.
inline std::vector<std::wstring> Line(const std::vector<Message>& messages, int line) {
  std::vector<std::wstring> texts;
  for (const Message& m : messages)
    if (m.line == line) texts.push_back(m.text);
  return texts;
}

inline const Message* Find(const std::vector<Message>& messages, const std::wstring& text) {
  for (const Message& m : messages)
    if (m.text == text) return &m;
  return nullptr;
}

}  // namespace masslist
