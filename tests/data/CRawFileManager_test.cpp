// The list of open raw files: one object per path whatever its case, owning
// and closing the files, the last-opened file, the file-list texts, the
// failure message, and the cached scan-filter texts.
#include "data/CRawFileManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/afx/MessageBoxRecorder.h"
#include "platform/rawfile/CRawfile.h"
#include "support/RawFixture.h"

namespace {

using rawfixture::TempDir;

// Counts the retitles it is asked for; the count outlives the manager.
class CountingManager : public CRawFileManager {
public:
  explicit CountingManager(int& titles) : m_titles(titles) {}
  // Stands in for the host's window title, so each test can tell how often the manager asked for
  // an update.
  void UpdateMainTitle() override { ++m_titles; }
  using CRawFileManager::m_Files;

private:
  int& m_titles;
};

// Changes the whole path, folders included, not just the file name.
std::wstring Upper(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(towupper(c));
  return text;
}

class ManagerTest : public ::testing::Test {
protected:
  // The three runs are written once and shared by the whole suite, so a test must not change them
  // on disk.
  static void SetUpTestSuite() {
    s_dir = std::make_unique<TempDir>();
    for (const wchar_t* name : {L"alpha.rawdb", L"beta.rawdb", L"gamma.rawdb"})
      ASSERT_TRUE(rawfixture::WriteStandardRun(s_dir->File(name)));
  }
  static void TearDownTestSuite() { s_dir.reset(); }
  static std::wstring Path(const wchar_t* name) { return s_dir->File(name); }

  static inline std::unique_ptr<TempDir> s_dir;
  // Declared before the manager, which keeps a reference to it. Members are destroyed in reverse
  // order, so the count is still there when the manager goes.
  int titles = 0;
  CountingManager files{titles};
};

TEST_F(ManagerTest, SamePathInOtherCaseYieldsTheSameFileWithoutRetitling) {
  const std::wstring path = Path(L"alpha.rawdb");
  CRawfile* first = files.Open(path.c_str());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(titles, 1);
  // Cleared by hand so that the second Open can be seen to mark the entry as used again.
  files.m_Files[0].SetUsed(false);
  const std::wstring other = Upper(path);  // no such file on a case-sensitive system
  EXPECT_EQ(files.Open(other.c_str()), first);
  EXPECT_EQ(titles, 1);
  EXPECT_TRUE(files.m_Files[0].IsUsed());
  EXPECT_EQ(files.GetLastOpenedFilename(), CString(path)) << "the name of the entry";
  EXPECT_EQ(files.GetOpenFile(path.c_str()), first);
  // A lookup that finds nothing must leave the last-opened file as it was, which the next line
  // checks.
  EXPECT_EQ(files.GetOpenFile(Path(L"beta.rawdb").c_str()), nullptr);
  EXPECT_EQ(files.GetLastOpenedFilename(), CString(path));
  CStringArray names;
  EXPECT_EQ(files.GetFileListArray(names), 1);
  EXPECT_EQ(names[0], CString(path));
  EXPECT_EQ(titles, 1);
}

// A null or empty path ends before the retitling, unlike a path whose file is missing.
TEST_F(ManagerTest, EmptyPathsOpenNothing) {
  EXPECT_EQ(files.Open(nullptr), nullptr);
  EXPECT_EQ(files.Open(L""), nullptr);
  EXPECT_EQ(files.GetOpenFile(L""), nullptr);
  EXPECT_EQ(titles, 0);
  CStringArray names;
  EXPECT_EQ(files.GetFileListArray(names), 0);
}

TEST_F(ManagerTest, MissingFileShowsTheMessageAndAddsNothing) {
  // The recorder must exist before Open is called, so that it catches the message box.
  CMessageBoxRecorder boxes;
  const std::wstring path = Path(L"missing.rawdb");
  EXPECT_EQ(files.Open(path.c_str()), nullptr);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, CString(L"Cannot open raw file " + path + L"."));
  EXPECT_EQ(boxes.Boxes()[0].type, static_cast<UINT>(MB_OK));
  EXPECT_EQ(boxes.Boxes()[0].helpId, 0u);
  EXPECT_EQ(titles, 1) << "retitled all the same";
  EXPECT_EQ(files.GetLastOpenedFile(), nullptr);
  EXPECT_EQ(files.GetLastOpenedFilename(), CString());
}

TEST_F(ManagerTest, AddTakesFilesByObjectAndCloseByNameClosesEveryEntryOfIt) {
  CMessageBoxRecorder boxes;
  const std::wstring path = Path(L"alpha.rawdb");
  CRawfile* opened = files.Open(path.c_str());
  // Add compares objects, not paths, so a second object over an open path gets an entry of its
  // own. Open would have returned the first one.
  auto* second = new CRawfile(path.c_str(), 0);
  EXPECT_EQ(files.Add(second), second);
  EXPECT_EQ(titles, 2);
  EXPECT_EQ(files.Add(second), second) << "the same object again";
  EXPECT_EQ(titles, 2);
  EXPECT_EQ(files.Add(nullptr), nullptr);

  // This file failed to open and lives on the stack. Add returns it but does not keep it, so the
  // manager never deletes it.
  CRawfile broken(Path(L"missing.rawdb").c_str(), 0);
  EXPECT_EQ(files.Add(&broken), &broken) << "refused, still the caller's";
  EXPECT_EQ(titles, 3);
  EXPECT_TRUE(boxes.Boxes().empty());

  CStringArray names;
  ASSERT_EQ(files.GetFileListArray(names), 2);
  EXPECT_NE(opened, second);
  // One call removes both entries but retitles once, taking the count from 3 to 4.
  files.Close(Upper(path).c_str());  // both entries, each file deleted once
  EXPECT_EQ(files.GetFileListArray(names), 0);
  EXPECT_EQ(titles, 4);
  // The cast picks the overload that takes a name, as a bare nullptr would fit the one taking a
  // file just as well.
  files.Close(static_cast<const wchar_t*>(nullptr));
  EXPECT_EQ(titles, 4) << "a null name does nothing at all";
}

TEST_F(ManagerTest, CloseOfTheHeldFileAndRemoveWhichHandsTheFileBack) {
  CRawfile* alpha = files.Open(Path(L"alpha.rawdb").c_str());
  CRawfile* beta = files.Open(Path(L"beta.rawdb").c_str());
  CRawfile* gamma = files.Open(Path(L"gamma.rawdb").c_str());
  // Remove gives up the entry without deleting the file, while Close below deletes it. The
  // remaining entries keep their order.
  files.Remove(beta);
  EXPECT_EQ(titles, 4);
  CStringArray names;
  ASSERT_EQ(files.GetFileListArray(names), 2);
  EXPECT_EQ(names[0], CString(Path(L"alpha.rawdb")));
  EXPECT_EQ(names[1], CString(Path(L"gamma.rawdb")));
  delete beta;  // the caller's again

  files.Close(alpha);
  EXPECT_EQ(titles, 5);
  ASSERT_EQ(files.GetFileListArray(names), 1);
  EXPECT_EQ(files.GetLastOpenedFile(), gamma);
}

TEST_F(ManagerTest, LastOpenedFallsBackToTheLastEntry) {
  files.Open(Path(L"alpha.rawdb").c_str());
  CRawfile* beta = files.Open(Path(L"beta.rawdb").c_str());
  CRawfile* gamma = files.Open(Path(L"gamma.rawdb").c_str());
  // Finding an open file also makes it the last-opened one, so beta takes over from gamma here
  // without a retitle.
  EXPECT_EQ(files.GetOpenFile(Upper(Path(L"beta.rawdb")).c_str()), beta);
  EXPECT_EQ(files.GetLastOpenedFile(), beta);
  // Closing the last-opened file leaves none remembered, so the manager answers with the last
  // entry of the list, gamma.
  files.Close(beta);
  EXPECT_EQ(files.GetLastOpenedFile(), gamma);
  EXPECT_EQ(files.GetLastOpenedFilename(), CString(Path(L"gamma.rawdb")));
  files.CloseAll();
  // Three opens, one Close and one CloseAll make five; the lookup added nothing.
  EXPECT_EQ(titles, 5);
  EXPECT_EQ(files.GetLastOpenedFile(), nullptr);
  EXPECT_EQ(files.GetLastOpenedFilename(), CString());
  CStringArray filters;
  // The old text shows that a failed request still empties the caller's array.
  filters.Add(L"left over");
  EXPECT_FALSE(files.GetLastOpenedFilters(filters));
  EXPECT_EQ(filters.GetSize(), 0);
}

// Names appear without folder and extension, in list order, joined by a comma and a space. Entries
// not in use are left out, and with none in use the text is empty.
TEST_F(ManagerTest, FileListStringNamesTheFilesInUse) {
  files.Open(Path(L"alpha.rawdb").c_str());
  files.Open(Path(L"beta.rawdb").c_str());
  files.Open(Path(L"gamma.rawdb").c_str());
  files.m_Files[2].SetUsed(false);
  EXPECT_EQ(files.GetFileListString(), CString(L"alpha, beta"));
  files.m_Files[0].SetUsed(false);
  files.m_Files[1].SetUsed(false);
  files.m_Files[2].SetUsed(true);
  EXPECT_EQ(files.GetFileListString(), CString(L"gamma"));
  files.m_Files[2].SetUsed(false);
  EXPECT_EQ(files.GetFileListString(), CString());
}

TEST_F(ManagerTest, DestructorClosesEveryFileWithoutTheHostsRetitle) {
  // A manager separate from the fixture's, so the test can destroy it and still read the shared
  // count.
  auto manager = std::make_unique<CountingManager>(titles);
  manager->Open(Path(L"alpha.rawdb").c_str());
  manager->Add(new CRawfile(Path(L"beta.rawdb").c_str(), 0));
  EXPECT_EQ(titles, 2);
  // While the base destructor runs, the derived override can no longer be reached, so closing the
  // files there cannot raise the count.
  manager.reset();  // the files are deleted here (the leak checker sees it)
  EXPECT_EQ(titles, 2);
}

TEST_F(ManagerTest, UndoCountIsKeptForTheHost) {
  files.Open(Path(L"alpha.rawdb").c_str());
  CRawFileRef& entry = files.m_Files[0];
  // The call returns the new count, which starts at 0: 0 + 2 gives 2, then 2 - 1 gives 1.
  EXPECT_EQ(entry.AdjustUndoRefCount(2), 2);
  EXPECT_EQ(entry.AdjustUndoRefCount(-1), 1);
  EXPECT_EQ(entry.GetUndoRefCount(), 1);
}

// The device type and number of the file's current stream.
std::pair<int, int> Current(CRawfile* file) {
  // The file must have a current stream, as the result is used without a null check.
  const CVirtualData* stream = file->GetVirtualDataObject(NO_DEVICE);
  return {stream->DeviceType(), stream->ControllerNumber()};
}

// Reading the filters needs the MS stream, so the manager has to switch to it and back. It
// restores only the device type, and the stream ends up on controller 1.
TEST_F(ManagerTest, FilterTextsAreReadOnceAndTheStreamTypeIsSelectedAgain) {
  CRawfile* file = files.Open(Path(L"alpha.rawdb").c_str());
  std::vector<CString> expected;
  for (const CFilter& f : file->GetVirtualMS()->GetFilterList(rawfixture::kFirstMSScan, rawfixture::kLastMSScan))
    expected.push_back(f.GetFilterString(2, -1, 2));
  // Guards against a comparison of empty or nearly empty lists, which would prove little.
  ASSERT_GT(expected.size(), 3u);

  // Controller 2 is chosen because the restore goes to controller 1, so the number tells whether
  // the file was read.
  file->SetVirtualDataObject(ANALOG_DEVICE, 2);
  CStringArray texts;
  ASSERT_TRUE(files.GetLastOpenedFilters(texts));
  ASSERT_EQ(texts.GetSize(), static_cast<INT_PTR>(expected.size()));
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(texts[static_cast<INT_PTR>(i)], expected[i]);
  EXPECT_EQ(Current(file), (std::pair<int, int>{ANALOG_DEVICE, 1})) << "the type again, with controller 1";

  // Selected again before the second request. This time the number stays 2, since the texts come
  // from the entry's cache.
  file->SetVirtualDataObject(ANALOG_DEVICE, 2);
  ASSERT_TRUE(files.GetLastOpenedFilters(texts));
  EXPECT_EQ(texts.GetSize(), static_cast<INT_PTR>(expected.size()));
  EXPECT_EQ(Current(file), (std::pair<int, int>{ANALOG_DEVICE, 2})) << "cached: the file is not read";

  // Closes the file but leaves its entry in the list. The cached texts must not be handed out once
  // the file is gone.
  files.m_Files[0].Close();
  EXPECT_FALSE(files.m_Files[0].GetFilterList(texts)) << "no file";
  EXPECT_EQ(texts.GetSize(), 0);
  // Drops the entry that no longer has a file before the fixture destroys the manager.
  files.m_Files.RemoveAll();
}

TEST_F(ManagerTest, FilterTextsOfARunInAcquisitionAreReadEveryTime) {
  TempDir dir;
  const std::wstring path = dir.File(L"acquiring.rawdb");
  {
    CRawfileWriter writer(path.c_str());
    RawControllerSettings ms;
    // Marks the run as still being acquired. Its filters may still grow, so the texts must not be
    // kept from one request to the next.
    ms.inAcquisition = 1;
    const int m = writer.AddController(MS_DEVICE, ms);
    ASSERT_TRUE(writer.AddScan(m, rawfixture::Scan(1.0, PACKET_CENTROID, {rawfixture::Segment({{100.0, 1.0}})},
                                                    rawfixture::Event(POLARITY_POSITIVE, 1))));
    // Two analog controllers are needed, so that controller 2 can be selected and its change to 1
    // observed.
    for (int k = 0; k < 2; ++k) {
      const int a = writer.AddController(ANALOG_DEVICE, RawControllerSettings());
      ASSERT_TRUE(writer.AddScan(a, rawfixture::Scan(1.0, PACKET_CHANNELS, {rawfixture::Segment({{1.0, 2.0}})})));
    }
    ASSERT_TRUE(writer.Close());
  }
  CRawfile* file = files.Open(path.c_str());
  ASSERT_NE(file, nullptr);
  CStringArray texts;
  // Both passes start at controller 2 and end at 1. A cached second pass would have left it at 2,
  // as in the test above.
  for (int pass = 0; pass < 2; ++pass) {
    file->SetVirtualDataObject(ANALOG_DEVICE, 2);
    ASSERT_TRUE(files.GetLastOpenedFilters(texts));
    // The run's only MS scan yields a single filter text.
    EXPECT_EQ(texts.GetSize(), 1);
    EXPECT_EQ(Current(file), (std::pair<int, int>{ANALOG_DEVICE, 1})) << "pass " << pass;
  }
}

}  // namespace
