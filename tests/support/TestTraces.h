// Traces for graph tests: an evenly spaced index converter that counts reads
// outside its limits, and a trace of given data extremes that records how the
// graph placed, scaled and drew it.
#pragma once

#include <vector>

#include "engine/CindexToData.h"
#include "engine/Ctrace.h"

// x = start + index x step.
class LinearIndex : public CindexToData {
public:
  LinearIndex(double start, double step, int count) : m_dStart(start), m_dStep(step) { SetLimits(0, count - 1); }
  double DataAt(int index) const override {
    if (index < m_nLow || index > m_nHigh) ++outside;
    return m_dStart + index * m_dStep;
  }
  mutable int outside = 0;  // reads outside the limits

private:
  double m_dStart, m_dStep;
};

// A trace whose data maximum and minimum are given; Draw records what it was
// given.  Segments, when asked for, are further StubTraces it owns.
class StubTrace : public Ctrace {
public:
  explicit StubTrace(double maximum = 100.0, double minimum = 0.0) : m_dMax(maximum), m_dMin(minimum) {}

  using Ctrace::Draw;
  void Draw(CDC*) override {
    ++draws;
    drawnRect = m_rect;
    GetScalingMode(&drawnMode, nullptr, &drawnLow, &drawnHigh, nullptr, nullptr);
  }
  void SetRange(double x0, double x1, double, double) override {
    xLow = x0;
    xHigh = x1;
  }
  void SetIndexRange(int f, int l) override {
    first = f;
    last = l;
  }
  CursorInputType GetXType() const override { return CURSOR_TIME; }
  CursorInputType GetYType() const override { return CURSOR_INTENSITY; }
  double GetMaxYData() override { return m_dMax; }
  double GetMinYData() override { return m_dMin; }
  double GetMinXData() override { return xLow; }
  double GetMaxXData() override { return xHigh; }
  int GetNumSegments() const override { return segments.empty() ? 1 : static_cast<int>(segments.size()); }
  Ctrace* operator[](int j) override { return segments.empty() ? this : &segments[static_cast<size_t>(j)]; }
  int DoSegmentedDisplay() override { return segmented; }
  int GetScanIndex() override { return scan; }

  void SetData(double maximum, double minimum) {
    m_dMax = maximum;
    m_dMin = minimum;
  }

  std::vector<StubTrace> segments;
  int segmented = 0;
  int scan = 0;
  double xLow = 0.0, xHigh = 1.0;
  int first = 0, last = -1;
  int draws = 0;
  RECT drawnRect{0, 0, 0, 0};
  NormalMode drawnMode = PercentOfBase;
  double drawnLow = 0.0, drawnHigh = 0.0;

private:
  double m_dMax, m_dMin;
};
