#include "host/RunCommands.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/PageOutput.h"
#include "host/RunView.h"
#include "platform/afx/CRasterDC.h"
#include "platform/rawfile/SampleRunGenerator.h"
#include "support/RawFixture.h"
#include "support/RegistrySandbox.h"

namespace {

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class HostCommands : public RegistrySandbox {
protected:
  static void SetUpTestSuite() {
    s_dir = std::make_unique<rawfixture::TempDir>();
    ASSERT_TRUE(WriteSampleRun(s_dir->File(L"run.rawdb"), SmallSampleRunSettings()));
  }
  static void TearDownTestSuite() { s_dir.reset(); }

  static std::string Path(const char* name) { return (s_dir->Path() / name).string(); }

  // Runs the command; `error` receives what it wrote on stderr.
  int Run(std::vector<std::string> words, std::string* error = nullptr) {
    words.insert(words.begin(), "kstrl-host");
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    testing::internal::CaptureStderr();
    const int argc = static_cast<int>(argv.size());
    const int rc = words[1] == "render" ? RenderCommand(argc, argv.data()) : LayoutCommand(argc, argv.data());
    const std::string text = testing::internal::GetCapturedStderr();
    if (error) *error = text;
    return rc;
  }

  static inline std::unique_ptr<rawfixture::TempDir> s_dir;
};

}  // namespace

// The default grid drawn directly and drawn from the layout file the
// layout command writes give the same picture.
TEST_F(HostCommands, RenderAndLayoutOnTheSampleRun) {
  const std::string run = Path("run.rawdb");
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

TEST_F(HostCommands, BadInputGetsOneLineAndStatusOne) {
  const std::string run = Path("run.rawdb");
  ASSERT_EQ(Run({"layout", run, Path("whole.klayout")}), 0);
  const std::string layout = Bytes(Path("whole.klayout"));
  std::ofstream(Path("cut.klayout"), std::ios::binary) << layout.substr(0, layout.size() / 2);
  std::ofstream(Path("text.rawdb"), std::ios::binary) << "not a run\n";

  const std::vector<std::vector<std::string>> commands = {
      {"render", Path("missing.rawdb"), Path("x.png")},
      {"render", Path("text.rawdb"), Path("x.png")},
      {"render", run, Path("x.png"), "--layout", Path("cut.klayout")},
      {"render", run, Path("x.png"), "--layout", run},
      {"render", run, Path("x.png"), "--layout", Path("missing.klayout")},
      {"render", run, Path("x.bmp")},
      {"render", run, Path("x.png"), "--size", "0x10"},
      {"render", run, Path("x.pdf"), "--page", "B7"},
      {"layout", Path("missing.rawdb"), Path("y.klayout")},
      {"layout", run, Path("no-such-folder/y.klayout")},
  };
  for (const auto& command : commands) {
    std::string error;
    EXPECT_EQ(Run(command, &error), 1) << command[2];
    EXPECT_EQ(error.rfind("kstrl-host: ", 0), 0u) << error;
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
  }
}

// On a page the grid fills the printable area: its ink stays inside the
// margins and spans most of the page's width.
TEST_F(HostCommands, APrintedGridKeepsInsideTheMarginsOfThePage) {
  std::string error;
  std::unique_ptr<CRawfile> run = OpenRun(Path("run.rawdb"), error);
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
