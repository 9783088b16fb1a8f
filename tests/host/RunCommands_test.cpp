#include "host/RunCommands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/HostTesting.h"
#include "host/PageOutput.h"
#include "host/RunView.h"
#include "platform/afx/CRasterDC.h"

namespace {

class HostCommands : public HostTest {};

}  // namespace

// The default grid drawn directly and drawn from the layout file the
// layout command writes give the same picture.
TEST_F(HostCommands, RenderAndLayoutOnTheSampleRun) {
  const std::string run = SampleRun();
  ASSERT_EQ(Run({"render", run, Path("grid.png"), "--size", "640x400"}), 0);
  ASSERT_EQ(Run({"layout", run, Path("grid.klayout")}), 0);
  ASSERT_EQ(Run({"render", run, Path("again.png"), "--layout", Path("grid.klayout"), "--size", "640x400"}), 0);
  const std::string png = Bytes(Path("grid.png"));
  EXPECT_GT(png.size(), 1000u);
  EXPECT_EQ(png, Bytes(Path("again.png")));
  // A layout file of the browser (".lay") carries the processed display too.
  ASSERT_EQ(Run({"layout", run, Path("grid.lay")}), 0);
  ASSERT_EQ(Run({"render", run, Path("lay.png"), "--layout", Path("grid.lay"), "--size", "640x400"}), 0);
  EXPECT_EQ(png, Bytes(Path("lay.png")));
  EXPECT_GT(Bytes(Path("grid.lay")).size(), Bytes(Path("grid.klayout")).size());
  ASSERT_EQ(Run({"render", run, Path("grid.svg"), "--size", "640x400"}), 0);
  EXPECT_NE(Bytes(Path("grid.svg")).find("<svg"), std::string::npos);

  // A PDF on an A4 landscape page by default, on letter when named.
  ASSERT_EQ(Run({"render", run, Path("grid.pdf")}), 0);
  const std::string pdf = Bytes(Path("grid.pdf"));
  EXPECT_EQ(pdf.compare(0, 5, "%PDF-"), 0);
  EXPECT_NE(pdf.find("/MediaBox [ 0 0 841.9"), std::string::npos);
  ASSERT_EQ(Run({"render", run, Path("letter.pdf"), "--page", "letter-portrait"}), 0);
  EXPECT_NE(Bytes(Path("letter.pdf")).find("/MediaBox [ 0 0 612 792 ]"), std::string::npos);
}

// Each refused command line: its status (1 a run, layout, picture or value
// refused; 2 a usage error), one line that says what is wrong, and no
// picture or layout written.
TEST_F(HostCommands, EachRefusalGetsItsStatusAndOneLine) {
  const std::string run = SampleRun();
  ASSERT_EQ(Run({"layout", run, Path("whole.klayout")}), 0);
  const std::string layout = Bytes(Path("whole.klayout"));
  Put(Path("cut.klayout"), layout.substr(0, layout.size() / 2));
  Put(Path("text.rawdb"), "not a run\n");
  const std::string png = Path("x.png"), pdf = Path("x.pdf"), svg = Path("x.svg"), lay = Path("x.klayout");

  struct Case {
    std::vector<std::string> words;
    int status;
    std::string message;  // the line after "kstrl-host: " holds this
  };
  const Case cases[] = {
      // a run, a layout, a picture or a value refused
      {{"render", Path("missing.rawdb"), png}, 1, "cannot open run"},
      {{"render", Path("text.rawdb"), png}, 1, "cannot open run"},
      {{"render", run, png, "--layout", Path("cut.klayout")}, 1, "cannot read layout"},
      {{"render", run, png, "--layout", run}, 1, "layout"},
      {{"render", run, png, "--layout", Path("missing.klayout")}, 1, "cannot open layout"},
      {{"render", run, Path("x.bmp")}, 1, "the output must end in .png, .pdf or .svg"},
      {{"render", run, png, "--size", "0x10"}, 1, "not a size (WxH): 0x10"},
      {{"render", run, png, "--size", "640x400x2"}, 1, "not a size (WxH): 640x400x2"},
      {{"render", run, png, "--size", "16385x100"}, 1, "largest picture the host draws, 16384x16384"},
      {{"render", run, pdf, "--page", "B7"}, 1, "unknown paper: B7"},
      {{"render", run, png, "--filter", "ms11"}, 1, "not a scan filter: \"ms11\""},
      {{"render", run, png, "--filter", "+ ms c"}, 1, "not a scan filter"},
      {{"layout", run, lay, "--filter", "[5-1]"}, 1, "not a scan filter"},
      {{"render", run, Path("no-such-folder/x.png")}, 1, "no-such-folder/x.png: its folder does not exist"},
      {{"render", run, Path("no-such-folder/x.pdf")}, 1, "no-such-folder/x.pdf: its folder does not exist"},
      {{"render", run, Path("no-such-folder/x.svg")}, 1, "no-such-folder/x.svg: its folder does not exist"},
      {{"layout", Path("missing.rawdb"), lay}, 1, "cannot open run"},
      {{"layout", run, Path("no-such-folder/y.klayout")}, 1, "cannot write layout"},
      {{"filters", Path("missing.rawdb")}, 1, "cannot open run"},
      // usage errors: an option without its value, at the end or before
      // another option
      {{"render", run, png, "--layout"}, 2, "--layout needs a value FILE"},
      {{"render", run, png, "--filter"}, 2, "--filter needs a value TEXT"},
      {{"render", run, png, "--size"}, 2, "--size needs a value WxH"},
      {{"render", run, pdf, "--page"}, 2, "--page needs a value PAPER"},
      {{"layout", run, lay, "--filter"}, 2, "--filter needs a value TEXT"},
      {{"render", run, png, "--size", "--filter", "ms"}, 2, "--size needs a value WxH"},
      {{"render", run, pdf, "--page", "--layout", lay}, 2, "--page needs a value PAPER"},
      {{"render", run, "--size", "10x10"}, 2, "usage: kstrl-host render"},
      // options the output or the command does not take
      {{"render", run, png, "--page", "A4"}, 2, "--page applies to a PDF only"},
      {{"render", run, svg, "--page", "A4"}, 2, "--page applies to a PDF only"},
      {{"render", run, pdf, "--size", "640x400"}, 2, "--size applies to a PNG or SVG only"},
      {{"render", run, png, "--layout", lay, "--filter", "ms"}, 2, "--filter applies to the default grid only"},
      {{"layout", run, lay, "--size", "640x400"}, 2, "--size does not apply to layout"},
      {{"layout", run, lay, "--layout", lay}, 2, "--layout does not apply to layout"},
      {{"render", run, png, "--colour", "red"}, 2, "unknown option: --colour"},
      // commands without their paths, or with too many
      {{"render"}, 2, "usage: kstrl-host render RUN.rawdb OUT.(png|pdf|svg)"},
      {{"render", run}, 2, "usage: kstrl-host render"},
      {{"layout", run}, 2, "usage: kstrl-host layout RUN.rawdb FILE"},
      {{"render", run, png, "extra"}, 2, "unknown option: extra"},
      {{"filters"}, 2, "usage: kstrl-host filters RUN.rawdb"},
      {{"filters", run, "extra"}, 2, "usage: kstrl-host filters RUN.rawdb"},
      {{"demo"}, 2, "usage: kstrl-host demo OUTDIR"},
      {{"paint", run}, 2, "unknown command: paint"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.words));
    std::string error;
    EXPECT_EQ(Run(c.words, &error), c.status);
    EXPECT_EQ(error.rfind("kstrl-host: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_EQ(Lines(error), 1) << error;
    for (const std::string& written : {png, pdf, svg, lay}) EXPECT_FALSE(std::filesystem::exists(written));
  }

  // Without a command the host says how it is used.
  std::string usage;
  EXPECT_EQ(Run({}, &usage), 2);
  EXPECT_EQ(usage.rfind("usage: kstrl-host demo OUTDIR\n", 0), 0u) << usage;
  for (const char* command : {"render", "layout", "filters"})
    EXPECT_NE(usage.find(std::string("kstrl-host ") + command + " RUN.rawdb"), std::string::npos) << usage;
}

// On a page the grid fills the printable area: its ink stays inside the
// margins and spans most of the page's width.
TEST_F(HostCommands, APrintedGridKeepsInsideTheMarginsOfThePage) {
  std::string error;
  std::unique_ptr<CRawfile> run = OpenRun(SampleRun(), error);
  ASSERT_NE(run, nullptr) << error;
  std::unique_ptr<Cgrid> grid = DefaultRunGrid(*run);
  CRasterDC page(1123, 794);  // A4 landscape at 96 dpi
  const RECT area = PrintableArea(page);
  EXPECT_EQ(area.left, 37);
  EXPECT_EQ(area.right, 1122 - 37);
  grid->SetRect(area);
  grid->Draw(&page);
  int left = page.Width(), right = -1, top = page.Height(), bottom = -1;
  for (int y = 0; y < page.Height(); ++y) {
    for (int x = 0; x < page.Width(); ++x) {
      if ((page.PixelAt(x, y) & 0xFFFFFF) == 0xFFFFFF) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  EXPECT_GE(left, area.left);
  EXPECT_LE(right, area.right);
  EXPECT_GE(top, area.top);
  EXPECT_LE(bottom, area.bottom);
  EXPECT_GT(right - left, page.Width() * 85 / 100);
  grid.reset();
}
