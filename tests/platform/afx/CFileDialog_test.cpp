/*
 * Checks what a file dialog reports after a scripted user cancels it, picks an existing file or
 * names a file to save. The scripts are queued first and used up by successive DoModal calls,
 * after which the tests read the path and its parts from the dialog object.
 */
#include "platform/afx/CFileDialog.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "support/ScriptedUser.h"

namespace {

using D = ScriptedUser::Dialog;

// A file that exists for the length of a test, in a folder of this
// process's own (tests run side by side).
struct TemporaryFile {
  TemporaryFile()
      : folder(std::filesystem::temp_directory_path() / ("kstrl-file-dialog-" + std::to_string(::getpid()))),
        path(folder / "kstrl_file_dialog_test.rawdb") {
    std::filesystem::create_directories(folder);
    std::ofstream(path) << "x";
  }
  ~TemporaryFile() { std::filesystem::remove_all(folder); }
  CString Path() const { return CString(path.string().c_str()); }
  // The folder has to be declared before the path, because members are initialised in this order
  // and the path is built from the folder.
  std::filesystem::path folder, path;
};

}  // namespace

TEST(CFileDialog, OKGivesTheChosenPathAndCancelKeepsTheInitialName) {
  TemporaryFile file;
  CFileDialog dlg(TRUE, nullptr, L"*.raw", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, L"Raw Files (*.raw)|*.raw|");
  ScriptedUser user;
  user.ExpectKind(CDialog::ModalKind::FileDialog, [](D& d) { d.cancel(); })
      .ExpectKind(CDialog::ModalKind::FileDialog, [&](D& d) {
        EXPECT_NONFATAL_FAILURE(d.chooseFile(L"/no/such/file.rawdb"), "does not exist");
        d.chooseFile(file.Path()).ok();
      });
  // The same object is shown twice, so this first, cancelled run must leave the initial name
  // untouched for the check below.
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.GetPathName(), L"*.raw");
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.GetPathName(), file.Path());
  EXPECT_EQ(dlg.GetFileName(), L"kstrl_file_dialog_test.rawdb");
  EXPECT_EQ(dlg.GetFileTitle(), L"kstrl_file_dialog_test");
  EXPECT_EQ(dlg.GetFileExt(), L"rawdb");
}

TEST(CFileDialog, ASaveDialogAddsTheDefaultExtension) {
  CFileDialog dlg(FALSE, L"txt");
  ScriptedUser user;
  // The name is typed without an extension, so the "txt" given to the constructor is added.
  user.ExpectKind(CDialog::ModalKind::FileDialog, [](D& d) { d.chooseFile(L"/tmp/list").ok(); });
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.GetPathName(), L"/tmp/list.txt");
}
