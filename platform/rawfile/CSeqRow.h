// The sequence row a raw file was acquired from: the sample's texts (name,
// comment, five user texts, instrument and processing methods, vial, level,
// ID) and its numbers (row, sample type and amounts). A value type.
#pragma once

#include "platform/afx/CString.h"
#include "platform/rawfile/CRawfileInfo.h"
#include "platform/win32/wintypes.h"

// Kind of sample of a sequence row.
enum SampleType : int {
  SAMPLE_UNKNOWN = 0,
  SAMPLE_BLANK = 1,
  SAMPLE_QC = 2,
  SAMPLE_STD_CLEAR = 3,
  SAMPLE_STD_UPDATE = 4,
  SAMPLE_STD_BRACKET = 5,
  SAMPLE_STD_BRACKET_START = 6,
  SAMPLE_STD_BRACKET_END = 7,
  SAMPLE_PROGRAM = 8,
};

// The numbers of a sequence row.
struct seqrowinfo {
  int32_t rowNumber;       // 1-based row of the sequence; 0 outside a sequence
  int32_t sampleType;      // SampleType
  double injectionVolume;  // µl
  double sampleWeight;
  double sampleVolume;     // µl
  double istdAmount;       // amount of internal standard
  double dilutionFactor;   // above 0
};
static_assert(sizeof(seqrowinfo) == 48);

class CSeqRow {
public:
  CSeqRow() : m_info{0, SAMPLE_UNKNOWN, 0.0, 0.0, 0.0, 0.0, 1.0} {}

  const CString& SampleName() const { return m_sampleName; }
  // May hold several lines (CR LF).
  const CString& Comment() const { return m_comment; }
  // User text n (0 .. 4); empty outside.
  CString UserText(int n) const;
  const CString& InstMethod() const { return m_instMethod; }
  const CString& ProcMethod() const { return m_procMethod; }
  const CString& Vial() const { return m_vial; }
  const CString& Level() const { return m_level; }
  const CString& SampleId() const { return m_sampleId; }
  const seqrowinfo& RowInfo() const { return m_info; }

  void SetSampleName(const CString& text) { m_sampleName = text; }
  void SetComment(const CString& text) { m_comment = text; }
  void SetUserText(int n, const CString& text);
  void SetInstMethod(const CString& text) { m_instMethod = text; }
  void SetProcMethod(const CString& text) { m_procMethod = text; }
  void SetVial(const CString& text) { m_vial = text; }
  void SetLevel(const CString& text) { m_level = text; }
  void SetSampleId(const CString& text) { m_sampleId = text; }
  void SetRowInfo(const seqrowinfo& info) { m_info = info; }

private:
  CString m_sampleName;
  CString m_comment;
  CString m_userTexts[kUserTextCount];
  CString m_instMethod;
  CString m_procMethod;
  CString m_vial;
  CString m_level;
  CString m_sampleId;
  seqrowinfo m_info;
};
