// A spectrum report whose page internals the tests read.
#pragma once

#include "charts/CspecReport.h"
#include "platform/afx/CArchive.h"

class SpecPage : public CspecReport {
public:
  SpecPage() = default;
  SpecPage(const SpecPage& other) : CspecReport(other) {}
  using CspecReport::m_Graph;
  using CspecReport::m_Heading;
  using CspecReport::m_PeakLabels;
  using CspecReport::m_Settings;
  using CspecReport::m_Spec;
  using CspecReport::m_Split;
  using CspecReport::SetTraceBaseModes;
  // What the report stores before its own fields: the graph-page class
  // record and the graph page.
  void StoreBase(CArchive& ar) {
    ar.WriteClass(RUNTIME_CLASS(CgraphReport));
    CgraphReport::Serialize(ar);
  }
  // The page rectangle and an x range that follows the data.
  void Place() { SetRect(RECT{0, 0, 640, 480}); }
};
