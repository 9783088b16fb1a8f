#include "lists/RawFillHeading.h"

#include <cwchar>
#include <ctime>

#include "engine/CtextBlock.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/utility/FileNames.h"
#include "platform/win32/CurrentDirectory.h"
#include "platform/win32/FileTime.h"

namespace {

constexpr COLORREF kValueColour = PALETTERGB(0, 0, 150);
constexpr int kDisplayNameLength = 40;
constexpr DWORD kMaxDirectory = 260;
constexpr int kMaxComment = 4095;
constexpr size_t kMaxDate = 128;
constexpr double kCommentGap = 1.1;

// The current directory, ending in a separator; empty when it cannot be
// read (or is longer than kMaxDirectory): the name is then shown whole.
CString CurrentDirectory() {
  wchar_t buffer[kMaxDirectory] = {};
  const DWORD length = GetCurrentDirectoryW(kMaxDirectory, buffer);
  if (length == 0 || length >= kMaxDirectory) return CString();
  CString directory(buffer);
  if (directory[directory.GetLength() - 1] != L'\\') directory += L'\\';
  return directory;
}

// The path without a three-character extension ("run.raw" -> "run"); any
// other ending is kept.
CString WithoutShortExtension(const CString& path) {
  const int length = path.GetLength();
  if (length < 4 || path[length - 4] != L'.') return path;
  for (int i = length - 3; i < length; ++i)
    if (path[i] == L'.') return path;
  return path.Left(length - 4);
}

// The file date as the locale writes a date and a time. Its fields are
// taken as local time; a date before 1900 shows time value 0, and one that
// cannot be turned into a local time shows nothing.
CString FormatFileDate(const FILETIME& date) {
  SYSTEMTIME st{};
  FileTimeToSystemTime(&date, &st);
  std::time_t value = 0;
  if (st.wYear >= 1900) {
    std::tm fields{};
    fields.tm_year = st.wYear - 1900;
    fields.tm_mon = st.wMonth - 1;
    fields.tm_mday = st.wDay;
    fields.tm_hour = st.wHour;
    fields.tm_min = st.wMinute;
    fields.tm_sec = st.wSecond;
    fields.tm_isdst = -1;  // the time library decides on daylight saving
    value = std::mktime(&fields);
    if (value == static_cast<std::time_t>(-1)) return CString();
  }
  std::tm local{};
  if (localtime_r(&value, &local) == nullptr) return CString();
  wchar_t text[kMaxDate] = {};
  if (std::wcsftime(text, kMaxDate, L"%x %X", &local) == 0) return CString();
  return CString(text);
}

// The comment's lines (at most its first kMaxComment characters, split at
// every CR and LF, empty pieces skipped): the first at the start of the
// second heading line, the others after it.
void AddCommentLines(CtextBlock& block, const CString& comment) {
  const CString text = comment.Left(kMaxComment);
  bool first = true;
  int start = 0;
  const int length = text.GetLength();
  for (int i = 0; i <= length; ++i) {
    if (i < length && text[i] != L'\r' && text[i] != L'\n') continue;
    if (i > start) {
      const CString line = text.Mid(start, i - start);
      if (first)
        block.Add(line, 0.2, 1.1, kValueColour, false);
      else
        block.Append(line, kCommentGap, kValueColour, false);
      first = false;
    }
    start = i + 1;
  }
}

}  // namespace

void RawFillHeading(CtextBlock& block, CRawfile* file) {
  block.ClearMessages();
  if (file == nullptr) return;

  const CString directory = CurrentDirectory();
  CString name;
  GetDisplayName(name, WithoutShortExtension(file->FileName()), kDisplayNameLength, directory,
                 directory.GetLength(), 0, 1);
  block.Add(name, 0.2, 0.1, kValueColour, false);

  block.Add(FormatFileDate(file->CreationDate()), 40.1, 0.1, kValueColour, false);

  // Where the sequence row leaves them empty, the sample name and comment
  // give way to the instrument's name and model of the file's current stream.
  const CVirtualData* stream = file->GetVirtualDataObject();
  const CString instName = stream ? stream->GetInstID().InstName() : CString();
  const CString instModel = stream ? stream->GetInstID().Model() : CString();
  const CSeqRow& row = file->GetSeqRow();
  block.Add(row.SampleName().IsEmpty() ? instName : row.SampleName(), 60.1, 0.1, kValueColour, false);
  if (row.Comment().IsEmpty())
    block.Add(instModel, 0.2, 1.1, kValueColour, false);
  else
    AddCommentLines(block, row.Comment());

  block.UnderLine(1);
}
