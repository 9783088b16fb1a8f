// CtextLabel::Draw, TestDraw and DrawFlagged: the placement of the labels
// clear of the traces and of each other, and their drawing.
#include <algorithm>
#include <cstdlib>

#include "engine/CTextReportStringDisplay.h"
#include "engine/Cclashbox.h"
#include "engine/Ccollision.h"
#include "engine/CfontAttributes.h"
#include "engine/CtextLabel.h"
#include "platform/afx/CDC.h"

// The state of one placement pass: sizes from the font, the pen and fonts in
// use, and the clash box the pass records into.  Restores the device
// context when it ends.
class CtextLabel::Placement {
public:
  // The owner must have a font, as m_font binds to it at once; Place checks this first.
  Placement(CtextLabel& owner, CDC* dc, Mode mode);
  ~Placement();
  // A copy would put the old pen, font and alignment back a second time.
  Placement(const Placement&) = delete;
  Placement& operator=(const Placement&) = delete;

  // Expects to be called in list order, since each placed label narrows the room for those after
  // it.
  void PlaceLabel(Label& label);

private:
  // A label's box and its sideways offset.
  struct Box {
    // Pixel edges, with y growing downwards. L and R leave out the sideways offset, which travels
    // separately as s and is added at each use.
    int L = 0, R = 0, T = 0, B = 0;
  };
  // The leader from the point to a candidate box.
  struct Leader {
    bool needed = false;
    // y0 is the height at the point and y1 the height at the box; cx is the centre of the shifted
    // box, and xa..xb spans the point and cx in ascending order.
    int y0 = 0, y1 = 0, cx = 0, xa = 0, xb = 0;
  };

  bool IsFormulaLine(const Label& label, size_t i) const;
  int LineWidth(const Label& label, size_t i);
  bool PointInside(const Label& label) const;
  bool ForceOnGraph(const Label& label, Box& box) const;
  bool BoxClashes(const Box& box, int s) const;
  bool LeaderClashes(const Leader& leader, int px, int cx) const;
  Leader LeaderFor(const Label& label, const Box& box, int s, bool justAbove, int p) const;
  void WriteText(const Label& label, const Box& box, int cx, bool rotated, int W0, const std::vector<int>& widths);
  void WriteFormula(CString& line, int x, int y, bool centre, bool rotated);
  void DrawFrame(const Box& box, int s, int bottom);
  void DrawPointer(const Label& label);

  CtextLabel& m_owner;
  CDC* m_dc;
  Mode m_mode;
  const CfontAttributes& m_font;
  int m_cw, m_lh;  // character width and line height
  int m_g;         // gap between text and box bottom
  int m_t;         // lead-in of leaders
  int m_sx, m_sy;  // sideways and upward steps
  std::vector<int> m_offsets;  // the sideways search order
  CPen m_pen;
  CPen* m_pOldPen;
  UINT m_nOldAlign;
  CfontAttributes m_rotatedAttributes;
  CfontAttributes m_smallAttributes;  // subscripts and superscripts
  CFont m_rotatedFont;
  CFont m_smallFont;
  CFont* m_pOldFont = nullptr;  // set while the block's rotated font is selected
  Cclashbox m_temporary;
  // The owner's clash box or m_temporary; not null once the constructor has run.
  Cclashbox* m_pBoxes;
};

// Derives all distances from the font: with m_cw = 12, m_lh = 20 and shifting allowed, m_g is 5,
// m_t 1, m_sx 4 and m_sy 10. The lower bounds of 3 and 5 pixels matter for tiny fonts, where a
// step of 0 would keep the search loops from advancing. The initialisers rely on the declaration
// order of the members, for instance m_pen before m_pOldPen.
CtextLabel::Placement::Placement(CtextLabel& owner, CDC* dc, Mode mode)
    : m_owner(owner),
      m_dc(dc),
      m_mode(mode),
      m_font(*owner.m_pFont),
      m_cw(m_font.GetSize().cx),
      m_lh(m_font.GetSize().cy),
      m_g(static_cast<int>(m_lh * (owner.m_nMaxShift ? 0.25 : 0.2))),
      m_t(std::max(1, m_lh / 15)),
      m_sx(m_cw / 3 >= 3 ? m_cw / 3 : 3),
      m_sy(m_lh / 2 >= 5 ? m_lh / 2 : 5),
      m_pen(PS_SOLID, 0, owner.m_LineColor),
      m_pOldPen(dc->SelectObject(&m_pen)),
      m_nOldAlign(dc->GetTextAlign()),
      m_rotatedAttributes(m_font),
      m_smallAttributes(m_font),
      m_pBoxes(owner.m_pClashbox) {
  m_offsets.push_back(0);
  if (owner.m_nMaxShift) {
    // No move is tried first, then all moves to the right, then those to the left. With
    // m_nMaxShift = 10 and m_sx = 4 the list is 0, 4, 8, 12, -4, -8, -12, so the last step on each
    // side can pass the limit by less than one step.
    for (int s = 0; s < owner.m_nMaxShift;) m_offsets.push_back(s += m_sx);
    for (int s = -m_sx;; s -= m_sx) {
      m_offsets.push_back(s);
      if (!(s > -owner.m_nMaxShift)) break;
    }
  }
  dc->SetBkMode(TRANSPARENT);
  m_rotatedAttributes.Rotate(90);
  m_smallAttributes.Rescale(0.75);
  if (owner.m_bRotate) m_smallAttributes.Rotate(90);
  m_rotatedAttributes.Create(m_rotatedFont, nullptr);
  m_smallAttributes.Create(m_smallFont, nullptr);
  if (owner.m_bRotate) {
    m_pOldFont = dc->SelectObject(&m_rotatedFont);
    dc->SetTextAlign(TA_BASELINE | TA_LEFT);
  }
  // A test never records into the owner's clash box.
  if (!m_pBoxes || mode == Mode::test) m_pBoxes = &m_temporary;
  // The clash tests use the skyline pointer whenever this flag is set, so clearing it here spares
  // them a null check.
  if (!owner.m_pCollision) owner.m_bTraceProtection = 0;
}

// The body runs before the members are destroyed, so the pen and the rotated font are out of the
// device context when they are deleted.
CtextLabel::Placement::~Placement() {
  m_dc->SetTextAlign(m_nOldAlign);
  if (m_pOldFont) m_dc->SelectObject(m_pOldFont);
  m_dc->SelectObject(m_pOldPen);
}

// Bracket lines count as formula lines too and go through the same writer. The flag lists may be
// empty, hence the size checks before indexing.
bool CtextLabel::Placement::IsFormulaLine(const Label& label, size_t i) const {
  return (i < label.formula.size() && label.formula[i]) || (i < label.bracket.size() && label.bracket[i]);
}

// Formula lines are measured with the same writer class that draws them, so that the small font
// enters the width; plain lines are measured with the block's font.
int CtextLabel::Placement::LineWidth(const Label& label, size_t i) {
  CString line = label.lines[i];
  if (!IsFormulaLine(label, i)) return m_font.GetTextExtent(m_dc, line).cx;
  CString separators(L"\n");
  CTextReportStringDisplay writer(line, separators, m_dc, 0, 0, 0, m_lh, 1, 1, 0, 0, false, m_owner.m_bRotate != 0,
                                  true, &m_smallAttributes, &m_smallFont, false);
  return writer.GetStringLength(line);
}

// The horizontal limits come from the skyline when there is one. A point on the left or right
// limit is outside, while one on the top or bottom edge is inside.
bool CtextLabel::Placement::PointInside(const Label& label) const {
  const RECT& r = *m_owner.GetRectPtr();
  int first = r.left, last = r.right;
  if (m_owner.m_pCollision) m_owner.m_pCollision->GetLimits(&first, &last);
  return first < label.px && label.px < last && r.top <= label.py && label.py <= r.bottom;
}

// Slides the box into the rectangle without changing its size: in 0..100 a box 90..130 becomes
// 60..100. False means the box is larger than the rectangle and the label is given up. A point
// outside the rectangle returns true with the box unmoved.
bool CtextLabel::Placement::ForceOnGraph(const Label& label, Box& box) const {
  const RECT& r = *m_owner.GetRectPtr();
  if (!(r.left <= label.px && label.px < r.right && r.top <= label.py && label.py < r.bottom)) return true;
  const int W = box.R - box.L, H = box.B - box.T;
  if (W > r.right - r.left || H > r.bottom - r.top) return false;
  if (box.L < r.left)
    box.L = r.left;
  else if (box.R > r.right)
    box.L = r.right - W;
  box.R = box.L + W;
  if (box.T < r.top)
    box.T = r.top;
  else if (box.B > r.bottom)
    box.T = r.bottom - H;
  box.B = box.T + H;
  return true;
}

bool CtextLabel::Placement::BoxClashes(const Box& box, int s) const {
  const RECT& r = *m_owner.GetRectPtr();
  // The rectangle is a limit even when both protections are off.
  if (box.L + s < r.left || box.R + s > r.right || box.T < r.top || box.B > r.bottom) return true;
  if (m_owner.m_bTraceProtection && m_owner.m_pCollision->Test(box.L + s, box.R + s, box.B) == 1) return true;
  return m_owner.m_bLabelProtection && m_pBoxes->Test(box.L + s, box.R + s, box.T, box.B) == 1;
}

// Fills in the geometry even when no leader is needed, because PlaceLabel passes cx on as the
// centre of the text. With m_g = 5 and m_t = 1, a box bottom at 100 gives y1 = 96, just below the
// baseline of the last line.
CtextLabel::Placement::Leader CtextLabel::Placement::LeaderFor(const Label& label, const Box& box, int s,
                                                               bool justAbove, int p) const {
  Leader leader;
  // For a label not just above the graph p equals box.B, so only the joining-line flag or a
  // sideways move asks for a leader.
  leader.needed = m_owner.m_bJoiningLine || s != 0 || (m_owner.m_nMaxShift && box.B != p);
  leader.y0 = (justAbove ? p : label.py) - m_t;
  leader.y1 = box.B - m_g + m_t;
  leader.cx = (box.L + box.R + 2 * s) / 2;
  leader.xa = std::min(label.px, leader.cx);
  leader.xb = std::max(label.px, leader.cx);
  return leader;
}

bool CtextLabel::Placement::LeaderClashes(const Leader& l, int px, int cx) const {
  if (m_owner.m_bTraceProtection) {
    const bool narrow = l.xb - l.xa <= 1;
    // Tested at half the leader's height and without its two end columns, unless the span is too
    // narrow to shrink.
    if (m_owner.m_pCollision->Test(narrow ? l.xa : l.xa + 1, narrow ? l.xb : l.xb - 1, (l.y0 + l.y1) / 2) == 1)
      return true;
  }
  if (!m_owner.m_bLabelProtection) return false;
  if (l.xb - l.xa <= 10 * m_sx && std::abs(l.y0 - l.y1) <= 10 * m_sy)
    return m_pBoxes->Test(l.xa, l.xb, l.y1, l.y0) == 1;
  // A long leader is tested as two boxes along its slope.
  const int mx = (l.xa + l.xb) / 2, my = (l.y0 + l.y1) / 2;
  // Each half gets its own box, so the empty corners beside the slope do not count. With px = 10,
  // cx = 110, y0 = 200 and y1 = 100 the boxes are 10..60 by 150..200 and 60..110 by 100..150; a
  // leader going left takes the mirrored pair.
  if (px < cx) return m_pBoxes->Test(l.xa, mx, my, l.y0) == 1 || m_pBoxes->Test(mx, l.xb, l.y1, my) == 1;
  return m_pBoxes->Test(l.xa, mx, l.y1, my) == 1 || m_pBoxes->Test(mx, l.xb, my, l.y0) == 1;
}

// Measures the label, anchors its box, searches for a free place, records that place and then
// draws. Each early return leaves the label undrawn and records nothing.
void CtextLabel::Placement::PlaceLabel(Label& label) {
  if (m_mode == Mode::flagged) {
    if (!label.drawn) return;
  } else {
    // Cleared before the trace check, so labels of other traces also lose their flag in a normal
    // or test pass.
    label.drawn = false;
  }
  if (label.trace != m_owner.m_nTrace) return;

  // Measure.
  const size_t n = label.lines.size();
  std::vector<int> widths(n);
  int W0 = 0;
  bool anyFormula = false, anyBracket = false;
  for (size_t i = 0; i < n; ++i) {
    widths[i] = LineWidth(label, i);
    W0 = std::max(W0, widths[i]);
    anyFormula = anyFormula || (i < label.formula.size() && label.formula[i]);
    anyBracket = anyBracket || (i < label.bracket.size() && label.bracket[i]);
  }
  // Without visible text there is nothing to place.
  if (n == 0 || W0 == 0) return;
  const bool rotated = m_owner.m_bRotate || label.rotated;
  const int lines = static_cast<int>(n);
  int W = 0, H = 0;
  if (!rotated) {
    // The margin counts on both sides: m_cw = 10 and a margin of 0.4 add 8 pixels to W0.
    W = static_cast<int>(2 * m_cw * m_owner.m_dMargin) + W0;
    H = m_lh * lines;
    // The extra room is added once per label, however many formula lines it has. With m_lh = 20
    // and the default 0.25, two lines need 45 pixels instead of 40; a bracket line takes 5 off
    // again.
    if (anyFormula) H += static_cast<int>(m_lh * m_owner.m_dFormulaExtraHeight);
    if (anyBracket) H += static_cast<int>(m_lh * -0.25);
  } else {
    // Turned text swaps the roles: the lines stack across, and the longest one sets the height.
    W = m_lh * lines;
    H = W0 + 2 * m_g;
  }
  // Checked only where a leader or a shift is possible; otherwise a label may belong to a point
  // outside the limits.
  if ((m_owner.m_bJoiningLine || m_owner.m_nMaxShift) && !PointInside(label)) return;

  // Anchor the box.
  Box box;
  // With px = 100 and W = 40 the left edge is 80 for xCentre, 60 for xRight and 100 for xLeft.
  box.L = label.xAnchor == xCentre ? label.px - W / 2 : label.xAnchor == xRight ? label.px - W : label.px;
  box.R = box.L + W;
  box.T = label.yAnchor == yMiddle ? label.py - H / 2 : label.yAnchor == yBottom ? label.py - H : label.py;
  box.B = box.T + H;
  if (m_owner.m_bForceOnGraph && !ForceOnGraph(label, box)) return;

  // A label just above the graph sits on the highest trace point under it.
  const bool justAbove = label.justAboveGraph && m_owner.m_pCollision;
  // These starting values suit a label that keeps its height: no climb is allowed, and a box at p
  // asks for no leader.
  int p = box.B, lo = box.B;
  bool mayMoveUp = false;
  if (justAbove) {
    const Ccollision& skyline = *m_owner.m_pCollision;
    p = skyline.Above(label.px, label.px);
    int hi = skyline.Above(box.L, box.R);
    lo = hi;
    // Despite their names, hi ends as the largest y found and so the lowest place on the screen,
    // and lo as the smallest y and so the highest place.
    if (m_owner.m_nMaxShift) {
      for (int s : m_offsets) {
        const int v = skyline.Above(box.L + s, box.R + s);
        hi = std::max(hi, v);
        lo = std::min(lo, v);
      }
    }
    // Replaces the vertical position set by the anchor. With p = 180 and skyline values 150, 170
    // and 120 for the offsets, the bottom starts at min(180, 170) = 170 and may climb to 120.
    box.B = std::min(p, hi);
    box.T = box.B - H;
    if (box.B <= m_owner.GetRectPtr()->top) return;
    mayMoveUp = box.B > lo;
  }

  // Search sideways, then upwards.
  int s = 0;
  Leader leader;
  // Every offset is tried at one height before the box climbs, so a sideways move is preferred to
  // an upward one. On success leader holds the geometry of the accepted offset, which the drawing
  // below uses.
  for (bool found = false; !found;) {
    for (int offset : m_offsets) {
      leader = LeaderFor(label, box, offset, justAbove, p);
      if (BoxClashes(box, offset)) continue;
      if (leader.needed && LeaderClashes(leader, label.px, leader.cx)) continue;
      s = offset;
      found = true;
      break;
    }
    if (found) break;
    if (!m_owner.m_nMaxShift || !mayMoveUp) return;
    // Clamped to lo, so the last climb may be shorter than m_sy. The offsets are tried once more
    // at that height before the label is given up.
    box.B = std::max(box.B - m_sy, lo);
    mayMoveUp = box.B > lo;
    box.T = box.B - H;
  }

  // Recorded before the test-mode return, so that a test pass also sees the places already taken
  // by labels of higher priority.
  m_pBoxes->Add(box.L + s, box.R + s, box.T, box.B, label.key);
  if (m_mode != Mode::flagged) label.drawn = true;
  if (m_mode == Mode::test) return;

  WriteText(label, box, leader.cx, rotated, W0, widths);
  if (leader.needed) {
    m_dc->MoveTo(label.px, leader.y0);
    m_dc->LineTo(leader.cx, leader.y1);
    // The leader of a label moved sideways is recorded too, which keeps later labels off it when
    // label protection is on.
    if (s != 0) m_pBoxes->Add(leader.xa, leader.xb, leader.y1, leader.y0, label.key);
  }
  // With shifting allowed the frame closes at the height where the leader ends, so the two meet;
  // otherwise it closes at the box bottom.
  if (label.boxed || m_owner.m_bBoxed) DrawFrame(box, s, m_owner.m_nMaxShift ? leader.y1 : box.B);
  if (label.pointer && !leader.needed) DrawPointer(label);
}

void CtextLabel::Placement::WriteFormula(CString& line, int x, int y, bool centre, bool rotated) {
  CString separators(L"\n");
  // The writer is given baseline positions; the caller's alignment is put back afterwards.
  const UINT align = m_dc->SetTextAlign(TA_BASELINE | TA_LEFT);
  CTextReportStringDisplay writer(line, separators, m_dc, 0, x, y, m_lh, 1, 1, 0, 0, centre, rotated, true,
                                  &m_smallAttributes, &m_smallFont, false);
  writer.DisplaySplitt();
  m_dc->SetTextAlign(align);
}

void CtextLabel::Placement::WriteText(const Label& label, const Box& box, int cx, bool rotated, int W0,
                                      const std::vector<int>& widths) {
  const int n = static_cast<int>(label.lines.size());
  const bool centre = label.align == alignCentre;
  if (rotated) {
    CFont* oldFont = nullptr;
    // When the whole block is rotated the constructor has already selected this font.
    if (!m_owner.m_bRotate) oldFont = m_dc->SelectObject(&m_rotatedFont);
    const UINT oldAlign = m_dc->SetTextAlign(TA_BASELINE | TA_LEFT);
    for (int i = 0; i < n; ++i) {
      CString line = label.lines[static_cast<size_t>(i)];
      // The lines are spread evenly about cx: with m_lh = 20, cx = 100 and two lines, x is 96 and
      // 116, including the shift of m_lh / 3 towards the baseline.
      const int x = m_lh * i - ((n - 1) * m_lh) / 2 + cx + m_lh / 3;
      const int w = widths[static_cast<size_t>(i)];
      int y = box.B - m_g;
      // The text reads upwards, so y is where a line starts and alignment raises it: W0 = 60 and w
      // = 40 give 10 pixels for centred and 20 for right-aligned lines.
      if (label.align == alignCentre) y -= (W0 - w) / 2;
      if (label.align == alignRight) y -= W0 - w;
      if (IsFormulaLine(label, static_cast<size_t>(i)))
        WriteFormula(line, x, box.B - m_g, centre, true);
      else
        m_dc->TextOut(x, y, line);
    }
    m_dc->SetTextAlign(oldAlign);
    if (oldFont) m_dc->SelectObject(oldFont);
    return;
  }

  const UINT aligns[3] = {TA_BASELINE | TA_LEFT, TA_BASELINE | TA_CENTER, TA_BASELINE | TA_RIGHT};
  // The clamp keeps an alignment value outside the enum from indexing past the table.
  const UINT align = aligns[std::clamp(static_cast<int>(label.align), 0, 2)];
  m_dc->SetTextAlign(align);
  const int x = label.align == alignCentre ? cx : label.align == alignRight ? cx + W0 / 2 : cx - W0 / 2;
  // Lines before the first formula line make room for its subscripts, lines
  // before the first bracket line close the gap its brackets leave.
  int firstFormula = n, firstBracket = n;
  // Walking backwards leaves the smallest matching index; n means that there is no such line.
  for (int i = n - 1; i >= 0; --i) {
    if (i < static_cast<int>(label.formula.size()) && label.formula[static_cast<size_t>(i)]) firstFormula = i;
    if (i < static_cast<int>(label.bracket.size()) && label.bracket[static_cast<size_t>(i)]) firstBracket = i;
  }
  const double extra = m_owner.m_dFormulaExtraHeight;
  for (int i = 0; i < n; ++i) {
    // Baselines count up from the bottom: three lines with box.B = 100, m_lh = 20 and m_g = 5
    // stand at 55, 75 and 95.
    int yb = box.B - (n - 1 - i) * m_lh - m_g;
    if (i < firstFormula && firstFormula < n) yb -= static_cast<int>(m_lh * extra);
    // With m_lh = 20 and extra = 0.25 the lines before the first formula line rise by 5 pixels and
    // that line itself by 4.
    if (i == firstFormula) yb += static_cast<int>(m_lh * extra / -1.2);
    if (i < firstBracket && firstBracket < n) yb += static_cast<int>(m_lh * 0.25);
    CString line = label.lines[static_cast<size_t>(i)];
    if (IsFormulaLine(label, static_cast<size_t>(i))) {
      // A centred formula line starts half the room it leaves in the widest
      // line right of the left edge; the writer is given no width, so the
      // line is never wrapped.
      const int left = cx - W0 / 2;
      const int start = centre ? left + (W0 - widths[static_cast<size_t>(i)]) / 2 : left;
      WriteFormula(line, start, yb, false, false);
      m_dc->SetTextAlign(align);
    } else {
      m_dc->TextOut(x, yb, line);
    }
  }
}

// The sides lie one pixel inside the box, so frames of adjoining boxes do not share a line.
void CtextLabel::Placement::DrawFrame(const Box& box, int s, int bottom) {
  const int l = box.L + s + 1, r = box.R + s - 1;
  m_dc->MoveTo(l, box.T);
  m_dc->LineTo(r, box.T);
  m_dc->LineTo(r, bottom);
  m_dc->LineTo(l, bottom);
  m_dc->LineTo(l, box.T);
}

// Tests the whole rectangle between the two points. On a clash only the line is left out; the
// label itself is already drawn and stays so.
void CtextLabel::Placement::DrawPointer(const Label& label) {
  const int x0 = std::min(label.px, label.pointerPx), x1 = std::max(label.px, label.pointerPx);
  const int y0 = std::min(label.py, label.pointerPy), y1 = std::max(label.py, label.pointerPy);
  if (m_owner.m_bTraceProtection && m_owner.m_pCollision->Test(x0, x1, y1) == 1) return;
  if (m_owner.m_bLabelProtection && m_pBoxes->Test(x0, x1, y0, y1) == 1) return;
  m_dc->MoveTo(label.px, label.py);
  m_dc->LineTo(label.pointerPx, label.pointerPy);
  m_pBoxes->Add(x0, x1, y0, y1, label.key);
}

void CtextLabel::Place(CDC* dc, Mode mode) {
  // Drawing needs the font; a list without one draws nothing.
  if (!m_pFont) return;
  Placement placement(*this, dc, mode);
  // The list is in falling priority, so on a clash the less important label is the one that moves
  // or is dropped.
  for (Label& label : m_labels) placement.PlaceLabel(label);
}

void CtextLabel::Draw(CDC* dc) { Place(dc, Mode::normal); }
// Leaves the drawn flags on the labels that fitted, which DrawFlagged can then use as its
// selection.
void CtextLabel::TestDraw(CDC* dc) { Place(dc, Mode::test); }
void CtextLabel::DrawFlagged(CDC* dc) { Place(dc, Mode::flagged); }
