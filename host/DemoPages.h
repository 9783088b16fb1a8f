// The pages `kstrl-host demo` renders.  To add one, write a drawing function
// in its own file (host/MyPage.cpp) and add a row to the table in
// DemoPages.cpp; the demo writes NAME.png, NAME.pdf and NAME.svg for it.
#pragma once

#include <string>
#include <vector>

class CDC;

struct DemoPage {
  const char* name;  // file name without extension
  int width;         // layout size in pixels at 96 dpi
  int height;
  void (*draw)(CDC& dc);
  // Writes further files of the page into the directory; false on failure.
  bool (*writeFiles)(const std::string& directory) = nullptr;
};

const std::vector<DemoPage>& DemoPages();

// Page drawing functions, one file each.
void DrawTestCard(CDC& dc);
void DrawDrawablesPage(CDC& dc);
void DrawTracesPage(CDC& dc);
void DrawChromatogramPage(CDC& dc);
void DrawChromatogramDisplayPage(CDC& dc);
void DrawCentroidSpectrumPage(CDC& dc);
void DrawSpectrumReportPage(CDC& dc);
void DrawProcessedSpectrumPage(CDC& dc);
void DrawRawSpectrumDisplayPage(CDC& dc);
void DrawGridPage(CDC& dc);
void DrawStructurePage(CDC& dc);
bool WriteGridTableText(const std::string& directory);
void DrawMapPage(CDC& dc);
