// CursorInputType: the kind of data value along one axis of a cursor region.
#pragma once

enum CursorInputType {
  CURSOR_MASS = 0,       // m/z
  CURSOR_TIME = 1,       // retention time
  CURSOR_SCAN = 2,       // scan number
  CURSOR_INTENSITY = 3,  // intensity
  CURSOR_NONE = 4,       // the axis carries no value
  CURSOR_IONMAP = 5,     // the ion map's main axis
};
