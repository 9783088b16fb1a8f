/*
 * Creates a raster device context and reads its pixels back through the device behind the handle.
 */
#include "platform/afx/CRasterDC.h"

#include "platform/win32/gdi/Device.h"

IMPLEMENT_DYNAMIC(CRasterDC, CDC)

BOOL CRasterDC::Create(int width, int height) {
  // A context already attached is kept; a second Create fails instead of replacing it.
  if (m_hDC) return FALSE;
  HDC hdc = gdi::CreateRasterDC(width, height);
  return hdc ? Attach(hdc) : FALSE;
}

BOOL CRasterDC::SavePng(const std::string& path) const { return gdi::SavePng(m_hDC, path) ? TRUE : FALSE; }

uint32_t CRasterDC::PixelAt(int x, int y) const {
  const gdi::Device* d = gdi::Device::FromHandle(m_hDC);
  const gdi::BitmapData* p = d ? d->Pixels() : nullptr;
  // The top byte is set, so this answer differs from every 0x00RRGGBB colour.
  if (!p || x < 0 || y < 0 || x >= p->width || y >= p->height) return 0xFFFFFFFFu;
  return p->Row(y)[x];
}

const std::vector<uint32_t>& CRasterDC::Pixels() const {
  // Static, so the returned reference stays valid when there is no pixel buffer.
  static const std::vector<uint32_t> kNone;
  const gdi::Device* d = gdi::Device::FromHandle(m_hDC);
  return d && d->Pixels() ? d->Pixels()->pixels : kNone;
}
