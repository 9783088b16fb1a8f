// CindexToData: the mapping from a point index of a trace to its x value
// (retention time, mass), with the nearest-point search that turns an x
// range into an index window.  Values must not decrease with the index.
#pragma once

#include "platform/afx/CObject.h"

class CindexToData : public CObject {
public:
  CindexToData() = default;
  ~CindexToData() override = default;

  // The x value of a point index inside the limits.
  virtual double DataAt(int index) const = 0;
  // The x values of `count` indices from first, each DataAt's; a mapping
  // that computes its values in a loop of its own answers this without a
  // call per index.
  virtual void DataRange(int first, int count, double* values) const;

  // The window searched: lowest and highest index, both inclusive.  Until
  // set the window is empty.
  void SetLimits(int low, int high) {
    m_nLow = low;
    m_nHigh = high;
  }
  void GetLimits(int* low, int* high) const {
    *low = m_nLow;
    *high = m_nHigh;
  }

  // The index of the point nearest to x within the limits; an exact tie goes
  // to the higher index.  With an empty window, the lowest index (no value
  // is read).
  int Search(double x) const;
  // The points inside [x0, x1] as first and last; non-zero when the window
  // holds none (then last < first).
  int RangeToIndex(double x0, double x1, int* first, int* last) const;

protected:
  int m_nLow = 0;
  int m_nHigh = -1;
};
