// CchroMapReport's rows: one map row trace over each of the caller's arrays,
// handed to the graph with the report's index converter, and the
// normalisation and fixed scales applied to them.
#include "charts/CchroMapReport.h"

// The graph is made to drop its trace array and converter first, and the raw pointers go before
// the rows that own the objects. In the reverse order the graph would for a moment refer to
// deleted traces.
void CchroMapReport::ClearTraceList() {
  m_Graph.SetTrace(nullptr, 0);
  m_Graph.SetIndexToData(nullptr);
  m_RowPointers.clear();
  m_Rows.clear();
  m_nRows = 0;
}

// The row stays owned by the report, and the pointer is good only until the next ClearTraceList or
// SetTraces.
const CchroMapTrace* CchroMapReport::GetRow(int row) const {
  if (row < 0 || row >= m_nRows) return nullptr;
  return m_Rows[static_cast<size_t>(row)].get();
}

void CchroMapReport::SetTraces(int points, int rows, double xFirst, double xLast, double, float* const* data,
                               const double* x, TraceType type, const CString* title) {
  ClearTraceList();
  m_sTitle = title ? *title : CString();
  m_IndexToTime.SetValues(x);
  // The limits are inclusive indexes: 5 points give 0 to 4.
  m_IndexToTime.SetLimits(0, points - 1);
  m_nPoints = points;
  m_dXFirst = xFirst;
  m_dXLast = xLast;
  // A negative count becomes 0, so the loop is skipped and the graph gets a null array.
  m_nRows = rows > 0 ? rows : 0;

  const CursorInputType xType = type != TRACE_ORDINARY ? CURSOR_IONMAP : CURSOR_TIME;
  for (int i = 0; i < m_nRows; ++i) {
    auto row = std::make_unique<CchroMapTrace>();
    row->SetIndexToData(&m_IndexToTime);
    row->SetData(data[i], points);
    row->SetAnnotation(&Annotations());
    row->SetFontAttributes(&Font());
    row->SetMarker(&Markers());
    row->SetTraceType(type);
    row->SetXType(xType);
    // The pointer is taken before the move, which empties row but leaves the trace at its address.
    m_RowPointers.push_back(row.get());
    m_Rows.push_back(std::move(row));
  }

  m_Graph.SetIndexToData(&m_IndexToTime);
  // The array is handed over only after the last push_back, since growth could move it.
  m_Graph.SetTrace(m_nRows > 0 ? m_RowPointers.data() : nullptr, m_nRows);
  m_Graph.SetXRange(m_Settings.rangeLow, m_Settings.rangeHigh, 0.0, 0.0);
}

// Reaches only the rows present now; rows made by a later SetTraces need a new call.
void CchroMapReport::SetTracesFixScale(double base) {
  for (auto& row : m_Rows) row->LockBase(base);
}

void CchroMapReport::ResetTracesFixScale() {
  for (auto& row : m_Rows) row->UnlockBase();
}

void CchroMapReport::SetTraceBaseModes() {
  const int value = m_MapSettings.normValue;
  Ctrace::BaseMode mode = Ctrace::DisplayedWindow;
  switch (m_MapSettings.normalisation) {
    case NormSubsection:
      m_Split.SetNormalizeSame(0);
      m_Settings.scaledSame = 1;
      break;
    case NormTimeRange:
      m_Split.SetNormalizeSame(1);
      m_Settings.scaledSame = value;
      break;
    case NormAllTimes:
      m_Split.SetNormalizeSame(1);
      m_Settings.scaledSame = value;
      mode = Ctrace::WholeTrace;
      break;
    // An unknown value leaves the split and scaledSame as they were, yet DisplayedWindow is still
    // set below.
    default:
      break;
  }
  m_Settings.baseMode = mode;
  for (auto& row : m_Rows) row->SetBaseMode(mode);
}
