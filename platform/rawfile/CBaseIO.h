// Base of the library's file objects: the path a file was opened with and
// whether opening it failed (with the reason).
#pragma once

#include "platform/afx/CString.h"

class CBaseIO {
public:
  virtual ~CBaseIO() = default;

  // Non-zero when the file could not be opened; the caller deletes the object.
  int IsError() const { return m_error ? 1 : 0; }
  const CString& FileName() const { return m_fileName; }
  // Why opening failed, or the latest read failure ("" when none).
  const CString& GetErrorText() const { return m_errorText; }

protected:
  explicit CBaseIO(const wchar_t* path) : m_fileName(path) {}
  void SetOpenError(const CString& reason) {
    m_error = true;
    m_errorText = reason;
  }
  void SetErrorText(const CString& reason) const { m_errorText = reason; }

private:
  CString m_fileName;
  bool m_error = false;
  mutable CString m_errorText;
};
