// Caxis: one straight axis of a graph between two points: the line, major
// ticks labelled at a 1-2-5 step chosen so that the labels do not overlap,
// shorter minor ticks, an optional label at the axis end and the axis name.
// In set-up-only mode Draw draws nothing and only records the step, the
// first tick and the longest label, so that the owner can size its margins.
// Coordinates are logical units of the device context drawn into.
#pragma once

#include "engine/CdrawnRect.h"
#include "platform/afx/CRect.h"
#include "platform/afx/CString.h"

class CfontAttributes;

class Caxis : public CdrawnRect {
public:
  // 0: horizontal or shallower than 45 degrees (ticks run along y);
  // 1: vertical or steeper (ticks run along x).
  enum TickDirection { ALONG_Y = 0, ALONG_X = 1 };

  // The axis runs from (x1, y1), where min lies, to (x2, y2).  decimals
  // (0..10): the most decimals a label may need.  fractional 0 keeps minor
  // steps at 1.0 or more.  labelGap: extra width between horizontal labels
  // in character widths; rowGap: extra height between vertical labels as a
  // fraction of the character height.  above / left: the side of a shallow
  // / steep axis that ticks, labels and name go to.  name: not owned.
  // nameDistance: of the name from a vertical axis, in character widths.
  // font: not owned.  labelEnd: the maximum is labelled at the axis end.
  // minorSpacing: the least distance between minor ticks, in inches.
  Caxis(int x1 = 0, int y1 = 0, int x2 = 1, int y2 = 1, double min = 0.0, double max = 0.0, int decimals = 6,
        int fractional = 1, double labelGap = 3.0, double rowGap = 0.5, int above = 0, int left = 1,
        const wchar_t* name = nullptr, double nameDistance = 4.0, CfontAttributes* font = nullptr,
        int labelEnd = 0, double minorSpacing = 0.04);
  // The same with an integer data range.
  Caxis(int x1, int y1, int x2, int y2, int min, int max, int decimals = 6, int fractional = 1,
        double labelGap = 3.0, double rowGap = 0.5, int above = 0, int left = 1, const wchar_t* name = nullptr,
        double nameDistance = 4.0, CfontAttributes* font = nullptr, int labelEnd = 0,
        double minorSpacing = 0.04);
  ~Caxis() override = default;

  void SetAxisPlace(int x1, int y1, int x2, int y2);
  void GetAxisPlace(int* x1, int* y1, int* x2, int* y2) const;
  void SetDataRange(double min, double max, int labelEnd);
  void GetDataRange(double* min, double* max) const;
  // name is not owned; share: how many names divide a vertical axis.
  void SetName(const wchar_t* name, double distance, int share);
  // Fixes the name's direction at the given angle (degrees).
  void SetSkew(double degrees);
  double GetSkew() const { return m_dSkewAngle; }
  // A printf format with one double argument for the labels, used when
  // `use` is non-zero.  The getter returns the flag.
  void SetLabelFormat(const wchar_t* format, int use);
  int GetLabelFormat(const wchar_t*& format) const;
  void SetFontAttributes(CfontAttributes* font) { m_pFont = font; }
  void SetupOnlyFlag(int setupOnly) { m_bSetupOnly = setupOnly; }
  int SetupOnlyFlag() const { return m_bSetupOnly; }

  // Results of the last Draw: characters of the longest label; the first
  // major tick value and the major step (0 when no step fitted).
  int GetLargestLabelLength() const { return m_nLargestLabel; }
  void GetTickMarks(double* first, double* step) const;

  // The point of data value v on the axis (truncated toward zero).
  CPoint DataToPoint(double v) const;

  using CdrawnRect::Draw;
  void Draw(CDC* dc) override;

private:
  // Sizes of the last Draw, in logical units.
  struct Metrics {
    int charHeight = 0;
    int labelWidth = 0;   // the maximum written with "%.0f"
    int labelPitch = 0;   // horizontal room a label needs
    int rowPitch = 0;     // vertical room a label needs
  };

  int FindStep(const Metrics& m) const;
  int MinimumMinorSpacing(CDC* dc) const;
  void DrawMinorTicks(CDC* dc, int stepIndex, int length, int minSpacing);
  double DrawTickMarks(CDC* dc, double step, double skip, int length, bool labels, const wchar_t* format,
                       int labelOffset, double clearance);
  void DrawTick(CDC* dc, CPoint from, int delta);
  void WriteLabel(CDC* dc, CPoint tick, int delta, int labelOffset, const wchar_t* format, double v);
  void WriteAxisName(CDC* dc, int charHeight, int charWidth, int direction);
  int GetTickDirection();
  UINT GetTextAlign() const;

  double m_dLabelGap = 3.0;
  double m_dRowGap = 0.5;
  int m_nStartY = 0, m_nEndY = 1, m_nStartX = 0, m_nEndX = 1;
  double m_dMin = 0.0, m_dMax = 0.0;
  int m_bFractional = 1;
  int m_bAbove = 0;
  int m_bLeft = 1;
  const wchar_t* m_pName = nullptr;  // not owned
  double m_dNameDistance = 4.0;
  int m_bLabelEnd = 0;
  int m_bSkewSet = 0;
  double m_dSkewAngle = 0.0;
  int m_nNameShare = 1;
  CfontAttributes* m_pFont = nullptr;  // not owned
  double m_dRange = 0.0;
  int m_nExtentX = 1, m_nExtentY = 1;
  int m_bHorizontal = 0, m_bVertical = 0, m_bSteep = 0;
  int m_nFirstStepIndex = 12;
  double m_dMinorSpacing = 0.04;
  double m_dMajorStep = 0.0;
  double m_dFirstMajorTick = 0.0;
  int m_nLargestLabel = 0;
  int m_bSetupOnly = 0;
  const wchar_t* m_pLabelFormat = nullptr;  // not owned
  int m_bUseLabelFormat = 0;
  int m_nDirection = ALONG_Y;  // set by GetTickDirection
};
