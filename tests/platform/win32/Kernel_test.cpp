/*
 * Pins the time, locking, text, directory and memory calls of the platform layer to fixed results.
 * The time and code page tables run each conversion both ways, so that one direction checks the
 * other. Several outputs are filled beforehand with values no right answer has, which shows
 * whether a failing call wrote to them. GetLastError is read straight after the call that failed.
 * The time zone and the memory override are process-wide, so the tests that change them put them
 * back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/afx/CString.h"
#include "platform/win32/CodePages.h"
#include "platform/win32/CriticalSection.h"
#include "platform/win32/CurrentDirectory.h"
#include "platform/win32/FileTime.h"
#include "platform/win32/MemoryStatus.h"
#include "platform/win32/WinError.h"

namespace {

// The cast keeps the low 32 bits and the shift brings down the high ones, so Ticks(Ft(t)) == t for
// any 64-bit t: 0x8000000000000000 becomes low 0, high 0x80000000.
FILETIME Ft(uint64_t ticks) { return {static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)}; }
uint64_t Ticks(const FILETIME& ft) { return (uint64_t{ft.dwHighDateTime} << 32) | ft.dwLowDateTime; }

TEST(FileTime, ConversionTable) {
  struct Case {
    uint64_t ticks;
    SYSTEMTIME st;  // year, month, day of week, day, hour, minute, second, ms
  } cases[] = {
      {0ull, {1601, 1, 1, 1, 0, 0, 0, 0}},
      {94405824000000000ull, {1900, 3, 4, 1, 0, 0, 0, 0}},
      {116444736000000000ull, {1970, 1, 4, 1, 0, 0, 0, 0}},
      {125963012967890000ull, {2000, 2, 2, 29, 12, 34, 56, 789}},
      {133485407999990000ull, {2023, 12, 0, 31, 23, 59, 59, 999}},
      {137919572480000000ull, {2038, 1, 2, 19, 3, 14, 8, 0}},
      {0x7FFFFFFFFFFFFFFFull, {30828, 9, 4, 14, 2, 48, 5, 477}},
  };
  for (const Case& c : cases) {
    const FILETIME ft = Ft(c.ticks);
    SYSTEMTIME st{};
    ASSERT_TRUE(FileTimeToSystemTime(&ft, &st)) << c.ticks;
    // A SYSTEMTIME is eight 16-bit fields without padding, so comparing bytes compares the day of
    // the week as well.
    EXPECT_EQ(std::memcmp(&st, &c.st, sizeof st), 0)
        << c.ticks << " -> " << st.wYear << "-" << st.wMonth << "-" << st.wDay << " dow " << st.wDayOfWeek << " "
        << st.wHour << ":" << st.wMinute << ":" << st.wSecond << "." << st.wMilliseconds;
    FILETIME back{};
    ASSERT_TRUE(SystemTimeToFileTime(&c.st, &back));
    // What lies below a millisecond (10000 ticks of 100 ns) is lost on the way: the last row ends
    // in 5807 and comes back ending in 0000. The other rows are whole milliseconds and return
    // unchanged.
    EXPECT_EQ(Ticks(back), c.ticks - c.ticks % 10000) << "whole milliseconds";
  }
}

TEST(FileTime, ValuesOutsideTheRangeAreRefused) {
  // One tick past the last row of the table above, the first value with the top bit set.
  const FILETIME tooLate = Ft(0x8000000000000000ull);
  SYSTEMTIME st{7, 7, 7, 7, 7, 7, 7, 7};
  EXPECT_FALSE(FileTimeToSystemTime(&tooLate, &st));
  EXPECT_EQ(st.wYear, 7) << "output untouched";
  const SYSTEMTIME bad[] = {
      {1900, 2, 0, 29, 0, 0, 0, 0},  // 1900 is not a leap year
      {1600, 12, 0, 31, 0, 0, 0, 0},
      {2000, 13, 0, 1, 0, 0, 0, 0},
      {2000, 4, 0, 31, 0, 0, 0, 0},
      {2000, 1, 0, 1, 24, 0, 0, 0},
      {2000, 1, 0, 1, 0, 0, 0, 1000},
  };
  for (const SYSTEMTIME& s : bad) {
    FILETIME ft{1, 2};
    EXPECT_FALSE(SystemTimeToFileTime(&s, &ft)) << s.wYear << "-" << s.wMonth << "-" << s.wDay;
    EXPECT_EQ(ft.dwLowDateTime, 1u);
  }
}

TEST(FileTime, LocalTimeFollowsTheZoneAtThatInstant) {
  const char* old = std::getenv("TZ");
  // Copied because setenv may invalidate what getenv returned; old itself is only tested for null
  // afterwards.
  const std::string saved = old ? old : "";
  // POSIX form: one hour ahead of UTC, two from the last Sunday in March to the last Sunday in
  // October.
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  const uint64_t hour = 36000000000ull;
  const uint64_t winter = 133485407999990000ull;     // 2023-12-31
  const uint64_t summer = 125963012967890000ull + 120 * 24 * hour;  // late June 2000
  FILETIME local{};
  const FILETIME w = Ft(winter), s = Ft(summer);
  ASSERT_TRUE(FileTimeToLocalFileTime(&w, &local));
  EXPECT_EQ(Ticks(local), winter + hour);
  ASSERT_TRUE(FileTimeToLocalFileTime(&s, &local));
  EXPECT_EQ(Ticks(local), summer + 2 * hour);
  if (old)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

TEST(CriticalSection, OwnerMayEnterAgainAndOthersWait) {
  CRITICAL_SECTION section;
  InitializeCriticalSection(&section);
  EnterCriticalSection(&section);
  EnterCriticalSection(&section);
  // Needs no atomic: the other thread writes it while holding the section, the first check reads
  // it while this thread still holds it, and join orders the last read.
  bool otherEntered = false;
  std::thread other([&] {
    EnterCriticalSection(&section);
    otherEntered = true;
    LeaveCriticalSection(&section);
  });
  LeaveCriticalSection(&section);
  EXPECT_FALSE(otherEntered) << "still held once";
  LeaveCriticalSection(&section);
  other.join();
  EXPECT_TRUE(otherEntered);
  DeleteCriticalSection(&section);
}

TEST(CodePages, WideToMultiByteTable) {
  struct Case {
    UINT codePage;
    const wchar_t* text;
    // One literal below is split after \xf3, as the d that follows is a hex digit and would be
    // read into the escape.
    std::string bytes;
    bool usedDefault;
  } cases[] = {
      {CP_UTF8, L"caf\u00e9 \u20ac", "caf\xc3\xa9 \xe2\x82\xac", false},
      {CP_ACP, L"caf\u00e9 \u20ac", "caf\xe9 \x80", false},
      {CP_ACP, L"\u0142\u00f3d\u017a", "?\xf3" "d?", true},  // Polish letters 1252 lacks
      {CP_1252, L"\u2122", "\x99", false},
      {CP_ACP, L"\x81\x9d", "\x81\x9d", false},  // unassigned bytes stand for themselves
  };
  for (const Case& c : cases) {
    BOOL usedDefault = -1;
    const int length = static_cast<int>(std::wcslen(c.text));
    // A null buffer of size 0 asks for the length. With an explicit text length no terminator is
    // counted: the first row needs 9 bytes in UTF-8, the second 6 for the same text.
    const int needed = WideCharToMultiByte(c.codePage, 0, c.text, length, nullptr, 0, nullptr, &usedDefault);
    ASSERT_EQ(needed, static_cast<int>(c.bytes.size()));
    std::string out(static_cast<size_t>(needed), '\0');
    EXPECT_EQ(WideCharToMultiByte(c.codePage, 0, c.text, length, out.data(), needed, nullptr, &usedDefault), needed);
    EXPECT_EQ(out, c.bytes);
    EXPECT_EQ(usedDefault, c.usedDefault ? TRUE : FALSE);
    std::wstring back(static_cast<size_t>(MultiByteToWideChar(c.codePage, 0, out.data(), needed, nullptr, 0)), L'\0');
    MultiByteToWideChar(c.codePage, 0, out.data(), needed, back.data(), static_cast<int>(back.size()));
    if (!c.usedDefault) {
      EXPECT_EQ(back, c.text);
    }
  }
}

TEST(CodePages, TerminatorBuffersAndBadInput) {
  char buffer[100];
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, L"0.5", -1, buffer, 100, nullptr, nullptr), 4) << "terminator counted";
  EXPECT_STREQ(buffer, "0.5");
  char small[3] = {'x', 'x', 'x'};
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, L"0.5", -1, small, 3, nullptr, nullptr), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(small[0], 'x') << "nothing written";
  EXPECT_EQ(WideCharToMultiByte(932, 0, L"a", 1, buffer, 100, nullptr, nullptr), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));

  wchar_t wide[8];
  // Without the flag the bad byte turns into U+FFFD and counts as a character; with it the whole
  // call fails.
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "a\xff", 2, wide, 8), 2);
  EXPECT_EQ(wide[1], L'\uFFFD');
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, "a\xff", 2, wide, 8), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "\x80\x81", 2, wide, 8), 2);
  EXPECT_EQ(wide[0], L'\u20AC');
  EXPECT_EQ(wide[1], L'\x81');
}

TEST(CurrentDirectory, ReportsTheProcessDirectoryAndTheSizeNeeded) {
  const std::wstring expected = Utf8ToWide(std::filesystem::current_path().string());
  const DWORD needed = GetCurrentDirectory(0, nullptr);
  // The size asked for counts the terminator, while the length returned by a successful copy does
  // not.
  EXPECT_EQ(needed, expected.size() + 1);
  std::wstring buffer(needed, L'#');
  EXPECT_EQ(GetCurrentDirectoryW(needed, buffer.data()), expected.size());
  EXPECT_STREQ(buffer.c_str(), expected.c_str());
  wchar_t tiny[2] = {L'#', L'#'};
  EXPECT_EQ(GetCurrentDirectory(1, tiny), needed);
  EXPECT_EQ(tiny[0], L'#');
}

TEST(MemoryStatus, ReportsTheSystemAndHonoursTheOverride) {
  MEMORYSTATUSEX status{};
  EXPECT_FALSE(GlobalMemoryStatusEx(&status)) << "dwLength not set";
  status.dwLength = sizeof status;
  ASSERT_TRUE(GlobalMemoryStatusEx(&status));
  EXPECT_GT(status.ullTotalPhys, 0u);
  EXPECT_LE(status.ullAvailPhys, status.ullTotalPhys);
  EXPECT_GT(status.ullAvailVirtual, 0u);
  EXPECT_LE(status.ullAvailVirtual, status.ullTotalVirtual);
  win32::SetAvailableVirtualMemoryOverride(50'000'000);
  ASSERT_TRUE(GlobalMemoryStatusEx(&status));
  EXPECT_EQ(status.ullAvailVirtual, 50'000'000u);
  // The override stays in force from call to call, so it is cleared for whatever runs later in
  // this process.
  win32::SetAvailableVirtualMemoryOverride(std::nullopt);
}

}  // namespace
