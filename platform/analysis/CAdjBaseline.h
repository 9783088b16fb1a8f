// `CAdjBaseline`: fits a baseline under a chromatogram and subtracts it.
//
// The baseline is a least-squares polynomial of |order| coefficients
// (PolynomialFit.h).  It is first fitted to every point; then, step by step,
// it is fitted again to the points on or below the current curve only,
// leaving out those above it, so that it sinks under the peaks onto the
// baseline (a point left out comes back once the curve has sunk under it).
// The steps stop when no more than `fraction` + `tolerance` of the points lie
// below the curve (the share of the noise the baseline may cut), when a step
// changes no point's part, when a step would keep fewer than a tenth of the
// finite points (or fewer than the coefficients), or after 100 steps.  The
// tenth is a floor for small fractions: with a fraction and tolerance of 0 on
// noisy data each step drops about half the points, and a fit to the last
// handful would lie several noise widths under the baseline.  A negative order flattens the edges: before the first
// and after the last point that touches the final curve (lies below it or
// less than `tolerance` times the intensity range above it), the baseline
// stays level at its value there, so that the polynomial cannot swing up or
// down where the data hold only peaks.
#pragma once

#include <memory>

#include "platform/rawfile/PeakRecords.h"

class CRawChro;

class CAdjBaseline {
public:
  static constexpr int kMaxCoefficients = 16;

  // Fits the baseline to count points (ascending positions) and returns the
  // corrected points: a new array of count points (the caller owns it), each
  // a copy of its point with the baseline subtracted from its intensity.
  // `baseline` (count points, the caller's) receives the copies with the
  // baseline as intensity.  Non-finite intensities are left out of the fit
  // and come out as 0.  Null, with `baseline` untouched, when the fit is
  // impossible: no points, order 0 or more than kMaxCoefficients in size,
  // non-finite or descending positions, or no finite intensity.
  static std::unique_ptr<_vx_data_peak[]> AdjustBaseline(const _vx_data_peak* points, int count,
                                                         _vx_data_peak* baseline, int order, float fraction,
                                                         float tolerance);
  // The same over a chromatogram's points (null when there is none); hand
  // the result to the chromatogram with SetDataPeakPtr(result.release(), n).
  static std::unique_ptr<_vx_data_peak[]> AdjustBaseline(const CRawChro* chro, _vx_data_peak* baseline, int order,
                                                         float fraction, float tolerance);
};
