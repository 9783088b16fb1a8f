// Camplify: the amplified x ranges of a graph (retention time or mass) with
// the factor by which every trace multiplies its intensities inside each.
// Traces read the factors while they draw (BeginPlot, then Factor with x
// rising); Draw puts a bracket with the factor ("x5", "x2.5") over each range.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/CdrawnRect.h"

class Cclashbox;
class Ccollision;
class CfontAttributes;

class Camplify : public CdrawnRect {
  DECLARE_SERIAL(Camplify)

public:
  Camplify() = default;
  // Copies the ranges; skew, skyline, clash box and font start as new.
  Camplify(const Camplify& other);
  Camplify& operator=(const Camplify&) = delete;
  ~Camplify() override = default;

  // Amplifies [from, to] (both ends included) by factor, replacing what was
  // there; touching neighbours of equal factor are merged.  from <= to.
  void Add(double factor, double from, double to);
  // Removes amplification from [from, to]; with from == to, removes the
  // ranges that hold that point strictly inside.
  void Clear(double from, double to);
  void ClearAll() { m_ranges.clear(); m_nPlot = 0; }
  int Filled() const { return m_ranges.empty() ? 0 : 1; }

  // Restarts the walk of Factor at the first range.
  void BeginPlot() { m_nPlot = 0; }
  // The factor at x, 1.0 outside every range.  Between two BeginPlot calls
  // x must not decrease and the ranges must not change.
  double Factor(double x);

  // The x values at the rectangle's left and right edges.
  void SetRange(double low, double high) { m_dLow = low; m_dHigh = high; }
  // Degrees by which the bracket sides lean over skewed (overlaid) traces.
  void SetSkew(double degrees) { m_dSkew = degrees; }
  // Not owned; with both set, unskewed brackets sit above traces and labels.
  void SetCollision(Ccollision* collision) { m_pCollision = collision; }
  void SetClashbox(Cclashbox* clashbox) { m_pClashbox = clashbox; }
  // Font of the factor texts; not owned; must be set before Draw.
  void SetFontAttributes(CfontAttributes* font) { m_pFont = font; }

  void Serialize(CArchive& ar) override;
  using CdrawnRect::Draw;
  // Brackets and factor texts over the ranges inside low..high.
  void Draw(CDC* dc) override;

private:
  struct Range {
    double factor;
    double start;
    double end;
  };

  void Tidy();
  void DrawRange(CDC* dc, const Range& range, double scale);

  std::vector<Range> m_ranges;  // ascending start, never overlapping
  size_t m_nPlot = 0;           // the range Factor looks at
  double m_dLow = 0.0;
  double m_dHigh = 0.0;
  double m_dSkew = 0.0;
  Ccollision* m_pCollision = nullptr;
  Cclashbox* m_pClashbox = nullptr;
  CfontAttributes* m_pFont = nullptr;
};

// The factor at x for a caller whose x values do not rise: the walk restarts
// at the first range.  1.0 without an amplifier or without ranges.
double FactorAt(Camplify* amplify, double x);
