// CDeltaSpecGraph: the stick plot of a difference spectrum.  One signed
// value per integer mass, drawn up or down from a zero line in the middle of
// the plot, on a vertical axis from -100 to 100 and a mass axis, with the
// mass written above each positive stick that has room for it.
#pragma once

#include "engine/CdrawnRect.h"
#include "platform/afx/CRect.h"

class CDC;
class Ccollision;
class CfontAttributes;
class CtextLabel;

class CDeltaSpecGraph : public CdrawnRect {
public:
  // One label candidate: the value, its mass and the pixel point one pixel
  // above the stick's tip.
  struct peaklabel {
    int intensity;
    int mass;
    int x;
    int y;
  };

  CDeltaSpecGraph() = default;
  CDeltaSpecGraph(const CDeltaSpecGraph&) = delete;
  CDeltaSpecGraph& operator=(const CDeltaSpecGraph&) = delete;

  // Font of axes and labels; not owned.
  void SetFontAttributes(CfontAttributes* font) { m_pFont = font; }
  // The masses at the start and the end of the mass axis; value 0 belongs to `low`.
  void SetMassRange(int low, int high);
  // The magnitude drawn at full height; without it every drawing takes the
  // largest magnitude among the values.
  void SetMaxIntensity(int maximum);
  // One value per integer mass; not owned, and must stay valid while the
  // graph is drawn.
  void SetData(int* values, int count);

  int GetLowMass() const { return m_nLowMass; }
  int GetHighMass() const { return m_nHighMass; }
  int GetMaxIntensity() const { return m_nMaxIntensity; }
  bool IsMaxIntensitySet() const { return m_bMaxIntensitySet; }

  using CdrawnRect::Draw;
  // Axes, zero line, sticks and labels; nothing without values or a font.
  void Draw(CDC* dc) override;

  // Sets *limit to 10 and answers the width of one digit in the graph's
  // font, written into buffer (at least two characters).
  int InitialLabelWidth(CDC* dc, wchar_t* buffer, int* limit) const;
  // Adds a label for every candidate whose text, centred on its stick, is
  // not met by a taller stick under both of its halves.
  void MakeApexLabelList(CDC* dc, CtextLabel& labels, peaklabel* begin, peaklabel* end, const CSize& charSize,
                         const Ccollision& skyline) const;

private:
  // The largest magnitude among the values.
  int LargestMagnitude() const;

  CfontAttributes* m_pFont = nullptr;  // not owned
  int m_nLowMass = 0;
  int m_nHighMass = 0;
  int m_nMaxIntensity = 0;
  bool m_bMaxIntensitySet = false;
  int* m_pValues = nullptr;  // not owned
  int m_nCount = 0;
};
