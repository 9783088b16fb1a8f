// The class record of CdrawnRect that the stored drawables (amplified ranges,
// label lists) put before their rectangle: always written, read back only
// when the object's own stored schema is 1 or more (an archive without a
// schema for the object counts as 0).
#pragma once

class CArchive;

void SerializeDrawnRectRecord(CArchive& ar);
