#include "engine/CfloatTrace.h"

#include <algorithm>
#include <cmath>

#include "engine/Camplify.h"
#include "engine/CindexToData.h"
#include "engine/Ccollision.h"
#include "engine/CtextLabel.h"
#include "engine/PixelTrunc.h"
#include "platform/afx/CDC.h"

namespace {

constexpr double kNoMinimum = 1e30;

bool Amplifies(const Camplify* amplifier) { return amplifier != nullptr && amplifier->Filled() != 0; }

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
  double maximum = 0.0;
  for (int i = std::max(first, 0); i <= std::min(last, m_nPoints - 1); ++i)
    if (m_pData[i] > maximum) maximum = m_pData[i];
  return maximum;
}

double CfloatTrace::MinOver(int first, int last) const {
  double minimum = kNoMinimum;
  for (int i = std::max(first, 0); i <= std::min(last, m_nPoints - 1); ++i)
    if (m_pData[i] < minimum) minimum = m_pData[i];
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
  CreateTables();
  ScaleXOffsets(m_XOffsets.data());
  AmplifyIntensity(m_Amplified.data());
  ScaleY(m_Amplified.data(), m_YPixels.data());
  MakePoints(m_XOffsets.data(), m_YPixels.data(), m_Points.data());
  DrawPoints(dc);
  DeleteTables();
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
  if (m_pAnnotation) PlaceAnnotation(dc);
}

void CfloatTrace::PlaceAnnotation(CDC* dc) {
  Ccollision collision(m_rect.left, m_rect.right, m_rect.bottom);
  for (int j = 1; j < m_nWindowCount; ++j) {
    const CPoint& a = m_Points[static_cast<size_t>(j - 1)];
    const CPoint& b = m_Points[static_cast<size_t>(j)];
    collision.TraceHeight(a.x, b.x, std::min(a.y, b.y));
  }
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
