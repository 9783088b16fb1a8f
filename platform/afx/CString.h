// CString: the class library's wide string, held as wchar_t in memory and
// converted to UTF-16LE wherever text is stored or exported.
#pragma once

#include <cstdarg>
#include <string>
#include <type_traits>
#include <string_view>

#include "platform/win32/wintypes.h"

class CString {
public:
  CString() = default;
  CString(const wchar_t* s) : m_str(s ? s : L"") {}
  CString(const wchar_t* s, int length)
      : m_str(s && length > 0 ? std::wstring(s, static_cast<size_t>(length)) : std::wstring()) {}
  CString(wchar_t ch, int repeat = 1) : m_str(static_cast<size_t>(repeat > 0 ? repeat : 0), ch) {}
  // Narrow text is taken as UTF-8.
  CString(const char* s);
  CString(const std::wstring& s) : m_str(s) {}
  CString(std::wstring&& s) : m_str(std::move(s)) {}
  explicit CString(std::wstring_view s) : m_str(s) {}

  int GetLength() const { return static_cast<int>(m_str.size()); }
  bool IsEmpty() const { return m_str.empty(); }
  void Empty() { m_str.clear(); }
  const wchar_t* GetString() const { return m_str.c_str(); }
  operator const wchar_t*() const { return m_str.c_str(); }
  const std::wstring& str() const { return m_str; }
  std::wstring& str() { return m_str; }
  // UTF-8 form, for file names and the C runtime.
  std::string ToUtf8() const;

  // An index outside the text raises CInvalidArgException.
  wchar_t GetAt(int i) const;
  void SetAt(int i, wchar_t ch);
  wchar_t operator[](int i) const { return GetAt(i); }

  CString& operator=(const wchar_t* s) { m_str = s ? s : L""; return *this; }
  CString& operator=(wchar_t ch) { m_str.assign(1, ch); return *this; }
  CString& operator+=(const CString& s) { m_str += s.m_str; return *this; }
  CString& operator+=(const wchar_t* s) { if (s) m_str += s; return *this; }
  CString& operator+=(wchar_t ch) { m_str += ch; return *this; }
  void Append(const wchar_t* s) { *this += s; }
  void AppendChar(wchar_t ch) { m_str += ch; }

  friend CString operator+(const CString& a, const CString& b) { return CString(a.m_str + b.m_str); }
  friend CString operator+(const CString& a, const wchar_t* b) { return CString(a.m_str + (b ? b : L"")); }
  friend CString operator+(const wchar_t* a, const CString& b) { return CString((a ? a : L"") + b.m_str); }
  friend CString operator+(const CString& a, wchar_t b) { return CString(a.m_str + b); }
  friend CString operator+(wchar_t a, const CString& b) { return CString(std::wstring(1, a) + b.m_str); }

  friend bool operator==(const CString& a, const CString& b) { return a.m_str == b.m_str; }
  friend bool operator==(const CString& a, const wchar_t* b) { return a.m_str == (b ? b : L""); }
  friend bool operator==(const wchar_t* a, const CString& b) { return b == a; }
  friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
  friend bool operator!=(const CString& a, const wchar_t* b) { return !(a == b); }
  friend bool operator!=(const wchar_t* a, const CString& b) { return !(b == a); }
  friend bool operator<(const CString& a, const CString& b) { return a.m_str < b.m_str; }
  friend bool operator>(const CString& a, const CString& b) { return b < a; }
  friend bool operator<=(const CString& a, const CString& b) { return !(b < a); }
  friend bool operator>=(const CString& a, const CString& b) { return !(a < b); }

  int Compare(const wchar_t* s) const;
  int CompareNoCase(const wchar_t* s) const;

  // Windows wide-printf conventions: %s and %c take wide arguments, %S and
  // %hs narrow ones (in the ANSI code page), %ld and %lu are 32 bits, %I64d
  // 64 bits. %n prints nothing and writes nothing. Each conversion is written
  // on its own, so one argument cannot spoil the rest of the text. Arguments
  // are checked as the call is compiled: a string object must be passed as
  // its text (GetString() or a cast to LPCTSTR), never as itself.
  template <class... Args>
  void Format(const wchar_t* format, Args... args) {
    CheckFormatArguments<Args...>();
    FormatUnchecked(format, args...);
  }
  // The format is the string-table entry nFormatID (empty when missing).
  template <class... Args>
  void Format(UINT nFormatID, Args... args) {
    CheckFormatArguments<Args...>();
    FormatIdUnchecked(nFormatID, args...);
  }
  void FormatV(const wchar_t* format, va_list args);
  template <class... Args>
  void AppendFormat(const wchar_t* format, Args... args) {
    CheckFormatArguments<Args...>();
    AppendFormatUnchecked(format, args...);
  }
  // Loads the string-table entry; false (and empty) when there is none.
  bool LoadString(UINT id);

  int Find(wchar_t ch, int start = 0) const;
  int Find(const wchar_t* sub, int start = 0) const;
  int ReverseFind(wchar_t ch) const;
  int FindOneOf(const wchar_t* chars) const;
  CString Left(int count) const;
  CString Right(int count) const;
  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  CString SpanIncluding(const wchar_t* chars) const;
  CString SpanExcluding(const wchar_t* chars) const;
  CString Tokenize(const wchar_t* tokens, int& start) const;

  CString& Trim();
  CString& TrimLeft();
  CString& TrimRight();
  CString& Trim(wchar_t ch);
  CString& TrimLeft(wchar_t ch);
  CString& TrimRight(wchar_t ch);
  CString& Trim(const wchar_t* chars);
  CString& TrimLeft(const wchar_t* chars);
  CString& TrimRight(const wchar_t* chars);
  CString& MakeUpper();
  CString& MakeLower();
  CString& MakeReverse();

  int Replace(wchar_t oldCh, wchar_t newCh);
  int Replace(const wchar_t* oldText, const wchar_t* newText);
  int Remove(wchar_t ch);
  int Insert(int index, wchar_t ch);
  int Insert(int index, const wchar_t* s);
  int Delete(int index, int count = 1);

  // Buffer access: the caller writes at most minLength characters, then calls
  // ReleaseBuffer, which cuts the text at the first NUL (or at newLength).
  wchar_t* GetBuffer(int minLength = 0);
  wchar_t* GetBufferSetLength(int length);
  void ReleaseBuffer(int newLength = -1);
  void Truncate(int length);

private:
  // Only numbers, characters, pointers and enumerations can pass through a
  // C variable argument list.
  template <class... Args>
  static constexpr void CheckFormatArguments() {
    static_assert(((std::is_arithmetic_v<Args> || std::is_pointer_v<Args> || std::is_enum_v<Args> ||
                    std::is_null_pointer_v<Args>) && ...),
                  "format argument is not a number, character or pointer: pass a string object as its "
                  "text (GetString() or LPCTSTR)");
  }
  void FormatUnchecked(const wchar_t* format, ...);
  void FormatIdUnchecked(UINT nFormatID, ...);
  void AppendFormatUnchecked(const wchar_t* format, ...);

  std::wstring m_str;
};

// Conversions between the in-memory text and UTF-8 / UTF-16LE.
std::string WideToUtf8(std::wstring_view text);
std::wstring Utf8ToWide(std::string_view text);
std::u16string WideToUtf16(std::wstring_view text);
std::wstring Utf16ToWide(std::u16string_view text);
