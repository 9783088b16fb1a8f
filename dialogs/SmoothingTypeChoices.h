// The smoothing-type box of the processing pages and range dialogs: the
// smoothers' names in their type order (boxcar, Gaussian), one is chosen.
#pragma once

class CComboBox;

void FillSmoothingTypes(CComboBox& box, int selection);
