/*
 * Runs a drawing callback on a raster, a metafile recording or a PDF print job, and saves the
 * result. The cause of a failure travels in the last-error code: each writer presets it before a
 * step that may fail, and Fail turns what it then holds into text. Nothing that changes the code
 * may come between a failed step and Fail.
 */
#include "host/PageOutput.h"

#include <cctype>

#include "platform/afx/CMetaFileDC.h"
#include "platform/afx/CRasterDC.h"
#include "platform/win32/WinError.h"

namespace {

constexpr double kMarginMillimetres = 10.0;

// Why the last write failed, from the error code the writer left.
std::string CauseOfLastError() {
  switch (GetLastError()) {
    case ERROR_PATH_NOT_FOUND: return "its folder does not exist";
    case ERROR_ACCESS_DENIED: return "permission denied";
    case ERROR_DISK_FULL: return "no room left on the device";
    case ERROR_FILE_TOO_LARGE: return "the file would exceed the file-size limit";
    case ERROR_FILENAME_EXCED_RANGE: return "the name is too long";
    case ERROR_NOT_ENOUGH_MEMORY: return "not enough memory";
    // Also taken when a step fails without leaving a code, because the writers preset
    // ERROR_SUCCESS before saving.
    default: return "the file could not be written";
  }
}

bool Fail(std::string& error) {
  error = CauseOfLastError();
  return false;
}

std::string Lower(std::string text) {
  // The cast matters: std::tolower is undefined for a negative char other than EOF.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

DEVMODE DefaultPrinterPage() {
  DEVMODE page{};
  page.dmSize = sizeof page;
  page.dmFields = DM_PAPERSIZE | DM_ORIENTATION;
  page.dmPaperSize = DMPAPER_A4;
  page.dmOrientation = DMORIENT_LANDSCAPE;
  return page;
}

bool PrinterPageByName(const std::string& name, DEVMODE& page) {
  static const struct {
    const char* name;
    short code;
  } papers[] = {{"a3", DMPAPER_A3}, {"a4", DMPAPER_A4}, {"a5", DMPAPER_A5}, {"letter", DMPAPER_LETTER},
                {"legal", DMPAPER_LEGAL}};
  std::string paper = Lower(name);
  short orientation = DMORIENT_LANDSCAPE;
  const std::string portrait = "-portrait";
  // The strict size test refuses a bare "-portrait". "A4-Portrait" is lowered, loses its last 9 of
  // 11 characters and is looked up as "a4".
  if (paper.size() > portrait.size() && paper.compare(paper.size() - portrait.size(), portrait.size(), portrait) == 0) {
    paper.resize(paper.size() - portrait.size());
    orientation = DMORIENT_PORTRAIT;
  }
  for (const auto& p : papers) {
    if (paper != p.name) continue;
    // Starts from the default page so that dmSize and dmFields are set too. For an unknown name
    // the caller's page is left untouched.
    page = DefaultPrinterPage();
    page.dmPaperSize = p.code;
    page.dmOrientation = orientation;
    return true;
  }
  return false;
}

RECT PrintableArea(CDC& dc) {
  // At 600 dpi, 10 / 25.4 * 600 is 236.2, cut to 236. Right and bottom are the last usable pixel:
  // a width of 7000 gives 7000 - 1 - 236 = 6763.
  const int marginX = static_cast<int>(kMarginMillimetres / 25.4 * dc.GetDeviceCaps(LOGPIXELSX));
  const int marginY = static_cast<int>(kMarginMillimetres / 25.4 * dc.GetDeviceCaps(LOGPIXELSY));
  return RECT{marginX, marginY, dc.GetDeviceCaps(HORZRES) - 1 - marginX, dc.GetDeviceCaps(VERTRES) - 1 - marginY};
}

bool WritePng(const std::string& path, int width, int height, const PageDrawing& draw, std::string& error) {
  CRasterDC dc(width, height);
  draw(dc, RECT{0, 0, width - 1, height - 1});
  // Cleared after drawing, so a code left by the callback is not reported as the cause of a failed
  // save.
  SetLastError(ERROR_SUCCESS);
  return dc.SavePng(path) || Fail(error);
}

bool WriteSvg(const std::string& path, int width, int height, const PageDrawing& draw, std::string& error) {
  CRasterDC reference(width, height);
  CMetaFileDC mf;
  // Preset so that a creation failure that sets no code of its own is reported as lack of memory.
  SetLastError(ERROR_NOT_ENOUGH_MEMORY);
  if (!mf.CreateEnhanced(&reference, nullptr, nullptr, nullptr)) return Fail(error);
  draw(mf, RECT{0, 0, width - 1, height - 1});
  HENHMETAFILE recording = mf.CloseEnhanced();
  SetLastError(ERROR_SUCCESS);
  const bool ok = gdi::SaveSvg(reinterpret_cast<HMETAFILE>(recording), width, height, path);
  // Kept across DeleteEnhMetaFile, which may change the code, and put back for Fail.
  const DWORD cause = GetLastError();
  DeleteEnhMetaFile(recording);
  SetLastError(cause);
  return ok || Fail(error);
}

bool WritePdf(const std::string& path, const DEVMODE& page, const PageDrawing& draw, std::string& error) {
  CDC dc;
  SetLastError(ERROR_NOT_ENOUGH_MEMORY);
  if (!dc.CreateDC(L"WINSPOOL", L"PDF", nullptr, &page)) return Fail(error);
  // A named variable because info holds only a pointer into it.
  const std::wstring output = Utf8ToWide(path);
  const DOCINFO info{sizeof(DOCINFO), L"kstrl", output.c_str(), nullptr, 0};
  SetLastError(ERROR_SUCCESS);
  if (dc.StartDoc(&info) <= 0 || dc.StartPage() <= 0) return Fail(error);
  // Laid out in the page's own device units, as a host prints.
  draw(dc, PrintableArea(dc));
  // EndDoc is called only once EndPage has succeeded, and both must succeed for the write to
  // count.
  return (dc.EndPage() > 0 && dc.EndDoc() > 0) || Fail(error);
}
