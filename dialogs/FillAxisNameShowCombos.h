// Fills the "Show name:" combo boxes of the axis pages (chromatogram,
// spectrum, map) with "Never", "On Print" and "Always", in the order of
// CgraphReport::Named, and selects each box's value.
#pragma once

class CComboBox;

// values[i] is the CgraphReport::Named selected in combos[i]; a value
// outside the three leaves that box without a selection.
void FillAxisNameShowCombos(CComboBox* const* combos, const int* values, int count);
