// CtextLabel: the labels of one graph (peak apex labels, annotations,
// composition labels), each a few lines anchored at a data point.  Drawing
// places them so that they cover neither the traces (the skyline of
// Ccollision) nor each other (the boxes of Cclashbox): a label that clashes
// moves sideways and, when it sits just above the graph, upwards, and gets a
// leader line from its point.  Kept in descending priority.
#pragma once

#include <vector>

#include "engine/CdrawnRect.h"
#include "platform/afx/CString.h"

class Camplify;
class Cclashbox;
class Ccollision;
class CfontAttributes;

class CtextLabel : public CdrawnRect {
  DECLARE_SERIAL(CtextLabel)

public:
  // Where the point lies on the box across.
  enum XAnchor : int {
    xLeft = 0,    // the box's left edge
    xCentre = 1,  // its centre
    xRight = 2,   // its right edge
  };
  // Where the point lies on the box up and down.
  enum YAnchor : int {
    yTop = 0,     // the top edge: the text lies below the point
    yMiddle = 1,  // the middle
    yBottom = 2,  // the bottom edge: the text lies above the point
  };
  // Alignment of the lines within the box.
  enum TextAlign : int {
    alignLeft = 0,
    alignCentre = 1,
    alignRight = 2,
  };

  // One label.  Points are in data units (x, y) and pixels (px, py).
  struct Label {
    double priority = 0.0;
    int px = 0, py = 0;
    std::vector<CString> lines;
    std::vector<bool> formula;  // one per line, or empty: the line is a chemical formula
    std::vector<bool> bracket;  // one per line, or empty: the line was wrapped in "<" and ">"
    XAnchor xAnchor = xLeft;
    YAnchor yAnchor = yTop;
    int justAboveGraph = 0;  // sits on the traces, may move up
    TextAlign align = alignLeft;
    int boxed = 0;
    int rotated = 0;
    double x = 0.0, y = 0.0;
    int pointer = 0;  // a line to a second point is drawn
    double pointerX = 0.0, pointerY = 0.0;
    int pointerPx = 0, pointerPy = 0;
    int trace = 0;
    bool drawn = false;          // placed by the last drawing
    const void* key = nullptr;   // by which the owner finds its labels
  };

  // rotate: every label turned 90 degrees (reading upwards).  maxShift: the
  // largest sideways move in pixels (negative as 0).  joiningLine: a leader
  // is always drawn.  margin: room left and right of the text in character
  // widths.  font: not owned.
  CtextLabel(int rotate, int maxShift, int joiningLine, double margin, const CfontAttributes* font);
  CtextLabel() : CtextLabel(0, 0, 0, 0.4, nullptr) {}
  // Adds a copy of every label through Add (so labels of equal priority come
  // out in reverse order) and takes the settings, but neither skyline, clash
  // box, protections nor font.
  CtextLabel(const CtextLabel& other);
  CtextLabel& operator=(const CtextLabel&) = delete;
  ~CtextLabel() override = default;

  // Adds one label of `count` lines (drawn flag set); bracket lines are
  // stored wrapped in "<" and ">".  formulaFlags and bracketFlags may be
  // null.  0, or 1 when memory runs out (nothing is added).
  int Add(CString* lines, int count, int px, int py, double priority, XAnchor xAnchor, YAnchor yAnchor,
          TextAlign align, int justAboveGraph, int boxed, int rotated, double x, double y, int pointer,
          double pointerX, double pointerY, int trace, bool* formulaFlags, bool* bracketFlags, const void* key);
  // Pixel points from data points: px = trunc((x - xOrigin) x xScale) +
  // xOffset, py = trunc((y x factor - yOrigin) x yScale) + yOffset, the
  // factor being the amplifier's at x (1 without one).
  void Convert(double yScale, double yOrigin, int yOffset, double xScale, double xOrigin, int xOffset,
               Camplify* amplify);

  using CdrawnRect::Draw;
  // Places and draws the labels of the current trace.
  void Draw(CDC* dc) override;
  // Places them without drawing or recording boxes, to learn which fit.
  void TestDraw(CDC* dc);
  // Places and draws only the labels whose drawn flag is set.
  void DrawFlagged(CDC* dc);

  bool Remove(const void* key);
  // The drawn flag of the first label with that key; false when none.
  bool Flagged(const void* key) const;
  // -1 deletes the labels of every trace.
  void DeleteLabelsInTrace(int trace);
  // Labels of trace (-1: any) whose data x lies in a..b.
  void DeleteLabelsInXrange(double a, double b, int trace);
  // Labels of trace `from` get `to`; 1 when one changed.
  int ReName(int from, int to);
  // Labels of trace a go to b and those of b to a; -1 labels stay -1.
  void SwapLabels(int a, int b);
  // Characters of the longest line; 0 without labels.
  int MaxLineLength() const;
  // Most lines of a label just above the graph; 0 without such labels.
  int MaxLinesAbove() const;
  bool IsEmpty() const { return m_labels.empty(); }
  void Clear() { m_labels.clear(); }

  void SetRotate(int rotate, const CfontAttributes* font);
  void SetMaxShift(int maxShift) { m_nMaxShift = maxShift < 0 ? 0 : maxShift; }
  void SetJoiningLine(int joiningLine) { m_bJoiningLine = joiningLine; }
  void SetLineColor(COLORREF colour) { m_LineColor = colour; }
  // Not owned.
  void SetCollision(Ccollision* collision) { m_pCollision = collision; }
  void SetClashbox(Cclashbox* clashbox) { m_pClashbox = clashbox; }
  void SetMargin(double margin) { m_dMargin = margin; }
  // traces: labels may not touch the skyline; labels: nor recorded boxes.
  void SetProtection(int traces, int labels);
  void ForceLabelOnGraph() { m_bForceOnGraph = 1; }
  void SetTrace(int trace) { m_nTrace = trace; }
  void SetBoxed(int boxed) { m_bBoxed = boxed; }
  void SetFormulaExtraHeight(double lines) { m_dFormulaExtraHeight = lines; }

  const std::vector<Label>& Labels() const { return m_labels; }

  void Serialize(CArchive& ar) override;

private:
  enum class Mode { normal, test, flagged };
  class Placement;

  void Place(CDC* dc, Mode mode);
  int AddLabel(Label&& label);

  std::vector<Label> m_labels;  // descending priority
  int m_bRotate = 0;
  int m_nMaxShift = 0;
  int m_bJoiningLine = 0;
  COLORREF m_LineColor = PALETTERGB(70, 180, 70);
  Ccollision* m_pCollision = nullptr;  // not owned
  Cclashbox* m_pClashbox = nullptr;    // not owned
  double m_dMargin = 0.4;
  int m_bTraceProtection = 0;
  int m_bLabelProtection = 0;
  const CfontAttributes* m_pFont = nullptr;  // not owned
  int m_bForceOnGraph = 0;
  int m_nTrace = 0;
  int m_bBoxed = 0;
  double m_dFormulaExtraHeight = 0.25;
};
