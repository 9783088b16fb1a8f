// The raw-file library's peak-selection options object: which detected
// peaks are reported (count limit, area threshold, signal to noise), as the
// record the detectors read.  The peak-detection dialogs carry one for the
// advanced dialog and the saved defaults.
#pragma once

#include "platform/analysis/Options.h"

class COptions {
public:
  COptions() = default;
  explicit COptions(const _options& options) : m_Options(options) {}

  const _options& GetOptions() const { return m_Options; }
  void SetOptions(const _options& options) { m_Options = options; }

  _options m_Options;  // all zero in a new object: every peak is kept
};
