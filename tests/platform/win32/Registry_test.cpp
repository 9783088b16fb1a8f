/*
 * Exercises the Win32 registry calls from two sides that share one set of data: the Reg* functions
 * work through key handles, while Store() reaches the same keys directly to inject values,
 * simulate failures and check results. A value written on one side is usually read back on the
 * other, so both views must agree. The in-memory tests come first; a second fixture then points
 * the store at a text file in a temporary directory and checks saving, reloading, malformed input
 * and write failures. The last test covers how the default file path is derived from the
 * environment.
 */
#include "platform/win32/Registry.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/RegistrySandbox.h"
#include "platform/win32/WinError.h"

using win32::RegRoot;
using win32::RegValue;

namespace {

class RegistryTest : public RegistrySandbox {};

// EXPECT is used because ASSERT returns without a value, which does not compile in a function
// returning HKEY. After a failed creation the test therefore carries on with whatever handle was
// left. The caller closes the handle.
HKEY Create(HKEY root, const wchar_t* path) {
  HKEY key = nullptr;
  EXPECT_EQ(RegCreateKeyEx(root, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr), ERROR_SUCCESS);
  return key;
}

TEST_F(RegistryTest, MissingKeyDoesNotOpenAndIsNotCreatedByTheAttempt) {
  // A non-null starting value, so that the nullptr check below proves the failed open wrote to the
  // handle.
  HKEY key = reinterpret_cast<HKEY>(1);
  EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, L"Global", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(key, nullptr);
  // Asked again through the store: the failed attempt must not have added the key as a side
  // effect.
  EXPECT_EQ(Store().OpenKey(RegRoot::CurrentUser, L"Global"), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, CreateReportsDispositionAndNamesIgnoreCase) {
  HKEY key = nullptr;
  DWORD disposition = 0;
  ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, L"A\\B", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
  RegCloseKey(key);
  // The same path in lower case finds the key made above, so the disposition changes from created
  // to opened.
  ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, L"a\\b", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
  RegCloseKey(key);
  EXPECT_EQ(Store().OpenKey(RegRoot::CurrentUser, L"A\\B"), ERROR_FILE_NOT_FOUND) << "the trees are separate";
}

TEST_F(RegistryTest, InjectedValuesReadBackThroughQueryWithTheirTypes) {
  // The C++ type of each value decides the registry type reported below: a wide string reads back
  // as REG_SZ, a DWORD as REG_DWORD, a double as REG_DOUBLE and a byte vector as REG_BINARY.
  Store().SetValue(RegRoot::CurrentUser, L"Global", L"Name", std::wstring(L"Arial"));
  Store().SetValue(RegRoot::CurrentUser, L"Global", L"Count", DWORD{7});
  Store().SetValue(RegRoot::CurrentUser, L"Global", L"Size", 0.111);
  Store().SetValue(RegRoot::CurrentUser, L"Global", L"Blob", std::vector<BYTE>{1, 2, 3});
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, L"GLOBAL", 0, KEY_READ, &key), ERROR_SUCCESS);

  DWORD type = 0, size = 0;
  // A null data pointer asks for type and size alone. The size is in bytes and counts the
  // terminator: "Arial" is 5 characters, so 6 * sizeof(wchar_t). The next call passes that size
  // back in as the buffer's capacity.
  ASSERT_EQ(RegQueryValueEx(key, L"name", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_SZ);
  EXPECT_EQ(size, 6 * sizeof(wchar_t));
  wchar_t text[6];
  ASSERT_EQ(RegQueryValueEx(key, L"Name", nullptr, &type, reinterpret_cast<BYTE*>(text), &size), ERROR_SUCCESS);
  EXPECT_STREQ(text, L"Arial");

  DWORD count = 0;
  // The size goes in as capacity and comes out as length, so it is set again before each read into
  // a new buffer.
  size = sizeof count;
  ASSERT_EQ(RegQueryValueEx(key, L"Count", nullptr, &type, reinterpret_cast<BYTE*>(&count), &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_DWORD);
  EXPECT_EQ(count, 7u);

  double number = 0;
  size = sizeof number;
  ASSERT_EQ(RegQueryValueEx(key, L"Size", nullptr, &type, reinterpret_cast<BYTE*>(&number), &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_DOUBLE);
  EXPECT_EQ(number, 0.111);

  // Two bytes of room for a three-byte value: the call reports ERROR_MORE_DATA and still gives the
  // type and the size needed, 3, so that a caller can retry.
  BYTE small[2];
  size = sizeof small;
  EXPECT_EQ(RegQueryValueEx(key, L"Blob", nullptr, &type, small, &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 3u);
  EXPECT_EQ(type, REG_BINARY);

  EXPECT_EQ(RegQueryValueEx(key, L"Missing", nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
  RegCloseKey(key);
}

TEST_F(RegistryTest, SetValueStoresAndRejectsWrongSizes) {
  HKEY key = Create(HKEY_CURRENT_USER, L"Global");
  const DWORD value = 42;
  EXPECT_EQ(RegSetValueEx(key, L"N", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4), ERROR_SUCCESS);
  // A REG_DWORD must be exactly 4 bytes, and type 99 is not accepted. The read through the store
  // afterwards shows that neither refused write disturbed the 42.
  EXPECT_EQ(RegSetValueEx(key, L"N", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 2), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(RegSetValueEx(key, L"N", 0, 99, reinterpret_cast<const BYTE*>(&value), 4), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(Store().GetValue(RegRoot::CurrentUser, L"Global", L"n"), RegValue(DWORD{42}));
  RegCloseKey(key);
}

TEST_F(RegistryTest, FailingKeyRefusesToOpenOrBeCreated) {
  Store().SetValue(RegRoot::CurrentUser, L"Global", L"Name", std::wstring(L"x"));
  // The failure is set under "global" and met under "Global", so the switch ignores case as
  // lookups do. It blocks a key that already exists, for opening and creating alike, until it is
  // cleared.
  Store().SetOpenFailure(RegRoot::CurrentUser, L"global", true);
  HKEY key = nullptr;
  EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, L"Global", 0, KEY_READ, &key), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, L"Global", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_ACCESS_DENIED);
  EXPECT_EQ(key, nullptr);
  Store().SetOpenFailure(RegRoot::CurrentUser, L"Global", false);
  EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, L"Global", 0, KEY_READ, &key), ERROR_SUCCESS);
  RegCloseKey(key);
}

TEST_F(RegistryTest, HandleOnRemovedKeyFailsCleanly) {
  HKEY key = Create(HKEY_CURRENT_USER, L"Roamer\\Default Peak Detection");
  // Removing the parent takes the subkey with it while a handle to that subkey is still open.
  // Reads and writes through the handle then answer ERROR_KEY_DELETED, and the write must not
  // recreate the path.
  ASSERT_EQ(Store().DeleteKey(RegRoot::CurrentUser, L"Roamer"), ERROR_SUCCESS);
  DWORD type = 0, size = 0;
  EXPECT_EQ(RegQueryValueEx(key, L"x", nullptr, &type, nullptr, &size), ERROR_KEY_DELETED);
  const DWORD value = 1;
  EXPECT_EQ(RegSetValueEx(key, L"x", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4), ERROR_KEY_DELETED);
  EXPECT_EQ(Store().OpenKey(RegRoot::CurrentUser, L"Roamer"), ERROR_FILE_NOT_FOUND) << "not brought back";
  // A handle to a removed key still has to be closed, and that succeeds once; the second close
  // finds the handle unknown.
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
}

TEST_F(RegistryTest, DeleteKeyRefusesAKeyWithSubKeys) {
  // Creating A\B also creates A, which then cannot be deleted while B is under it. Deleting has to
  // go from the leaf upwards.
  RegCloseKey(Create(HKEY_CURRENT_USER, L"A\\B"));
  EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, L"A"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, L"A\\B"), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, L"A\\B"), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, L"A"), ERROR_SUCCESS);
}

// Adds a scratch directory named after the process id, so that test processes running side by side
// do not share a file. The tests turn persistence on themselves, since one of them checks the
// state without it.
class RegistryFileTest : public RegistrySandbox {
protected:
  void SetUp() override {
    RegistrySandbox::SetUp();
    m_dir = std::filesystem::temp_directory_path() / ("kstrl-registry-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left behind.
    std::filesystem::remove_all(m_dir);
    // The "kstrl" folder is not created here, so a test that saves without making it first also
    // checks that the store creates missing parents.
    m_file = m_dir / "kstrl" / "registry.txt";
  }
  void TearDown() override {
    // The base teardown runs while the directory still exists; the files go last.
    RegistrySandbox::TearDown();
    std::filesystem::remove_all(m_dir);
  }
  std::filesystem::path m_dir;
  std::filesystem::path m_file;
};

TEST_F(RegistryFileTest, ValuesSurviveAReloadExactly) {
  ASSERT_TRUE(Store().EnablePersistence(m_file));
  // Quotes, backslashes, line breaks, tabs, a control character and non-ASCII letters would each
  // be at risk in a line-based text format with quoted strings.
  const std::wstring awkward = L"quote \" back\\slash\nnew line\ttab \x01 caf\u00e9 \u20ac";
  Store().SetValue(RegRoot::CurrentUser, L"Global", L"Text", awkward);
  Store().SetValue(RegRoot::CurrentUser, L"Global", L"Name \"q\"", std::wstring());
  // The sum is not the double nearest to 0.3, and the comparison after the reload is exact, so a
  // file that rounded the digits would fail here.
  Store().SetValue(RegRoot::CurrentUser, L"Global", L"Size", 0.1 + 0.2);
  Store().SetValue(RegRoot::LocalMachine, L"Global", L"WithNewAveraging", DWORD{0xFFFFFFFF});
  Store().SetValue(RegRoot::LocalMachine, L"Deep\\Er", L"", std::vector<BYTE>{0, 255});
  // An empty blob has to come back as a present, empty value rather than a missing one; the key
  // created next has no values at all and must survive too.
  Store().SetValue(RegRoot::LocalMachine, L"Deep\\Empty", L"Blob", std::vector<BYTE>{});
  Store().CreateKey(RegRoot::CurrentUser, L"Only\\A Key");
  // No temporary file may remain beside the real one after saving. The path is copied first
  // because concat changes its object in place.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(m_file).concat(".tmp." + std::to_string(::getpid()))));

  // Persistence goes off before the clearing, so that the emptied store cannot overwrite the file
  // about to be reloaded. Clearing then ensures that the values checked below come from the file.
  Store().DisablePersistence();
  Store().Clear();
  ASSERT_TRUE(Store().EnablePersistence(m_file));
  EXPECT_EQ(Store().GetValue(RegRoot::CurrentUser, L"Global", L"Text"), RegValue(awkward));
  EXPECT_EQ(Store().GetValue(RegRoot::CurrentUser, L"Global", L"name \"Q\""), RegValue(std::wstring()));
  EXPECT_EQ(Store().GetValue(RegRoot::CurrentUser, L"Global", L"Size"), RegValue(0.1 + 0.2));
  EXPECT_EQ(Store().GetValue(RegRoot::LocalMachine, L"Global", L"WithNewAveraging"), RegValue(DWORD{0xFFFFFFFF}));
  EXPECT_EQ(Store().GetValue(RegRoot::LocalMachine, L"Deep\\Er", L""), RegValue(std::vector<BYTE>{0, 255}));
  EXPECT_EQ(Store().GetValue(RegRoot::LocalMachine, L"Deep\\Empty", L"Blob"), RegValue(std::vector<BYTE>{}));
  EXPECT_EQ(Store().OpenKey(RegRoot::CurrentUser, L"Only\\A Key"), ERROR_SUCCESS);
  EXPECT_EQ(std::filesystem::status(m_file).permissions() & std::filesystem::perms::others_read,
            std::filesystem::perms::none);
}

TEST_F(RegistryFileTest, InMemoryUnlessEnabled) {
  Store().SetValue(RegRoot::CurrentUser, L"Global", L"Name", std::wstring(L"Arial"));
  EXPECT_FALSE(std::filesystem::exists(m_file));
}

TEST_F(RegistryFileTest, MalformedLinesAreSkippedAndTheOriginalKept) {
  std::filesystem::create_directories(m_file.parent_path());
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the store reads it. Good lines surround the bad ones: dword 0000000a is hexadecimal and
  // gives 10, and the last section ends its lines with CR LF and must still parse.
  std::ofstream(m_file) << "; comment\n"
                           "[HKEY_CURRENT_USER\\Global]\n"
                           "\"Good\"=dword:0000000a\n"
                           "\"Bad\"=dword:zz\n"
                           "\"Unterminated=sz:\"x\"\n"
                           "[HKEY_NOWHERE\\X]\n"
                           "\"Lost\"=sz:\"y\"\n"
                           "[HKEY_LOCAL_MACHINE\\Global]\r\n"
                           "\"Size\"=double:2.5\r\n";
  ASSERT_TRUE(Store().EnablePersistence(m_file));
  EXPECT_EQ(Store().GetValue(RegRoot::CurrentUser, L"Global", L"Good"), RegValue(DWORD{10}));
  EXPECT_FALSE(Store().GetValue(RegRoot::CurrentUser, L"Global", L"Bad"));
  EXPECT_EQ(Store().GetValue(RegRoot::LocalMachine, L"Global", L"Size"), RegValue(2.5));
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(m_file).concat(".bad")));
}

TEST_F(RegistryFileTest, UnwritableFileIsReportedAndTheValueKeptInMemory) {
  std::filesystem::create_directories(m_file);  // a directory where the file should be
  ASSERT_FALSE(Store().EnablePersistence(m_file)) << "a path that cannot be read is refused";
  std::filesystem::remove(m_file);
  ASSERT_TRUE(Store().EnablePersistence(m_file));
  std::filesystem::create_directories(m_file);  // rename over a directory now fails
  // The write error reaches the caller, but the new value is not rolled back: memory and file may
  // differ after a failure.
  EXPECT_EQ(Store().SetValue(RegRoot::CurrentUser, L"Global", L"Name", std::wstring(L"x")), ERROR_WRITE_FAULT);
  EXPECT_EQ(Store().GetValue(RegRoot::CurrentUser, L"Global", L"Name"), RegValue(std::wstring(L"x")));
}

TEST(RegistryDefaultFile, FollowsXdgConfigHomeThenHome) {
  // The old value is copied to a string because setenv may invalidate the pointer from getenv. The
  // pointer itself is later just tested for null, to tell an unset variable from an empty one.
  const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
  const std::string savedXdg = oldXdg ? oldXdg : "";
  setenv("XDG_CONFIG_HOME", "/cfg", 1);
  EXPECT_EQ(win32::RegistryStore::DefaultFilePath(), std::filesystem::path("/cfg/kstrl/registry.txt"));
  setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored
  setenv("HOME", std::getenv("HOME") ? std::getenv("HOME") : "/home/u", 1);
  EXPECT_EQ(win32::RegistryStore::DefaultFilePath(),
            std::filesystem::path(std::getenv("HOME")) / ".config" / "kstrl" / "registry.txt");
  if (oldXdg)
    setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
