/*
 * Creates printer contexts from different DEVMODE settings and compares the page size they report,
 * in pixels at 600 per inch, with the paper's measurements.
 */
#include <gtest/gtest.h>

#include "platform/afx/CDC.h"
#include "platform/win32/gdistruct.h"

// The printer's page follows the paper and orientation it is given, in
// device units at its resolution; without settings it is A4 portrait.
TEST(PrinterPage, FollowsThePaperAndOrientationOfItsSettings) {
  struct Case {
    DWORD fields;
    short paper, orientation, width, length;
    int horz, vert;
  };
  // Pixels are millimetres * 600 / 25.4, rounded: A4 is 210 mm wide, 4960.6, so 4961. Custom sizes
  // come in tenths of a millimetre, so 1000 is 100 mm or 2362. Landscape swaps the two sides.
  const Case cases[] = {
      {0, 0, 0, 0, 0, 4961, 7016},
      {DM_PAPERSIZE | DM_ORIENTATION, DMPAPER_A4, DMORIENT_LANDSCAPE, 0, 0, 7016, 4961},
      {DM_PAPERSIZE, DMPAPER_LETTER, 0, 0, 0, 5100, 6600},
      {DM_PAPERSIZE | DM_ORIENTATION, DMPAPER_A3, DMORIENT_LANDSCAPE, 0, 0, 9921, 7016},
      {DM_PAPERWIDTH | DM_PAPERLENGTH, 0, 0, 1000, 2000, 2362, 4724},
  };
  for (const Case& c : cases) {
    DEVMODE mode{};
    mode.dmSize = sizeof mode;
    // Names the members that count; with 0 the rest is ignored and the default page applies.
    mode.dmFields = c.fields;
    mode.dmPaperSize = c.paper;
    mode.dmOrientation = c.orientation;
    mode.dmPaperWidth = c.width;
    mode.dmPaperLength = c.length;
    CDC dc;
    ASSERT_TRUE(dc.CreateDC(L"WINSPOOL", L"PDF", nullptr, &mode));
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), c.horz) << c.paper;
    EXPECT_EQ(dc.GetDeviceCaps(VERTRES), c.vert) << c.paper;
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 600);
  }
  CDC plain;
  ASSERT_TRUE(plain.CreateDC(L"WINSPOOL", L"PDF", nullptr, nullptr));
  EXPECT_EQ(plain.GetDeviceCaps(HORZRES), 4961);
}
