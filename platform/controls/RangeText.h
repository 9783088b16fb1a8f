// The text form of a range list as the range edit control shows and reads it:
// pairs joined by ", ", each pair its low and high end joined by a hyphen
// ("100.00-200.00, 300.00-300.00"), an open end written "*".
#pragma once

#include <vector>

#include "platform/afx/CString.h"

namespace RangeText {

// One range; an open end follows the data (the file) and is written "*".
struct Pair {
  double low = 0.0;
  double high = 0.0;
  int lowOpen = 0;
  int highOpen = 0;
  bool operator==(const Pair&) const = default;
};

// How a range edit reads its text.  The switches are those the range edit is
// initialised with, in order.
struct Options {
  double minimum = 0.0;
  double maximum = 0.0;
  int decimals = 2;
  int mostRanges = 1;
  bool singleValue = true;    // a lone value means the pair value-value
  bool swapReversed = false;  // a pair given high-low is put in order (else refused)
  bool openEnds = false;      // an end may be "*" (open: follows the data)
  bool checkLimits = true;    // values must lie within minimum .. maximum
  bool allowEmpty = true;     // an empty text is an empty list
  bool sortPairs = false;     // the pairs are sorted by their low end
};

// Why a text was refused.
enum class Fault {
  None,
  NotARange,     // not numbers in the form low-high
  Reversed,      // a low end above its high end
  OutOfLimits,   // a value outside the limits
  TooMany,       // more pairs than allowed
  Empty,         // no pair where one is required
};

struct ParseResult {
  Fault fault = Fault::None;
  std::vector<Pair> pairs;
};

// The text of a list: each end with the options' decimals, open ends "*".
CString Format(const std::vector<Pair>& pairs, const Options& options);

// Reads a text.  A typed value less than half a unit of the last shown
// decimal outside a limit is taken as the limit, so that limits shown rounded
// read back; an open end takes the limit of its side.
ParseResult Parse(const CString& text, const Options& options);

}  // namespace RangeText
