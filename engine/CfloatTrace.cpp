#include "engine/CfloatTrace.h"

#include <algorithm>
#include <cmath>

#include "engine/Camplify.h"
#include "engine/CindexToData.h"
#include "engine/Ccollision.h"
#include "engine/CtextLabel.h"
#include "engine/DevicePolyline.h"
#include "engine/PixelTrunc.h"
#include "platform/afx/CDC.h"

namespace {

constexpr double kNoMinimum = 1e30;

bool Amplifies(const Camplify* amplifier) { return amplifier != nullptr && amplifier->Filled() != 0; }

// The skyline of a polyline given a block at a time: each segment records
// its higher end over the columns it spans.
class Skyline {
public:
  explicit Skyline(Ccollision& collision) : m_collision(collision) {}
  void Add(const POINT* points, int count) {
    for (int j = 0; j < count; ++j) {
      const POINT b = points[j];
      if (m_any) m_collision.TraceHeight(m_previous.x, b.x, std::min(m_previous.y, b.y));
      m_previous = b;
      m_any = true;
    }
  }

private:
  Ccollision& m_collision;
  POINT m_previous{0, 0};
  bool m_any = false;
};

// The value that `better` (a strict comparison) prefers over start and every
// value in [p, p + n), in eight interleaved runs so that the comparisons do
// not wait on each other.  Not-a-number never wins; between values that
// compare equal the run that came first is not known.
template <class Better>
float Extreme(const float* p, size_t n, float start, Better better) {
  constexpr size_t kRuns = 8;
  float runs[kRuns];
  for (float& r : runs) r = start;
  size_t i = 0;
  for (; i + kRuns <= n; i += kRuns)
    for (size_t k = 0; k < kRuns; ++k) runs[k] = better(p[i + k], runs[k]) ? p[i + k] : runs[k];
  float best = start;
  for (float r : runs) best = better(r, best) ? r : best;
  for (; i < n; ++i) best = better(p[i], best) ? p[i] : best;
  return best;
}

}  // namespace

void CfloatTrace::SetRange(double x0, double x1, double, double) {
  m_dXLow = x0;
  m_dXHigh = x1 > x0 ? x1 : x0;
}

void CfloatTrace::SetIndexRange(int first, int last) {
  m_nFirst = first;
  m_nLast = last;
  m_nWindowCount = last - first + 1;
  m_bWindowMaxValid = 0;
}

void CfloatTrace::SetData(const float* data, int count) {
  m_pData = data;
  m_nPoints = data != nullptr && count > 0 ? count : 0;
  m_bWholeMaxValid = 0;
  m_bWindowMaxValid = 0;
}

void CfloatTrace::GetData(const float** data, int* count) const {
  *data = m_pData;
  *count = m_nPoints;
}

void CfloatTrace::GetIndex(int* first, int* last) const {
  *first = m_nFirst;
  *last = m_nLast;
}

double CfloatTrace::MaxOver(int first, int last) const {
  first = std::max(first, 0);
  last = std::min(last, m_nPoints - 1);
  if (last < first) return 0.0;
  // Starting from +0.0, only a greater value is taken, so a maximum of zero
  // is +0.0 whatever zeros the data hold.
  const float maximum =
      Extreme(m_pData + first, static_cast<size_t>(last - first + 1), 0.0f, [](float a, float b) { return a > b; });
  return maximum == 0.0f ? 0.0 : maximum;
}

double CfloatTrace::MinOver(int first, int last) const {
  first = std::max(first, 0);
  last = std::min(last, m_nPoints - 1);
  if (last < first) return kNoMinimum;
  const float* p = m_pData + first;
  const size_t n = static_cast<size_t>(last - first + 1);
  const float minimum = Extreme(p, n, HUGE_VALF, [](float a, float b) { return a < b; });
  if (!(minimum < kNoMinimum)) return kNoMinimum;
  // Of zeros of either sign the first is kept, as a walk in order keeps it.
  if (minimum == 0.0f) return *std::find(p, p + n, 0.0f);
  return minimum;
}

double CfloatTrace::GetMaxYData() {
  if (m_BaseMode == WholeTrace) {
    if (!m_bWholeMaxValid) {
      m_dWholeMax = MaxOver(0, m_nPoints - 1);
      m_bWholeMaxValid = 1;
    }
    return m_dWholeMax;
  }
  if (!m_bWindowMaxValid) {
    m_dWindowMax = MaxOver(m_nFirst, m_nLast);
    m_bWindowMaxValid = 1;
  }
  return m_dWindowMax;
}

double CfloatTrace::GetMinYData() {
  return m_BaseMode == WholeTrace ? MinOver(0, m_nPoints - 1) : MinOver(m_nFirst, m_nLast);
}

bool CfloatTrace::CanDraw() const {
  // A single point makes no line; an empty window, missing data or a
  // window reaching outside them draw nothing either.
  return m_nWindowCount > 1 && m_pData != nullptr && m_pIndexToData != nullptr && m_nFirst >= 0 &&
         m_nLast < m_nPoints && m_dXHigh > m_dXLow;
}

bool CfloatTrace::TablesReady() const {
  return CanDraw() && m_XOffsets.size() == static_cast<size_t>(m_nPoints) &&
         m_Points.size() == static_cast<size_t>(m_nWindowCount);
}

void CfloatTrace::Draw(CDC* dc) {
  if (!CanDraw()) return;
  // The steps' tables stay unmade: ConvertWindow gives their polyline a
  // block at a time, on its way to the device and to the skyline.
  DeleteTables();
  Ccollision collision(m_rect.left, m_rect.right, m_rect.bottom);
  Skyline skyline(collision);
  {
    DevicePolyline line(dc, m_line);
    ConvertWindow([&](const POINT* points, int count) {
      line.Add(points, static_cast<size_t>(count));
      if (m_pAnnotation) skyline.Add(points, count);
    });
    line.Draw();
  }
  if (m_pAnnotation) PlaceAnnotation(dc, collision);
}

namespace {

// The steps' pixel arithmetic for one block of points, with the clamps done
// before the conversion to int so that no value needs a test of its own.
struct PixelMap {
  // x pixel: TruncToPixel((x - xLow) x xScale) + left.
  double xLow = 0.0, xScale = 0.0;
  int left = 0;
  // y pixel: trunc(v x yScale) - z + bottom clamped to [top, bottom], which
  // is trunc(v x yScale) clamped to [yLow, yHigh] = [top - bottom + z, z]
  // plus yShift = bottom - z; bottom for not-a-number.
  double yScale = 0.0, yLow = 0.0, yHigh = 0.0;
  int yShift = 0;

  int X(double x) const {
    const double u = (x - xLow) * xScale;
    return (u != u ? 0 : static_cast<int>(std::min(std::max(u, -1.0e9), 1.0e9))) + left;
  }
  int Y(float v) const {
    // Written so that it needs no branch: not-a-number fails both
    // comparisons and takes yHigh, the bottom row.
    const double t = std::max(static_cast<double>(v) * yScale, yLow);
    return static_cast<int>(t < yHigh ? t : yHigh) + yShift;
  }
};

void MapAmplifiedBlock(const PixelMap& map, const double* x, const float* data, int count, Camplify* amplifier,
                       POINT* out) {
  for (int k = 0; k < count; ++k) {
    out[k].x = map.X(x[k]);
    out[k].y = map.Y(static_cast<float>(amplifier->Factor(x[k]) * data[k]));
  }
}

// The x pixels of the indices first..last into columns[0..], whose ends are
// known to be at columns xFirst and xLast.  The x values do not decrease
// with the index and the pixel arithmetic keeps their order, so where both
// ends share a column every index between does too; only spans that cross
// a column are split, down to a few indices that are mapped one by one.
void FillColumns(const PixelMap& map, const CindexToData& index, int first, int last, int xFirst, int xLast,
                 int* columns, double* scratch) {
  if (xFirst == xLast) {
    std::fill(columns, columns + (last - first + 1), xFirst);
    return;
  }
  constexpr int kOneByOne = 32;
  if (last - first < kOneByOne) {
    index.DataRange(first, last - first + 1, scratch);
    for (int k = 0; k <= last - first; ++k) columns[k] = map.X(scratch[k]);
    return;
  }
  const int middle = first + (last - first) / 2;
  const int xMiddle = map.X(index.DataAt(middle));
  FillColumns(map, index, first, middle, xFirst, xMiddle, columns, scratch);
  FillColumns(map, index, middle, last, xMiddle, xLast, columns + (middle - first), scratch);
}

}  // namespace

void CfloatTrace::ConvertWindow(const BlockSink& sink) {
  double low = 0.0;
  const double range = IntensityRange(&low);
  const double z = TruncToPixel(low / range * (m_rect.top - m_rect.bottom));
  PixelMap map;
  map.xLow = m_dXLow;
  map.xScale = XScale();
  map.left = m_rect.left;
  map.yScale = (m_rect.top - m_rect.bottom) / range;
  map.yLow = static_cast<double>(m_rect.top) - m_rect.bottom + z;
  map.yHigh = z;
  const double shift = m_rect.bottom - z;
  map.yShift = static_cast<int>(std::clamp(shift, -2.0e9, 2.0e9));
  // The shortcut holds for a rectangle the right way up whose clamp bounds
  // are ints; otherwise the steps themselves make the polyline.
  if (m_rect.top > m_rect.bottom || map.yLow < -2.0e9 || map.yHigh > 2.0e9 || shift < -2.0e9 || shift > 2.0e9) {
    CreateTables();
    ScaleXOffsets(m_XOffsets.data());
    AmplifyIntensity(m_Amplified.data());
    ScaleY(m_Amplified.data(), m_YPixels.data());
    MakePoints(m_XOffsets.data(), m_YPixels.data(), m_Points.data());
    sink(m_Points.data(), m_nWindowCount);
    DeleteTables();
    return;
  }
  constexpr int kBlock = 1024;
  double x[kBlock];
  POINT out[kBlock];
  Camplify* amplifier = Amplifies(m_pAmplifier) ? m_pAmplifier : nullptr;
  if (amplifier) {
    // The factors need every x value: they come a block at a time, so that
    // the converter is asked once per block.
    amplifier->BeginPlot();
    for (int from = m_nFirst; from <= m_nLast; from += kBlock) {
      const int count = std::min(kBlock, m_nLast - from + 1);
      m_pIndexToData->DataRange(from, count, x);
      MapAmplifiedBlock(map, x, m_pData + from, count, amplifier, out);
      sink(out, count);
    }
    return;
  }
  // Without factors only the columns matter, and a block within one column
  // needs the x values of its ends alone.
  int columns[kBlock];
  int xFrom = map.X(m_pIndexToData->DataAt(m_nFirst));
  for (int from = m_nFirst; from <= m_nLast; from += kBlock) {
    const int last = std::min(from + kBlock - 1, m_nLast);
    const int xLast = map.X(m_pIndexToData->DataAt(last));
    FillColumns(map, *m_pIndexToData, from, last, xFrom, xLast, columns, x);
    const float* data = m_pData + from;
    for (int k = 0; k <= last - from; ++k) {
      out[k].x = columns[k];
      out[k].y = map.Y(data[k]);
    }
    sink(out, last - from + 1);
    if (last < m_nLast) xFrom = map.X(m_pIndexToData->DataAt(last + 1));
  }
}

void CfloatTrace::CreateTables() {
  DeleteTables();
  if (!CanDraw()) return;
  const size_t n = static_cast<size_t>(m_nPoints);
  m_XOffsets.assign(n, 0);
  m_YPixels.assign(n, 0);
  m_Amplified.assign(n, 0.0f);
  m_Points.assign(static_cast<size_t>(m_nWindowCount), CPoint(0, 0));
}

void CfloatTrace::DeleteTables() {
  std::vector<int>().swap(m_XOffsets);
  std::vector<int>().swap(m_YPixels);
  std::vector<float>().swap(m_Amplified);
  std::vector<CPoint>().swap(m_Points);
}

double CfloatTrace::XScale() const {
  return static_cast<double>(m_rect.right - m_rect.left) / (m_dXHigh - m_dXLow);
}

void CfloatTrace::ScaleXOffsets(int* xOffsets) {
  if (!xOffsets || !TablesReady()) return;
  const double s = XScale();
  for (int i = m_nFirst; i <= m_nLast; ++i) xOffsets[i] = TruncToPixel((m_pIndexToData->DataAt(i) - m_dXLow) * s);
}

void CfloatTrace::AmplifyIntensity(float* amplified) {
  if (!amplified || !TablesReady()) return;
  if (!Amplifies(m_pAmplifier)) {
    std::copy(m_pData + m_nFirst, m_pData + m_nLast + 1, amplified + m_nFirst);
    return;
  }
  m_pAmplifier->BeginPlot();
  for (int i = m_nFirst; i <= m_nLast; ++i)
    amplified[i] = static_cast<float>(m_pAmplifier->Factor(m_pIndexToData->DataAt(i)) * m_pData[i]);
}

double CfloatTrace::IntensityRange(double* low) {
  double l = 0.0, h = 0.0;
  GetScalingMode(nullptr, nullptr, &l, &h, nullptr, nullptr);
  const double range = h - l;
  if (low) *low = l;
  return range > 0.0 ? range : 1.0;
}

double CfloatTrace::GetYScaleFactor() {
  return static_cast<double>(m_rect.top - m_rect.bottom) / IntensityRange(nullptr);
}

int CfloatTrace::GetZeroOffsetInPixels() {
  double low = 0.0;
  const double range = IntensityRange(&low);
  return TruncToPixel(low / range * (m_rect.top - m_rect.bottom));
}

void CfloatTrace::ScaleY(float* amplified, int* yPixels) {
  if (!amplified || !yPixels || !TablesReady()) return;
  double low = 0.0;
  const double range = IntensityRange(&low);
  const double s = (m_rect.top - m_rect.bottom) / range;
  const double z = TruncToPixel(low / range * (m_rect.top - m_rect.bottom));
  const double top = m_rect.top, bottom = m_rect.bottom;
  for (int i = m_nFirst; i <= m_nLast; ++i) {
    const double y = std::trunc(amplified[i] * s) - z + bottom;
    yPixels[i] = static_cast<int>(std::clamp(std::isnan(y) ? bottom : y, top, bottom));
  }
}

void CfloatTrace::MakePoints(int* xOffsets, int* yPixels, CPoint* points) {
  if (!xOffsets || !yPixels || !points || !TablesReady()) return;
  for (int i = m_nFirst; i <= m_nLast; ++i) points[i - m_nFirst] = CPoint(xOffsets[i] + m_rect.left, yPixels[i]);
}

void CfloatTrace::DrawPoints(CDC* dc) {
  if (!TablesReady()) return;
  dc->Polyline(m_Points.data(), m_nWindowCount);
  if (!m_pAnnotation) return;
  Ccollision collision(m_rect.left, m_rect.right, m_rect.bottom);
  Skyline(collision).Add(m_Points.data(), m_nWindowCount);
  PlaceAnnotation(dc, collision);
}

void CfloatTrace::PlaceAnnotation(CDC* dc, Ccollision& collision) {
  // Labels are placed without the zero offset.
  m_pAnnotation->Convert(GetYScaleFactor(), 0.0, m_rect.bottom, XScale(), m_dXLow, m_rect.left, m_pAmplifier);
  m_pAnnotation->SetRect(m_LabelRect);
  m_pAnnotation->SetCollision(&collision);
  m_pAnnotation->SetRotate(0, m_pFont);
  m_pAnnotation->Draw(dc);
  m_pAnnotation->SetCollision(nullptr);  // the skyline ends with this draw
}

void CfloatTrace::FillXPoints() {
  if (!TablesReady()) return;
  ScaleXOffsets(m_XOffsets.data());
  for (int i = m_nFirst; i <= m_nLast; ++i) m_Points[static_cast<size_t>(i - m_nFirst)].x = m_XOffsets[i] + m_rect.left;
}

void CfloatTrace::FillYPoints() {
  if (!TablesReady()) return;
  if (Amplifies(m_pAmplifier)) {
    AmplifyIntensity(m_Amplified.data());
    FillYPointsFrom(m_Amplified.data());
  } else {
    FillYPointsFrom(m_pData);
  }
}

void CfloatTrace::FillYPointsFrom(const float* values) {
  const double s = GetYScaleFactor();
  for (int i = m_nFirst; i <= m_nLast; ++i) {
    int y = TruncToPixel(values[i] * s) + m_rect.bottom;
    if (y <= m_rect.top) y = m_rect.top;
    m_Points[static_cast<size_t>(i - m_nFirst)].y = y;
  }
}
