/*
 * Copies a page's centroiding values into a modal chooser and writes them back only on OK.
 */
#include "dialogs/ChooseCentroiding.h"

#include "dialogs/CspecLabelCentAlgol.h"

void ChooseCentroiding(CWnd* parent, const CentroidingValues& values) {
  Cspec_label_cent_algol chooser(parent);
  chooser.m_nAlgorithm = values.algorithm;
  chooser.m_dMergeWidth = values.mergeWidth;
  chooser.m_dResolutionHeight = values.resolutionHeight;
  chooser.m_bNoiseFilter = values.noiseFilter;
  chooser.m_nPoints = values.points;
  chooser.m_nRepeats = values.repeats;
  if (chooser.DoModal() != IDOK) return;
  // The struct is const but its members are references, so these assignments change the page's own
  // variables.
  values.algorithm = chooser.m_nAlgorithm;
  values.mergeWidth = chooser.m_dMergeWidth;
  values.resolutionHeight = chooser.m_dResolutionHeight;
  values.noiseFilter = chooser.m_bNoiseFilter;
  values.points = chooser.m_nPoints;
  values.repeats = chooser.m_nRepeats;
}
