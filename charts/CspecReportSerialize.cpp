// CspecReport::Serialize: the spectrum page as the layout archive holds it
// (schema 7, versionable; schemas 0 to 6 load with fixed values for what
// they do not carry).
#include <cstring>

#include "charts/CspecReport.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CArchiveException.h"

namespace {

// Stores and loads the page as a run of base class data, the raw settings block and single values,
// with no tags between them. The order of the reads must therefore match the order of the writes
// for the schema at hand, and one value too many or too few shifts everything after it. New fields
// go at the end under a higher schema, as the last test on loading shows.
constexpr UINT kSchema = 7;

// The settings block with its reserved bytes zeroed.
CspecReport::SpecSettings WithoutReserved(CspecReport::SpecSettings block) {
  // Zeroing these makes the stored bytes independent of whatever the reserved fields held, and
  // clears them on loading too.
  block.reserved4 = 0;
  block.reserved52 = 0;
  block.reserved68 = 0;
  block.reserved116 = 0;
  std::memset(block.reserved253, 0, sizeof block.reserved253);
  return block;
}

// Goes through LONG so that the archive holds 32 bits for each int member.
void Store(CArchive& ar, int value) { ar << LONG{value}; }

void Load(CArchive& ar, int& value) {
  LONG v = 0;
  ar >> v;
  value = v;
}

}  // namespace

void CspecReport::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteClass(RUNTIME_CLASS(CgraphReport));
    CgraphReport::Serialize(ar);
    const SpecSettings block = WithoutReserved(m_Spec);
    // The block is written as it lies in memory, so the size and field order of SpecSettings are
    // part of the archive format.
    ar.Write(&block, sizeof block);
    Store(ar, m_nBestFormulae);
    Store(ar, m_bShowTheoMass);
    Store(ar, m_bShowRDBE);
    Store(ar, m_bShowMassDev);
    Store(ar, m_nMassDevStyle);
    Store(ar, m_bCalcLabelsFromCentroid);
    Store(ar, m_nCentroidAlgorithm);
    ar << m_dMergeWidth << m_dResAtFractionalHeight;
    Store(ar, m_bCentNoiseFilter);
    Store(ar, m_nCentFilterPoints);
    Store(ar, m_nCentFilterRepeat);
    Store(ar, m_nDialogMassDevStyle);
    Store(ar, m_bElemCompLabelling);
    return;
  }

  // Must be asked once and kept, because MFC resets the archive's schema to -1 when it is read.
  UINT schema = ar.GetObjectSchema();
  if (schema == static_cast<UINT>(-1)) schema = 0;  // no schema read: the oldest form
  // A page of a later schema holds fields this code cannot place.
  if (schema > kSchema) AfxThrowArchiveException(CArchiveException::badSchema, ar.GetArchiveName());
  // Schema 0 has no class record ahead of the base data, so reading one would consume the data
  // itself.
  if (schema >= 1) ar.ReadClass(RUNTIME_CLASS(CgraphReport));
  CgraphReport::Serialize(ar);
  SpecSettings block;
  ar.Read(&block, sizeof block);
  m_Spec = WithoutReserved(block);
  m_Spec.offsetSize = LabelOffsetWithin(m_Spec.offsetSize, kMaxLabelOffset);
  // The block has its full size in every schema, so values an old page cannot vouch for are
  // replaced after the read.
  if (schema < 2) {
    m_Spec.centroidReference = SpecSettings().centroidReference;
    m_Spec.centroidException = SpecSettings().centroidException;
  }
  LoadCompositionAndCentroiding(ar, schema);
}

void CspecReport::LoadCompositionAndCentroiding(CArchive& ar, UINT schema) {
  if (schema < 3) {
    const SpecSettings defaults;
    m_Spec.labelBaseline = m_Spec.labelCharge = m_Spec.labelNoise = m_Spec.labelResolution = 0;
    m_nBestFormulae = 1;
    m_bShowTheoMass = m_bShowRDBE = m_bShowMassDev = m_nMassDevStyle = 0;
    m_nDialogMassDevStyle = 0;
    // Zero is a COLORREF of black for all the trace colours.
    std::memset(m_Spec.traceCentroid, 0, sizeof m_Spec.traceCentroid);
    std::memset(m_Spec.traceProfile, 0, sizeof m_Spec.traceProfile);
    m_Spec.shade0 = defaults.shade0;
    m_Spec.shade20 = defaults.shade20;
    m_Spec.shade40 = defaults.shade40;
    m_Spec.shade60 = defaults.shade60;
    m_Spec.shade80 = defaults.shade80;
    m_Spec.shade100 = defaults.shade100;
  } else {
    Load(ar, m_nBestFormulae);
    Load(ar, m_bShowTheoMass);
    Load(ar, m_bShowRDBE);
    Load(ar, m_bShowMassDev);
    Load(ar, m_nMassDevStyle);
  }

  // Schemas below 4 carry no centroiding values, so neither branch reads anything for them.
  if (schema == 4 || schema == 5) {
    Load(ar, m_bCalcLabelsFromCentroid);
    Load(ar, m_nCentroidAlgorithm);
    ar >> m_dMergeWidth;
    // Two stored values have no member here but must still be read to reach what follows.
    int dropped = 0;
    Load(ar, dropped);
    Load(ar, dropped);
  } else if (schema >= 6) {
    // Same order as the writes in Serialize, from m_bCalcLabelsFromCentroid to
    // m_nDialogMassDevStyle.
    Load(ar, m_bCalcLabelsFromCentroid);
    Load(ar, m_nCentroidAlgorithm);
    ar >> m_dMergeWidth >> m_dResAtFractionalHeight;
    Load(ar, m_bCentNoiseFilter);
    Load(ar, m_nCentFilterPoints);
    Load(ar, m_nCentFilterRepeat);
    Load(ar, m_nDialogMassDevStyle);
  }

  if (schema >= 7) Load(ar, m_bElemCompLabelling);
}
