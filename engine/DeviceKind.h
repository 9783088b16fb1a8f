// What kind of device a drawing goes to: screens show highlights and
// screen-only decorations, printers and metafiles do not.
#pragma once

class CDC;

// Non-zero when dc prints or records a metafile.
bool IsPrintOrMetafile(CDC* dc);
