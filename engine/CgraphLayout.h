// CgraphLayout: the arithmetic of a graph's layout, apart from any device
// context: how the height is shared among stacked or overlaid traces, how
// wide the trace area is, and which margins give way, in order, when the
// graph is too small.  Pixels, y growing downward.
#pragma once

#include "platform/win32/wintypes.h"

struct CgraphLayout {
  // Given before fitting.
  RECT rect{0, 0, 0, 0};     // the whole graph
  int cx = 0, cy = 0;        // the graph font's character
  int count = 0;             // traces
  bool overlayFlag = false;  // the overlay setting (even with one trace)
  bool overlaid = false;     // overlay with at least two traces
  bool joined = false;       // stacked traces touch
  bool superTrace = false;   // a super trace draws the traces
  double elevation = 30.0;   // degrees
  double skew = 0.0;         // degrees
  double rightAxisWidth = 0.0;  // character widths

  // Margins and flags; the fits change them and a second fit starts from
  // what the first left.
  int leftGap = 0, rightGap = 0, topGap = 0, bottomGap = 0;
  bool xAxisOn = false;
  bool yAxisOn = false;
  bool rightColumnOn = false;
  int rightWidth = 0;  // pixels of the right column
  int top = 0;         // below the amplified band
  int bottom = 0;      // above the x axis
  int leftLimit = 0;   // where the y axes stand

  // Results.
  int bottomLine = 0;
  int traceHeight = 0;
  int tracePitch = 0;
  int verticalOffset = 0;
  double verticalStep = 0.0;
  int left = 0, right = 0;
  int xOffset = 0;
  double xStep = 0.0;

  // Trace height, pitch and vertical offset and step; gives up the top gap
  // (to half a character, then all), then the bottom gap and the x axis
  // (half a character of margin in its place) while a trace would be lower
  // than half a character.  False when the trace height is negative.
  bool FitVertical();
  // Left, right and the 3-D shift; gives up the 3-D shift, then the y axes,
  // then the right column while the traces would be too narrow.  False when
  // nothing is left to give up.
  bool FitHorizontal();

  // Pitch and width of n segments side by side over left..right.
  static void SegmentSpacing(int left, int right, int n, int cx, int* pitch, int* width);

private:
  void ShareHeight();
  int TestedHeight() const;
  bool GiveUpVertical();
};
