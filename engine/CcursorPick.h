// CcursorPick: the rubber-band selection cursor.  Its selection styles are
// also the ways a cursor input looks a region up by value.
#pragma once

class CcursorPick {
public:
  enum Style {
    AUTOMATIC = 1,          // chosen from the region's axes
    X_RANGE = 2,            // a span of x
    Y_RANGE = 3,            // a span of y
    SKEWED_Y_RANGE = 4,     // a span of y on skewed traces
    BOX = 5,                // a rectangle
    PEAK_PICK = 6,          // one peak
    REGION_OUTLINE = 7,     // the outline of a region
    PEAK_TO_PEAK = 8,       // from one peak to another
    X_VALUE = 9,            // one x value
    Y_VALUE = 10,           // one y value
    CONSTANT_DIFFERENCE = 11,  // x - y constant (ion maps)
  };
};
