// Texts shared by the text displays' headings and tables: the heading
// colours and gaps, the file title, the retention-time format and a few
// small text helpers.
#pragma once

#include "platform/afx/CString.h"
#include "platform/win32/wintypes.h"

class CRawfile;

namespace textheadings {

// Labels are black, values dark blue, both palette-relative.
inline constexpr COLORREF kLabelColour = PALETTERGB(0, 0, 0);
inline constexpr COLORREF kValueColour = PALETTERGB(0, 0, 150);
// Characters between a value and the label that follows it, and between a
// label and its value.
inline constexpr double kLabelGap = 1.0;
inline constexpr double kValueGap = 0.5;

// The file's name without its folders and without its last extension (a
// dot followed by at least one character); empty without a file.
CString FileTitle(const CRawfile* file);
CString FileTitle(const CString& path);

// Decimals of retention times: the data system's setting, 2 when it has none.
int RetentionTimePrecision();
// "%.<p>f", or "%<width>.<p>f" for a width above 0, with the retention-time
// precision p.
CString RetentionTimeFormat(int width = 0);
// The time printed with RetentionTimeFormat().
CString FormatRetentionTime(double minutes);

// The string-table text (empty when the table lacks it).
CString LoadText(UINT id);
// The text cut to its first `count` characters.
CString FirstChars(const CString& text, int count);
// Formats a number into a cell: the text, cut to its first 79 characters
// (what a cell of 80 characters with its terminator holds).
CString FormatCell(const wchar_t* format, double value);
CString FormatCell(const wchar_t* format, int value);

}  // namespace textheadings
