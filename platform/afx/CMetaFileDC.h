// CMetaFileDC: a recording device context.  Every call is kept as a typed
// record (gdi::Record) that tests read and that plays back onto any context.
// Create() makes one without an attribute context; CreateEnhanced with a
// reference context measures text on that context.
#pragma once

#include <vector>

#include "platform/afx/CDC.h"
#include "platform/win32/gdi/Record.h"

class CMetaFileDC : public CDC {
  DECLARE_DYNAMIC(CMetaFileDC)

public:
  CMetaFileDC() = default;
  // Deletes a recording that was never closed.
  ~CMetaFileDC() override;

  BOOL Create(LPCTSTR fileName = nullptr);
  // bounds in HIMETRIC units (may be null); the attribute context becomes
  // the reference's.
  BOOL CreateEnhanced(CDC* reference, LPCTSTR fileName, LPCRECT bounds, LPCTSTR description);
  // Ends the recording; the caller owns the handle (DeleteMetaFile).
  HMETAFILE Close();
  HENHMETAFILE CloseEnhanced();

  // The records so far, in call order.
  const std::vector<gdi::Record>& Records() const;
};
