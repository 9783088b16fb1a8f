#include "platform/win32/SystemMetrics.h"

#include <array>

namespace {

constexpr int kCount = 70;

constexpr std::array<int, kCount> Classic() {
  std::array<int, kCount> m{};
  m[SM_CXSCREEN] = 1024;
  m[SM_CYSCREEN] = 768;
  m[SM_CXVSCROLL] = 16;
  m[SM_CYHSCROLL] = 16;
  m[SM_CYCAPTION] = 18;
  m[SM_CXBORDER] = 1;
  m[SM_CYBORDER] = 1;
  m[SM_CXDLGFRAME] = 3;
  m[SM_CYDLGFRAME] = 3;
  m[SM_CYVTHUMB] = 16;
  m[SM_CXHTHUMB] = 16;
  m[SM_CXICON] = 32;
  m[SM_CYICON] = 32;
  m[SM_CXCURSOR] = 32;
  m[SM_CYCURSOR] = 32;
  m[SM_CYMENU] = 19;
  m[SM_CXFULLSCREEN] = 1024;
  m[SM_CYFULLSCREEN] = 768 - 18;
  m[SM_MOUSEPRESENT] = 1;
  m[SM_CYVSCROLL] = 16;
  m[SM_CXHSCROLL] = 16;
  m[SM_CXMIN] = 112;
  m[SM_CYMIN] = 27;
  m[SM_CXSIZE] = 18;
  m[SM_CYSIZE] = 18;
  m[SM_CXFRAME] = 4;
  m[SM_CYFRAME] = 4;
  m[SM_CXDOUBLECLK] = 4;
  m[SM_CYDOUBLECLK] = 4;
  m[SM_CMOUSEBUTTONS] = 3;
  m[SM_CXEDGE] = 2;
  m[SM_CYEDGE] = 2;
  m[SM_CXSMICON] = 16;
  m[SM_CYSMICON] = 16;
  m[SM_CXDRAG] = 4;
  m[SM_CYDRAG] = 4;
  return m;
}

std::array<int, kCount>& Metrics() {
  static std::array<int, kCount> metrics = Classic();
  return metrics;
}

}  // namespace

int GetSystemMetrics(int index) { return index >= 0 && index < kCount ? Metrics()[index] : 0; }

namespace win32 {

void SetSystemMetric(int index, int value) {
  if (index >= 0 && index < kCount) Metrics()[index] = value;
}

void ResetSystemMetrics() { Metrics() = Classic(); }

}  // namespace win32
