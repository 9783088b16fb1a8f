#include "engine/DevicePolyline.h"

#include <algorithm>

#include "platform/afx/CDC.h"
#include "platform/win32/gdidc.h"

namespace {

// A buffer that held more points than this is given back after the draw.
constexpr size_t kKeptPoints = 1 << 16;

}  // namespace

DevicePolyline::DevicePolyline(CDC* dc, std::vector<POINT>& kept)
    : m_pDC(dc), m_kept(kept), m_byLogical(Keep{&kept}), m_byDevice(Keep{&kept}) {
  m_kept.clear();
  m_cut = gdi::CutsPolylineToColumnRuns(dc->GetSafeHdc());
  m_unscaled = dc->GetMapMode() == MM_TEXT;
}

DevicePolyline::~DevicePolyline() {
  if (m_kept.capacity() > kKeptPoints) std::vector<POINT>().swap(m_kept);
}

void DevicePolyline::Add(const POINT* points, size_t count) {
  m_given += count;
  if (!m_cut) {
    m_kept.insert(m_kept.end(), points, points + count);
    return;
  }
  if (m_unscaled) {
    m_byLogical.Add(points, nullptr, count);
    return;
  }
  m_device.assign(points, points + count);
  m_pDC->LPtoDP(m_device.data(), static_cast<int>(count));
  m_byDevice.Add(m_device.data(), points, count);
}

void DevicePolyline::Draw() {
  m_byLogical.Finish();
  m_byDevice.Finish();
  // A line of points that all fall on one pixel is that pixel twice, as a
  // line of zero length still shows with a wide pen.
  if (m_kept.size() == 1 && m_given > 1) m_kept.push_back(m_kept.front());
  if (m_kept.size() >= 2) m_pDC->Polyline(m_kept.data(), static_cast<int>(m_kept.size()));
}
