#include "host/DemoRenderer.h"

#include <algorithm>
#include <cstdio>

#include "host/PageOutput.h"

namespace {

// A demo page draws at its own size in pixels; on paper it is scaled, whole
// and undistorted, into the printable area of the page.
PageDrawing FittedTo(const DemoPage& page, bool printed) {
  return [&page, printed](CDC& dc, const RECT& area) {
    if (printed) {
      const double scale = std::min((area.right - area.left + 1) / static_cast<double>(page.width),
                                    (area.bottom - area.top + 1) / static_cast<double>(page.height));
      dc.SetMapMode(MM_ANISOTROPIC);
      dc.SetWindowExt(page.width, page.height);
      dc.SetViewportExt(static_cast<int>(page.width * scale), static_cast<int>(page.height * scale));
      dc.SetViewportOrg(area.left, area.top);
    }
    page.draw(dc);
  };
}

// True when the file was written; else one line on stderr.
bool Written(bool written, const std::string& path, const std::string& error) {
  if (!written) std::fprintf(stderr, "kstrl-host: cannot write %s: %s\n", path.c_str(), error.c_str());
  return written;
}

}  // namespace

bool RenderDemoPage(const DemoPage& page, const std::string& directory) {
  const std::string base = directory + "/" + page.name;
  std::string error;
  const bool png = Written(WritePng(base + ".png", page.width, page.height, FittedTo(page, false), error),
                           base + ".png", error);
  const bool pdf = Written(WritePdf(base + ".pdf", DefaultPrinterPage(), FittedTo(page, true), error),
                           base + ".pdf", error);
  const bool svg = Written(WriteSvg(base + ".svg", page.width, page.height, FittedTo(page, false), error),
                           base + ".svg", error);
  const bool files = page.writeFiles == nullptr || page.writeFiles(directory);
  if (!files) std::fprintf(stderr, "kstrl-host: cannot write %s files\n", directory.c_str());
  return png && pdf && svg && files;
}
