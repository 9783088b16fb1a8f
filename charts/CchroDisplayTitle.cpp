// CchroDisplay's texts about its traces: the title beside each plot (what it
// shows, the detector, the detection algorithm and the file) and the items
// that describe a slot to the host.
#include "charts/CchroDisplay.h"
#include "engine/CInfoString.h"
#include "engine/CMarker.h"
#include "platform/rawfile/CRawChro.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/CVirtualData.h"
#include "platform/rawfile/TraceTypes.h"
#include "platform/utility/FileNames.h"

namespace {

constexpr int kLastChannelType = 46;
// Limits only the bare name in GetTraceDescription; the full file name is not cut.
constexpr int kMaxNameLength = 256;

// The file name without its folders and without its extension (the text
// after the last "." when at least one character follows it).
CString BareFileName(const CString& path) {
  CString name;
  GetFileName(path, name);
  const int dot = name.ReverseFind(L'.');
  // "run.a.raw" becomes "run.a", while "run." keeps its dot.
  if (dot >= 0 && dot + 1 < name.GetLength()) name = name.Left(dot);
  return name;
}

}  // namespace

// Does not check i, so callers must pass a valid slot. The detector number appears only from 2 on.
CString CchroDisplay::DeviceWord(int i) const {
  const CchroData& trace = *m_Traces[i];
  CString word = L"  " + TranslateDeviceTypeToString(trace.DetectorType());
  if (trace.DetectorIndex() > 1) {
    CString number;
    number.Format(L" %d", trace.DetectorIndex());
    word += number;
  }
  return word;
}

// The leading space belongs to the result, so a title without a raw file gets no trailing blank.
CString CchroDisplay::FilePart(int i) {
  const CRawfile* file = Slot(i).Rawfile();
  if (file == nullptr) return CString();
  return L" " + (IsShowPathName() ? file->FileName() : BareFileName(file->FileName()));
}

// Returns an empty string for a null chromatogram, one without readings or an invalid slot; these
// tests must come before Slot(i) is used.
CString CchroDisplay::GenerateTitleString(const CRawChro* chro, int i, int) {
  if (chro == nullptr || chro->GetNumReadings() == 0 || !ValidSlot(i)) return CString();
  CchroData& trace = Slot(i);
  CString title;
  const CVirtualData* stream = trace.GetVirtualData();
  const int labels = stream ? stream->GetInstID().NumChannelLabels() : 0;
  // Without a stream, k is -1 and labels is 0, so the channel branch, which dereferences stream,
  // is not entered and the base class's title is used.
  const int k = stream ? TranslateTraceEnumToCBIndex(chro->GetTraceType(), trace.DetectorType(), kLastChannelType) : -1;
  if (k >= 0 && k < labels) {
    title = stream->GetInstID().ChannelLabel(k);
    const int op = chro->GetOperator();
    const int k2 = TranslateTraceEnumToCBIndex(chro->GetTraceType2(), trace.DetectorType(), kLastChannelType);
    if ((op == CHRO_OPERATOR_PLUS || op == CHRO_OPERATOR_MINUS) && k2 >= 0 && k2 < labels)
      title += (op == CHRO_OPERATOR_PLUS ? L" + " : L" - ") + stream->GetInstID().ChannelLabel(k2);
  } else {
    // The qualified name selects the base version; a plain call would enter this method again.
    title = CchroReport::GenerateTitleString(chro, i, trace.MassPrecision());
  }
  title += DeviceWord(i);

  const CGenericPeakData* peaks = trace.GetGenericPeakData();
  // The algorithm is named when only List2 holds peaks, or when the first marker spans a range,
  // its two x values being different. A negative algorithm number adds nothing.
  const bool foundOnly = peaks && !peaks->List2().IsEmpty() && peaks->List1().IsEmpty();
  const CMarker* marker = m_Markers.GetFirst();
  const bool rangeMarker = marker && marker->x1 != marker->x2;
  if ((foundOnly || rangeMarker) && trace.PeakDetectionAlgorithm() >= 0)
    title += L"  " + PeakDetectionString(trace.PeakDetectionAlgorithm());
  return title + FilePart(i);
}

// The items keep fixed positions: a missing file gives two blanks and a scale that is not fixed
// gives an empty item. Only the sixth, the mass ranges, is left out when there is no chromatogram.
// For an invalid slot info is left reset and 0 is returned.
int CchroDisplay::GetTraceDescription(int i, CInfoString& info) {
  info.ResetString();
  if (!ValidSlot(i)) return 0;
  CchroData& trace = Slot(i);
  const CRawfile* file = trace.Rawfile();
  info.AddItem(file ? BareFileName(file->FileName()).Left(kMaxNameLength).GetString() : L" ");
  info.AddItem(file ? file->FileName().GetString() : L" ");
  info.AddItem(trace.GetFilterString());
  CString value;
  // value is still empty here, and that is what gets added when the scale is not fixed.
  if (m_Block.FixScale()) value.Format(L"%.1lf", trace.GetScaleVal());
  info.AddItem(value);
  value.Format(L"%.1lf", static_cast<double>(trace.GetTraceDelay()));
  info.AddItem(value);
  if (const CRawChro* chro = trace.GetRawChro()) info.AddItem(RangeString(m_MZMSlabel, chro->MassRanges(), 1));
  return 1;
}
