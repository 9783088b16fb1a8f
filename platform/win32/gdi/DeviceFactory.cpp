/*
 * Makes and destroys the devices behind the handles, and carries recordings between devices,
 * metafile handles and files. Raster, printer and recording devices are built with their
 * capabilities and handed to a table that owns them until DeleteDC; the handle is the device's
 * address. Closing a recording moves the metafile out of its device and then deletes the device,
 * so the context handle ends there. Playback looks both handles up and leaves the drawing to the
 * device. SaveSvg draws on a local device that never enters the table.
 */
#include <cmath>
#include <memory>
#include <unordered_map>
#include <utility>

#include "platform/afx/CString.h"
#include "platform/win32/gdi/CairoBackend.h"
#include "platform/win32/gdi/Device.h"
#include "platform/win32/gdi/RasterBackend.h"
#include "platform/win32/gdidc.h"

namespace gdi {
namespace {

// Device contexts belong to their handles until DeleteDC.
std::unordered_map<Device*, std::unique_ptr<Device>>& Devices() {
  // Built on first use, so it exists even if a device is created while other static objects are
  // still being set up.
  static std::unordered_map<Device*, std::unique_ptr<Device>> devices;
  return devices;
}

HDC Adopt(std::unique_ptr<Device> device) {
  // The pointer is read before the move, which leaves the unique_ptr empty.
  Device* raw = device.get();
  Devices()[raw] = std::move(device);
  return raw->Handle();
}

HDC CreateRaster(Device::Kind kind, int width, int height) {
  auto pixels = std::make_shared<BitmapData>(width, height);
  auto raster = std::make_unique<RasterBackend>(pixels);
  // The device owns the back end; this plain pointer to the same object lets the device reach its
  // raster-only side. It has to be taken before the move.
  RasterBackend* backend = raster.get();
  DeviceCaps caps{DT_RASDISPLAY, pixels->width, pixels->height, kScreenDpi, kScreenDpi, 32};
  auto device = std::make_unique<Device>(kind, caps, std::move(raster));
  device->SetRaster(backend);
  return Adopt(std::move(device));
}

HDC CreateRecording(Device* reference, const RECT* bounds) {
  DeviceCaps caps{DT_METAFILE, kScreenWidth, kScreenHeight, kScreenDpi, kScreenDpi, 32};
  // Without bounds the recording keeps an empty box and reports the screen's size.
  RECT pixels{0, 0, 0, 0};
  if (bounds) {
    // HIMETRIC to pixels at 96 dpi.
    auto px = [](LONG himetric) {
      // Widened to 64 bits so that the product cannot overflow. One inch, HIMETRIC_INCH units,
      // gives 96 pixels; fractions are cut towards zero.
      return static_cast<LONG>((static_cast<int64_t>(himetric) * kScreenDpi) / HIMETRIC_INCH);
    };
    pixels = RECT{px(bounds->left), px(bounds->top), px(bounds->right), px(bounds->bottom)};
    caps.width = pixels.right - pixels.left;
    caps.height = pixels.bottom - pixels.top;
  }
  auto device = std::make_unique<Device>(Device::Kind::Metafile, caps, nullptr);
  // The reference is borrowed, not owned, so it must live as long as text is measured on the
  // recording.
  device->SetReference(reference);
  device->Recording()->SetBounds(pixels);
  return Adopt(std::move(device));
}

HMETAFILE CloseRecording(HDC hdc) {
  Device* d = Device::FromHandle(hdc);
  if (!d || !d->IsMetafile()) return nullptr;
  // The recording must be taken out before DeleteDC, which destroys the device. A handle that is
  // not a metafile's gives null and stays alive.
  HMETAFILE h = Metafile::Adopt(d->TakeRecording());
  DeleteDC(hdc);
  return h;
}

// The page of a printer in device units: A4 portrait unless the settings
// name another paper or the landscape orientation.
void PrinterPage(const void* initData, int& width, int& height) {
  width = kPrinterWidth;
  height = kPrinterHeight;
  const auto* mode = static_cast<const DEVMODE*>(initData);
  if (mode == nullptr) return;
  int paperWidth = 2100, paperLength = 2970;  // tenths of a millimetre
  // A field of the settings counts only if its bit is set in dmFields. Paper sizes not listed here
  // keep A4.
  if (mode->dmFields & DM_PAPERSIZE) {
    switch (mode->dmPaperSize) {
      case DMPAPER_LETTER:
        paperWidth = 2159, paperLength = 2794;
        break;
      case DMPAPER_LEGAL:
        paperWidth = 2159, paperLength = 3556;
        break;
      case DMPAPER_A3:
        paperWidth = 2970, paperLength = 4200;
        break;
      case DMPAPER_A5:
        paperWidth = 1480, paperLength = 2100;
        break;
      default:
        break;
    }
  }
  // An explicit width or length wins over the named paper, each on its own.
  if ((mode->dmFields & DM_PAPERWIDTH) && mode->dmPaperWidth > 0) paperWidth = mode->dmPaperWidth;
  if ((mode->dmFields & DM_PAPERLENGTH) && mode->dmPaperLength > 0) paperLength = mode->dmPaperLength;
  // An inch has 254 tenths of a millimetre, so a length of 2540 becomes ten times the printer's
  // dpi.
  width = static_cast<int>(std::lround(paperWidth * kPrinterDpi / 254.0));
  height = static_cast<int>(std::lround(paperLength * kPrinterDpi / 254.0));
  // Sizes are given for portrait, so the swap has to come after they are settled.
  if ((mode->dmFields & DM_ORIENTATION) && mode->dmOrientation == DMORIENT_LANDSCAPE) std::swap(width, height);
}

}  // namespace

HDC CreateRasterDC(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  return CreateRaster(Device::Kind::Display, width, height);
}

// Fails for a device that keeps no pixels, such as a metafile.
bool SavePng(HDC hdc, const std::string& path) {
  const Device* d = Device::FromHandle(hdc);
  const BitmapData* pixels = d ? d->Pixels() : nullptr;
  return pixels && WritePng(*pixels, path);
}

bool CutsPolylineToColumnRuns(HDC hdc) {
  const Device* d = Device::FromHandle(hdc);
  return d && d->CutsPolylineToColumnRuns();
}

bool SaveSvg(HMETAFILE metafile, int width, int height, const std::string& path) {
  const Metafile* m = Metafile::FromHandle(metafile);
  if (!m || width <= 0 || height <= 0) return false;
  auto svg = CairoBackend::CreateSvg(path, width, height);
  if (!svg) return false;
  Device device(Device::Kind::Display, DeviceCaps{DT_RASDISPLAY, width, height, kScreenDpi, kScreenDpi, 32},
                std::move(svg));
  device.Play(*m);
  // The document is finished only after playback, and its result decides whether the save
  // succeeded.
  return device.GetBackend()->EndDoc();
}

}  // namespace gdi

using gdi::Device;

// The context starts with a bitmap of a single pixel, so a useful one must be selected before
// drawing.
HDC CreateCompatibleDC(HDC /*hdc*/) { return gdi::CreateRaster(Device::Kind::Memory, 1, 1); }

// The name DISPLAY, in any case, gives a screen-sized raster. Any other driver, null included,
// gives a printer that writes PDF.
HDC CreateDC(LPCWSTR driver, LPCWSTR /*device*/, LPCWSTR output, const void* initData) {
  if (driver && CString(driver).CompareNoCase(L"DISPLAY") == 0)
    return gdi::CreateRaster(Device::Kind::Display, kScreenWidth, kScreenHeight);
  int width = 0, height = 0;
  gdi::PrinterPage(initData, width, height);
  auto backend = gdi::CairoBackend::CreatePdf(width, height, kPrinterDpi);
  if (output) backend->SetDefaultOutput(WideToUtf8(output));
  gdi::DeviceCaps caps{DT_RASPRINTER, width, height, kPrinterDpi, kPrinterDpi, 32};
  return gdi::Adopt(std::make_unique<Device>(Device::Kind::Printer, caps, std::move(backend)));
}

BOOL DeleteDC(HDC hdc) {
  Device* d = Device::FromHandle(hdc);
  if (!d) return FALSE;
  // A printer's document still open at this point is aborted before the device goes away.
  if (d->GetKind() == Device::Kind::Printer) d->AbortDoc();
  return gdi::Devices().erase(d) ? TRUE : FALSE;
}

// Having no reference device, this recording cannot measure text: extents are 0.
HDC CreateMetaFile(LPCWSTR /*file*/) { return gdi::CreateRecording(nullptr, nullptr); }

HDC CreateEnhMetaFile(HDC reference, LPCWSTR /*file*/, const RECT* bounds, LPCWSTR /*description*/) {
  return gdi::CreateRecording(Device::FromHandle(reference), bounds);
}

HMETAFILE CloseMetaFile(HDC hdc) { return gdi::CloseRecording(hdc); }

HENHMETAFILE CloseEnhMetaFile(HDC hdc) { return reinterpret_cast<HENHMETAFILE>(gdi::CloseRecording(hdc)); }

BOOL DeleteMetaFile(HMETAFILE metafile) { return gdi::Metafile::Release(metafile) ? TRUE : FALSE; }

BOOL DeleteEnhMetaFile(HENHMETAFILE metafile) { return DeleteMetaFile(reinterpret_cast<HMETAFILE>(metafile)); }

BOOL PlayMetaFile(HDC hdc, HMETAFILE metafile) {
  Device* d = Device::FromHandle(hdc);
  const gdi::Metafile* m = gdi::Metafile::FromHandle(metafile);
  if (!d || !m) return FALSE;
  d->Play(*m);
  return TRUE;
}

// The rectangle is not used: the records are drawn with their own recorded mapping, not scaled to
// fit.
BOOL PlayEnhMetaFile(HDC hdc, HENHMETAFILE metafile, const RECT* /*rect*/) {
  return PlayMetaFile(hdc, reinterpret_cast<HMETAFILE>(metafile));
}
