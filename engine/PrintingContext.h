// Whether a device context counts as printing: a printer or a metafile.
// Drawings on such a context leave out what only the screen shows (cell
// frames, pin buttons, scroll bars, frames around scrolled text) and use no
// screen margins.
#pragma once

class CDC;

bool IsPrintingContext(CDC* dc);
