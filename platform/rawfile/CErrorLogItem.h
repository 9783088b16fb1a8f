// One entry of a raw file's error log: an error the instrument reported
// during acquisition, with the retention time at which it occurred.
#pragma once

#include "platform/afx/CString.h"

class CErrorLogItem {
public:
  CErrorLogItem() = default;
  CErrorLogItem(float time, CString text) : m_time(time), m_text(std::move(text)) {}

  // Retention time of the error, minutes.
  float Time() const { return m_time; }
  const CString& ErrorText() const { return m_text; }

private:
  float m_time = 0.0f;
  CString m_text;
};
