// Lengths measured in device pixels given in the logical units of a device
// context (the same under MM_TEXT; through DPtoLP under other mapping modes).
#pragma once

class CDC;

// A length of `pixels` along y, in logical units (never negative).
int LogicalLengthY(CDC* dc, int pixels);
