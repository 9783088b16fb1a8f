// CRunHeaderReport: the sample information of a raw file (sample name,
// comment lines, user texts, methods, vial and amounts) as a two-column
// table of labels and values, built from copies of the file's records.
#pragma once

#include "engine/ClistReport.h"
#include "platform/rawfile/CRawfileInfo.h"
#include "platform/rawfile/CSeqRow.h"
#include "platform/rawfile/RunHeader.h"

class CRunHeaderReport : public ClistReport {
  DECLARE_SERIAL(CRunHeaderReport)

public:
  CRunHeaderReport();
  // The font and tile of the source; an empty table and heading, zero
  // copies.
  CRunHeaderReport(const CRunHeaderReport& source);

  // The table from the copies of the sequence row and file information.
  void Create();
  // One 50-character row "No sample information present.".
  void ReportClear();
  // An empty heading.
  void HeadingClear();
  // Fills the heading; the display does it.
  virtual void Heading() {}

  // The report part shared by the text reports.
  void Serialize(CArchive& ar) override;

protected:
  // Comment rows: the comment's lines, the first labelled "Comments:".
  void AddCommentRows(CtextReport& table) const;

  runheader m_RunHeader{};  // all zeros until the first reading
  CSeqRow m_SeqRow;
  CRawfileInfo m_FileInfo;
};
