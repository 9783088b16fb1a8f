// CgraphSplit: sits between a page's tile and its graph and draws the graph
// once, or as a stack of strips, each showing the next consecutive slice of
// the x range.  Strips share the traces' whole-range base; with normalise
// same they also share one intensity scale, otherwise each strip is scaled
// by its own slice.  The graph is not owned.
#pragma once

#include "engine/CdrawnRect.h"

class Cgraph;

class CgraphSplit : public CdrawnRect {
public:
  // splits below 1 become 1.
  CgraphSplit() : CgraphSplit(nullptr, 1, 0, 1) {}
  CgraphSplit(Cgraph* graph, int splits, int stackUp, int normalizeSame);
  ~CgraphSplit() override = default;

  void SetSplits(int splits) { m_nSplits = splits < 1 ? 1 : splits; }
  int GetSplits() const { return m_nSplits; }
  void SetGraph(Cgraph* graph) { m_pGraph = graph; }
  void SetNormalizeSame(int on) { m_bNormalizeSame = on; }
  int GetNormalizeSame() const { return m_bNormalizeSame; }
  // Non-zero: the first slice at the bottom; zero: at the top.
  void SetStackUp(int on) { m_bStackUp = on; }

  using CdrawnRect::Draw;
  // At most one strip per pixel row of the rectangle, whatever the count.
  // The graph keeps the last strip's rectangle afterwards.
  void Draw(CDC* dc) override;

private:
  Cgraph* m_pGraph;  // not owned
  int m_nSplits = 1;
  int m_bNormalizeSame = 1;
  int m_bStackUp = 0;
};
