#include "host/DemoRenderer.h"

#include <cstdio>

#include "platform/afx/CMetaFileDC.h"
#include "platform/afx/CRasterDC.h"

namespace {

bool Fail(const std::string& what) {
  std::fprintf(stderr, "kstrl-host: cannot write %s\n", what.c_str());
  return false;
}

bool RenderPng(const DemoPage& page, const std::string& path) {
  CRasterDC dc(page.width, page.height);
  page.draw(dc);
  return dc.SavePng(path) || Fail(path);
}

bool RenderPdf(const DemoPage& page, const std::string& path) {
  CDC dc;
  if (!dc.CreateDC(L"WINSPOOL", L"PDF", nullptr, nullptr)) return Fail(path);
  const std::wstring output = Utf8ToWide(path);
  const DOCINFO info{sizeof(DOCINFO), L"kstrl demo", output.c_str(), nullptr, 0};
  if (dc.StartDoc(&info) <= 0 || dc.StartPage() <= 0) return Fail(path);
  // The page is laid out at 96 dpi; the printer draws it at its own size.
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowExt(96, 96);
  dc.SetViewportExt(dc.GetDeviceCaps(LOGPIXELSX), dc.GetDeviceCaps(LOGPIXELSY));
  dc.SetViewportOrg(dc.GetDeviceCaps(LOGPIXELSX) / 2, dc.GetDeviceCaps(LOGPIXELSY) / 2);
  page.draw(dc);
  return (dc.EndPage() > 0 && dc.EndDoc() > 0) || Fail(path);
}

bool RenderSvg(const DemoPage& page, const std::string& path) {
  CRasterDC reference(page.width, page.height);
  CMetaFileDC mf;
  if (!mf.CreateEnhanced(&reference, nullptr, nullptr, nullptr)) return Fail(path);
  page.draw(mf);
  HENHMETAFILE recording = mf.CloseEnhanced();
  const bool ok = gdi::SaveSvg(reinterpret_cast<HMETAFILE>(recording), page.width, page.height, path);
  DeleteEnhMetaFile(recording);
  return ok || Fail(path);
}

}  // namespace

bool RenderDemoPage(const DemoPage& page, const std::string& directory) {
  const std::string base = directory + "/" + page.name;
  const bool png = RenderPng(page, base + ".png");
  const bool pdf = RenderPdf(page, base + ".pdf");
  const bool svg = RenderSvg(page, base + ".svg");
  const bool files = page.writeFiles == nullptr || page.writeFiles(directory) || Fail(directory + " files");
  return png && pdf && svg && files;
}
