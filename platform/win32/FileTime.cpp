/*
 * Splits tick counts into whole days and the rest of the day, and puts them together again. File
 * times count days from 1601 and the calendar helpers from 1970, with kDaysTo1970 leading from one
 * to the other. Results are assigned only after the last check, so a failed call leaves the output
 * as it was.
 */
#include "platform/win32/FileTime.h"

#include <ctime>

namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerDay = kTicksPerSecond * 86'400;
// Days from 1601-01-01 to 1970-01-01.
constexpr int64_t kDaysTo1970 = 134'774;

uint64_t Ticks(const FILETIME& ft) {
  return (static_cast<uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
}

FILETIME FromTicks(uint64_t ticks) {
  return FILETIME{static_cast<DWORD>(ticks & 0xFFFFFFFFu), static_cast<DWORD>(ticks >> 32)};
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's
// days_from_civil).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years run from March here, which puts the leap day at the end; January and February belong to
  // the year before.
  y -= m <= 2;
  // The 399 makes the division round down for negative years: -1 falls in era -1, not 0.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // The fraction gives the days before each month counted from March: 0 for March, 31 for April,
  // 61 for May.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 1970-01-01 has era 4 and day 135080 of it: 584388 + 135080 - 719468 = 0.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out before dividing by 365, so the last day of a leap year does not spill
  // into the next year.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Month counted from March: 0 is March, 11 is February. Day 31 gives 157 / 153 = 1, April.
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2);
}

bool IsLeap(unsigned y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

unsigned DaysInMonth(unsigned y, unsigned m) {
  static const unsigned days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

}  // namespace

BOOL FileTimeToSystemTime(const FILETIME* fileTime, SYSTEMTIME* systemTime) {
  if (!fileTime || !systemTime) return FALSE;
  const uint64_t ticks = Ticks(*fileTime);
  // A tick count with the top bit set would not fit the signed arithmetic used below.
  if (ticks >> 63) return FALSE;
  const int64_t days = static_cast<int64_t>(ticks / kTicksPerDay);
  const uint64_t rest = ticks % kTicksPerDay;
  int64_t year;
  unsigned month, day;
  CivilFromDays(days - kDaysTo1970, year, month, day);
  SYSTEMTIME st{};
  st.wYear = static_cast<WORD>(year);
  st.wMonth = static_cast<WORD>(month);
  st.wDay = static_cast<WORD>(day);
  st.wDayOfWeek = static_cast<WORD>((days + 1) % 7);  // 1601-01-01 was a Monday
  st.wHour = static_cast<WORD>(rest / (3600 * kTicksPerSecond));
  st.wMinute = static_cast<WORD>(rest / (60 * kTicksPerSecond) % 60);
  st.wSecond = static_cast<WORD>(rest / kTicksPerSecond % 60);
  st.wMilliseconds = static_cast<WORD>(rest / 10'000 % 1000);
  *systemTime = st;
  return TRUE;
}

BOOL SystemTimeToFileTime(const SYSTEMTIME* systemTime, FILETIME* fileTime) {
  if (!systemTime || !fileTime) return FALSE;
  const SYSTEMTIME& st = *systemTime;
  // The month is checked before DaysInMonth uses it as an array index.
  if (st.wYear < 1601 || st.wYear > 30828 || st.wMonth < 1 || st.wMonth > 12 || st.wDay < 1 ||
      st.wDay > DaysInMonth(st.wYear, st.wMonth) || st.wHour > 23 || st.wMinute > 59 || st.wSecond > 59 ||
      st.wMilliseconds > 999)
    return FALSE;
  const int64_t days = DaysFromCivil(st.wYear, st.wMonth, st.wDay) + kDaysTo1970;
  const uint64_t ticks = static_cast<uint64_t>(days) * kTicksPerDay +
                         ((st.wHour * 60 + st.wMinute) * 60 + st.wSecond) * static_cast<uint64_t>(kTicksPerSecond) +
                         st.wMilliseconds * 10'000ull;
  // Year 30828 passes the range check above but runs past 2^63 ticks in September. The sum still
  // fits 64 unsigned bits, so the top bit shows this reliably.
  if (ticks >> 63) return FALSE;
  *fileTime = FromTicks(ticks);
  return TRUE;
}

BOOL FileTimeToLocalFileTime(const FILETIME* fileTime, FILETIME* localFileTime) {
  if (!fileTime || !localFileTime) return FALSE;
  const uint64_t ticks = Ticks(*fileTime);
  if (ticks >> 63) return FALSE;
  // Whole seconds are enough to look up the offset; the fraction is kept because the shift is
  // added to the full tick count.
  const int64_t unixSeconds = static_cast<int64_t>(ticks / kTicksPerSecond) - kDaysTo1970 * 86'400;
  const std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  if (!localtime_r(&t, &local)) return FALSE;
  const int64_t shifted = static_cast<int64_t>(ticks) + static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
  // West of UTC, the first hours of 1601 would fall before tick 0.
  if (shifted < 0) return FALSE;
  *localFileTime = FromTicks(static_cast<uint64_t>(shifted));
  return TRUE;
}
