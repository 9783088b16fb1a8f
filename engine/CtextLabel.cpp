/*
 * Keeps a graph's labels in one list sorted by falling priority, converts their data points to
 * pixels, and changes or deletes them by trace, key or data range. Both Add and the copy
 * constructor insert through AddLabel, which keeps the order; the drawing pass relies on it to
 * give important labels their place first. After a change of scale Convert has to run before
 * drawing, because placement works from the pixel points.
 */
#include "engine/CtextLabel.h"

#include <algorithm>
#include <new>

#include "engine/Camplify.h"

IMPLEMENT_SERIAL(CtextLabel, CdrawnRect, VERSIONABLE_SCHEMA | 1)

CtextLabel::CtextLabel(int rotate, int maxShift, int joiningLine, double margin, const CfontAttributes* font)
    : m_bRotate(rotate), m_bJoiningLine(joiningLine), m_dMargin(margin), m_pFont(font) {
  // Through the setter, so that a negative shift becomes 0.
  SetMaxShift(maxShift);
}

CtextLabel::CtextLabel(const CtextLabel& other)
    : CdrawnRect(other),
      m_bRotate(other.m_bRotate),
      m_nMaxShift(other.m_nMaxShift),
      m_bJoiningLine(other.m_bJoiningLine),
      m_LineColor(other.m_LineColor),
      m_dMargin(other.m_dMargin),
      m_bForceOnGraph(other.m_bForceOnGraph),
      m_nTrace(other.m_nTrace),
      m_bBoxed(other.m_bBoxed),
      m_dFormulaExtraHeight(other.m_dFormulaExtraHeight) {
  // Through the insertion of Add, with the lines as they are stored (bracket
  // lines already wrapped).
  for (const Label& label : other.m_labels) {
    Label copy = label;
    // Set whatever the source had, so DrawFlagged on the copy skips no label for its flag until
    // Draw or TestDraw decides anew.
    copy.drawn = true;
    AddLabel(std::move(copy));
  }
}

int CtextLabel::AddLabel(Label&& label) {
  try {
    // The new label goes before the first one of equal or lower priority: 5 added to 9, 5, 2 lands
    // at index 1, ahead of the older 5.
    auto at = std::find_if(m_labels.begin(), m_labels.end(),
                           [&](const Label& l) { return l.priority <= label.priority; });
    m_labels.insert(at, std::move(label));
  } catch (const std::bad_alloc&) {
    return 1;
  }
  return 0;
}

int CtextLabel::Add(CString* lines, int count, int px, int py, double priority, XAnchor xAnchor, YAnchor yAnchor,
                    TextAlign align, int justAboveGraph, int boxed, int rotated, double x, double y, int pointer,
                    double pointerX, double pointerY, int trace, bool* formulaFlags, bool* bracketFlags,
                    const void* key) {
  Label label;
  try {
    // A negative count is taken as 0; such a label is stored but has nothing to draw.
    const size_t n = count > 0 ? static_cast<size_t>(count) : 0;
    label.lines.assign(lines, lines + n);
    if (formulaFlags) label.formula.assign(formulaFlags, formulaFlags + n);
    if (bracketFlags) {
      label.bracket.assign(bracketFlags, bracketFlags + n);
      // The two added characters become part of the stored line, so they count in MaxLineLength.
      for (size_t i = 0; i < n; ++i)
        if (label.bracket[i]) label.lines[i] = L"<" + label.lines[i] + L">";
    }
  } catch (const std::bad_alloc&) {
    return 1;
  }
  label.priority = priority;
  label.px = px;
  label.py = py;
  label.xAnchor = xAnchor;
  label.yAnchor = yAnchor;
  label.justAboveGraph = justAboveGraph;
  label.align = align;
  label.boxed = boxed;
  label.rotated = rotated;
  label.x = x;
  label.y = y;
  label.pointer = pointer;
  label.pointerX = pointerX;
  label.pointerY = pointerY;
  label.trace = trace;
  label.drawn = true;
  label.key = key;
  return AddLabel(std::move(label));
}

void CtextLabel::Convert(double yScale, double yOrigin, int yOffset, double xScale, double xOrigin, int xOffset,
                         Camplify* amplify) {
  const auto toPixels = [&](double x, double y, int& px, int& py) {
    px = static_cast<int>((x - xOrigin) * xScale) + xOffset;
    // The casts cut towards zero before the offset is added: y = 3, factor 2, yOrigin = 1, yScale
    // = -20 and yOffset = 300 give -100 + 300 = 200. A pointer's second point takes the factor at
    // its own x.
    py = static_cast<int>((y * FactorAt(amplify, x) - yOrigin) * yScale) + yOffset;
  };
  for (Label& label : m_labels) {
    toPixels(label.x, label.y, label.px, label.py);
    if (label.pointer) toPixels(label.pointerX, label.pointerY, label.pointerPx, label.pointerPy);
  }
}

// Removes every label with the key, not just the first; labels added with a null key share that
// key.
bool CtextLabel::Remove(const void* key) {
  return std::erase_if(m_labels, [&](const Label& l) { return l.key == key; }) > 0;
}

bool CtextLabel::Flagged(const void* key) const {
  const auto it = std::find_if(m_labels.begin(), m_labels.end(), [&](const Label& l) { return l.key == key; });
  return it != m_labels.end() && it->drawn;
}

void CtextLabel::DeleteLabelsInTrace(int trace) {
  std::erase_if(m_labels, [&](const Label& l) { return trace == -1 || l.trace == trace; });
}

void CtextLabel::DeleteLabelsInXrange(double a, double b, int trace) {
  // Both ends of the range count; with a > b nothing matches.
  std::erase_if(m_labels, [&](const Label& l) { return (trace == -1 || l.trace == trace) && a <= l.x && l.x <= b; });
}

int CtextLabel::ReName(int from, int to) {
  int changed = 0;
  for (Label& l : m_labels) {
    if (l.trace != from) continue;
    l.trace = to;
    changed = 1;
  }
  return changed;
}

void CtextLabel::SwapLabels(int a, int b) {
  // One pass, so that labels of every trace (-1) are not caught up in it.
  for (Label& l : m_labels) {
    if (l.trace == a)
      l.trace = b;
    else if (l.trace == b)
      l.trace = a;
  }
}

int CtextLabel::MaxLineLength() const {
  int longest = 0;
  for (const Label& l : m_labels)
    for (const CString& line : l.lines) longest = std::max(longest, line.GetLength());
  return longest;
}

int CtextLabel::MaxLinesAbove() const {
  int most = 0;
  for (const Label& l : m_labels)
    if (l.justAboveGraph) most = std::max(most, static_cast<int>(l.lines.size()));
  return most;
}

// Replaces the font as well; with a null font the drawing methods do nothing.
void CtextLabel::SetRotate(int rotate, const CfontAttributes* font) {
  m_bRotate = rotate;
  m_pFont = font;
}

// A drawing pass without a skyline clears the trace flag, which then stays clear until it is set
// here again.
void CtextLabel::SetProtection(int traces, int labels) {
  m_bTraceProtection = traces;
  m_bLabelProtection = labels;
}
