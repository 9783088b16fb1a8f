/*
 * Shows a raw file's sample information as a table under a two-line heading. Attaching a file only
 * clears the built flag; the next Draw copies the records with Update, lays out the table with the
 * base class's Create and then fills the heading. That order matters, since the last two steps
 * read the copies. Later drawings reuse the result until the flag is cleared again.
 */
#include "lists/CRunHeaderDisplay.h"

#include "lists/TextDisplayStrings.h"
#include "lists/TextHeadings.h"
#include "lists/TextReportStore.h"
#include "platform/rawfile/CRawfile.h"

IMPLEMENT_SERIAL(CRunHeaderDisplay, CRunHeaderReport, VERSIONABLE_SCHEMA | 1)

namespace {

// The name of a sequence row's sample type.
CString SampleTypeName(int type) {
  // The range is checked before the arithmetic, because the text ids of the names follow one
  // another in the order of the sample types.
  if (type < SAMPLE_UNKNOWN || type > SAMPLE_PROGRAM) return textheadings::LoadText(textids::kInvalidSampleType);
  return textheadings::LoadText(textids::kFirstSampleType + static_cast<UINT>(type));
}

// QC and the standards carry a level.
bool HasLevel(int type) { return type >= SAMPLE_QC && type <= SAMPLE_STD_BRACKET_END; }

}  // namespace

CRunHeaderDisplay::CRunHeaderDisplay() : TextDisplay(this) { BaseTextReport()->FixedWidthColumns(0); }

CRunHeaderDisplay::CRunHeaderDisplay(const CRunHeaderDisplay& source)
    : CRunHeaderReport(source), TextDisplay(this) {
  BaseTextReport()->FixedWidthColumns(0);
  SetDataFile(source.m_pRawfile);
}

void CRunHeaderDisplay::SetDataFile(CRawfile* file) {
  m_pRawfile = file;
  DeletePeaks();
}

// Without a file the flag stays 0 and the earlier copies are left as they were.
void CRunHeaderDisplay::Update() {
  m_bReportBuilt = 0;
  if (m_pRawfile == nullptr) return;
  m_RunHeader = m_pRawfile->GetRunHeader();
  m_SeqRow = m_pRawfile->GetSeqRow();
  m_FileInfo = m_pRawfile->GetRawfileInfo();
  m_bReportBuilt = 1;
}

void CRunHeaderDisplay::Heading() {
  using namespace textheadings;
  CtextBlock& block = m_Heading;
  block.SetSize(50.0, 2.0);
  block.Add(FileTitle(m_pRawfile), 0.0, 0.0, kValueColour, false);
  const seqrowinfo& info = m_SeqRow.RowInfo();
  block.Add(LoadText(textids::kType), 0.0, 1.0, kLabelColour, false);
  block.Append(SampleTypeName(info.sampleType), kValueGap, kValueColour, false);
  if (HasLevel(info.sampleType)) {
    block.Append(LoadText(textids::kLevel), kLabelGap, kLabelColour, false);
    block.Append(m_SeqRow.Level(), kValueGap, kValueColour, false);
  }
  block.Append(LoadText(textids::kId), kLabelGap, kLabelColour, false);
  block.Append(m_SeqRow.SampleId(), kValueGap, kValueColour, false);
  block.Append(LoadText(textids::kRow), kLabelGap, kLabelColour, false);
  CString row;
  row.Format(L"%d", info.rowNumber);
  block.Append(row, kValueGap, kValueColour, false);
}

void CRunHeaderDisplay::Draw(CDC* dc) {
  if (m_bReportBuilt == 0 && m_pRawfile != nullptr) {
    Update();
    Create();
    Heading();
  }
  DrawReport(dc);
}

// The times become scan positions, but SetScanRange ignores them here, so with a file the answer
// is 1 and nothing moves.
int CRunHeaderDisplay::SetTimeRange(double start, double end) {
  if (m_pRawfile == nullptr) return 0;
  return SetScanRange(m_pRawfile->FindScanPosition(start), m_pRawfile->FindScanPosition(end));
}

// With a file the limits come from the copied run header, so they are those of the last Update,
// and zeros before the first one.
void CRunHeaderDisplay::GetMassRange(double* low, double* high) {
  if (m_pRawfile == nullptr) return DefaultRange(low, high);
  *low = m_RunHeader.lowMass;
  *high = m_RunHeader.highMass;
}

void CRunHeaderDisplay::GetTimeLimits(double* start, double* end) {
  if (m_pRawfile == nullptr) return DefaultRange(start, end);
  *start = m_RunHeader.startTime;
  *end = m_RunHeader.endTime;
}

void CRunHeaderDisplay::Serialize(CArchive& ar) {
  const UINT schema = textstore::DisplaySchema(ar, RUNTIME_CLASS(CRunHeaderDisplay));
  textstore::SerializeReportClass(ar, RUNTIME_CLASS(CRunHeaderReport), schema);
  CRunHeaderReport::Serialize(ar);
  // The loaded state holds no current table, so the next Draw reads the file again.
  if (ar.IsLoading()) DeletePeaks();
}
