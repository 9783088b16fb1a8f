/*
 * Builds the short strings that headings and table cells print. Retention times pass through a
 * printf format built at each call from the precision setting, while other numbers use the
 * caller's format and are cut to the cell length.
 */
#include "lists/TextHeadings.h"

#include "platform/rawfile/CRawfile.h"
#include "platform/registry/QuarrionDefaults.h"
#include "platform/utility/FileNames.h"

namespace textheadings {

namespace {

constexpr int kCellCharacters = 79;

}  // namespace

CString FileTitle(const CString& path) {
  CString name;
  GetFileName(path, name);
  const int dot = name.ReverseFind(L'.');
  // Only the last dot counts: "a.b.raw" gives "a.b", while "run." keeps its dot because nothing
  // follows it.
  if (dot >= 0 && dot + 1 < name.GetLength()) return name.Left(dot);
  return name;
}

CString FileTitle(const CRawfile* file) { return file ? FileTitle(file->FileName()) : CString(); }

int RetentionTimePrecision() {
  int precision = 2;
  GetQuarrionRetentionTimePrecision(precision);
  return precision;
}

// The doubled percent sign leaves one literal "%" in the result: width 8 with precision 2 gives
// "%8.2f", width 0 gives "%.2f".
CString RetentionTimeFormat(int width) {
  CString format;
  if (width > 0)
    format.Format(L"%%%d.%df", width, RetentionTimePrecision());
  else
    format.Format(L"%%.%df", RetentionTimePrecision());
  return format;
}

CString FormatRetentionTime(double minutes) {
  CString text;
  text.Format(RetentionTimeFormat(), minutes);
  return text;
}

CString LoadText(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

CString FirstChars(const CString& text, int count) {
  return text.GetLength() > count ? text.Left(count) : text;
}

CString FormatCell(const wchar_t* format, double value) {
  CString text;
  text.Format(format, value);
  return FirstChars(text, kCellCharacters);
}

CString FormatCell(const wchar_t* format, int value) {
  CString text;
  text.Format(format, value);
  return FirstChars(text, kCellCharacters);
}

}  // namespace textheadings
