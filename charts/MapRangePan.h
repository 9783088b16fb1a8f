// The pans of the map displays: a range moved by a tenth of its width, up to
// a limit it may reach but not pass.
#pragma once

// Moves low .. high up by a tenth of its width, or by less so that high
// stops on `limit`; 1 when it moved, 0 when it already stood there.
int PanRangeUp(double& low, double& high, double limit);
// The same downwards, low stopping on `limit`.
int PanRangeDown(double& low, double& high, double limit);
