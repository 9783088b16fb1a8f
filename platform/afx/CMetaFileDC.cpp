/*
 * Opens a recording context, exposes its records while it runs, and turns it into a metafile
 * handle on closing. An object holds one recording at a time, so both create methods fail until
 * the current one is closed.
 */
#include "platform/afx/CMetaFileDC.h"

#include "platform/win32/gdi/Device.h"

IMPLEMENT_DYNAMIC(CMetaFileDC, CDC)

CMetaFileDC::~CMetaFileDC() {
  if (m_hDC) DeleteMetaFile(Close());
}

BOOL CMetaFileDC::Create(LPCTSTR fileName) {
  if (m_hDC) return FALSE;
  HDC hdc = ::CreateMetaFile(fileName);
  if (!hdc) return FALSE;
  Attach(hdc);
  // Set after Attach so that this value is the one that remains.
  m_hAttribDC = nullptr;
  return TRUE;
}

BOOL CMetaFileDC::CreateEnhanced(CDC* reference, LPCTSTR fileName, LPCRECT bounds, LPCTSTR description) {
  if (m_hDC) return FALSE;
  HDC referenceDC = reference ? reference->m_hAttribDC : nullptr;
  HDC hdc = ::CreateEnhMetaFile(referenceDC, fileName, bounds, description);
  if (!hdc) return FALSE;
  Attach(hdc);
  m_hAttribDC = referenceDC;
  return TRUE;
}

HMETAFILE CMetaFileDC::Close() {
  if (!m_hDC) return nullptr;
  // Detach comes first so that the destructor does not close the same recording again.
  return ::CloseMetaFile(Detach());
}

HENHMETAFILE CMetaFileDC::CloseEnhanced() {
  if (!m_hDC) return nullptr;
  return ::CloseEnhMetaFile(Detach());
}

const std::vector<gdi::Record>& CMetaFileDC::Records() const {
  static const std::vector<gdi::Record> kNone;
  gdi::Device* d = gdi::Device::FromHandle(m_hDC);
  return d && d->Recording() ? d->Recording()->Records() : kNone;
}
