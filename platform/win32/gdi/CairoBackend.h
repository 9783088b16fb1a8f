// The vector back ends: a PDF printer (one PDF page per StartPage/EndPage)
// and SVG export, both drawn by cairo in device pixels.  The file is written
// beside its target and put in place by EndDoc when it is complete
// (FileReplacement.h); AbortDoc, or destruction before EndDoc, leaves the
// target as it was.  Vector output keeps
// the shapes, colours and text; raster operations other than copying are
// approximated (R2_NOT and R2_XORPEN draw as a colour difference, R2_NOP
// draws nothing), since a vector page has no pixels to combine with.
#pragma once

#include <memory>
#include <string>

#include <cairo.h>

#include "platform/win32/FileReplacement.h"
#include "platform/win32/gdi/Backend.h"

namespace gdi {

class CairoBackend : public Backend {
public:
  // A PDF printer of width x height device pixels at dpi; the file is opened
  // by StartDoc.
  static std::unique_ptr<CairoBackend> CreatePdf(int width, int height, int dpi);
  // An SVG file of width x height pixels at 96 dpi; EndDoc finishes it.
  // Null when the file cannot be created (the cause as the last error).
  static std::unique_ptr<CairoBackend> CreateSvg(const std::string& path, int width, int height);
  ~CairoBackend() override;

  // The file a print job writes when StartDoc names none.
  void SetDefaultOutput(std::string path) { m_defaultOutput = std::move(path); }

  void Polyline(const Paint& paint, const POINT* points, size_t count, bool closed) override;
  // One path of every figure, stroked once.
  void PolyPolyline(const Paint& paint, const POINT* points, const DWORD* counts, size_t figures) override;
  void StrokePath(const Paint& paint, const Path& path) override;
  void FillPath(const Paint& paint, const Path& path, COLORREF color, bool useRop) override;
  void FillRect(const Paint& paint, const RECT& rect, COLORREF color) override;
  void Glyphs(const Paint& paint, const TextRun& run) override;
  void SetPixel(const Paint& paint, int x, int y, COLORREF color) override;
  void Blt(const Paint& paint, const RECT& dest, const BitmapData& src, POINT srcOrigin, DWORD rop) override;

  // StartDoc and EndDoc: false, with the cause as the last error
  // (GetLastError), when the file cannot be created or written.
  bool StartDoc(const std::string& outputPath) override;
  bool StartPage() override;
  bool EndPage() override;
  bool EndDoc() override;
  void AbortDoc() override;
  int PageCount() const override { return m_pages; }

private:
  enum class Format { Pdf, Svg };
  CairoBackend(Format format, int width, int height, int dpi);
  bool Begin(const Paint& paint);  // false when nothing can be drawn
  void End();
  // Sets the colour and operator for a raster operation; false for R2_NOP.
  bool SetSource(COLORREF color, int rop2);
  void Stroke(const Paint& paint);
  // Where cairo's output goes: the file replacing the target.
  static cairo_status_t WriteOut(void* closure, const unsigned char* data, unsigned int length);
  // Destroys the surface; the file is put in place only when `keep` and
  // everything was written.
  bool Finish(bool keep);

  Format m_format;
  int m_width;
  int m_height;
  int m_dpi;
  std::string m_defaultOutput;
  std::unique_ptr<FileReplacement> m_file;
  cairo_surface_t* m_surface = nullptr;
  cairo_t* m_cr = nullptr;
  int m_pages = 0;
  bool m_pageDrawn = false;
};

}  // namespace gdi
