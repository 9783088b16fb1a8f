// Conversions between wide text and multibyte text in UTF-8 or the ANSI code
// page (Windows-1252, the Western European code page, stands for CP_ACP and
// CP_OEMCP here).
#pragma once

#include "platform/win32/wintypes.h"

constexpr UINT CP_ACP = 0;
constexpr UINT CP_OEMCP = 1;
constexpr UINT CP_1252 = 1252;
constexpr UINT CP_UTF8 = 65001;

constexpr DWORD MB_ERR_INVALID_CHARS = 0x8;
constexpr DWORD WC_NO_BEST_FIT_CHARS = 0x400;
constexpr DWORD WC_ERR_INVALID_CHARS = 0x80;

// Returns the number of bytes written, or needed when `outSize` is 0. A
// length of -1 converts up to and including the terminator. Characters the
// code page lacks become `defaultChar` ('?' when null) and set *usedDefault.
// 0 with GetLastError ERROR_INSUFFICIENT_BUFFER when the output does not fit
// (nothing is written then), ERROR_INVALID_PARAMETER for an unknown code page.
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR text, int length, LPSTR out, int outSize,
                        LPCSTR defaultChar, BOOL* usedDefault);
// Returns the number of wide characters written, or needed when `outSize` is
// 0. Invalid UTF-8 becomes U+FFFD, or fails with
// ERROR_NO_UNICODE_TRANSLATION under MB_ERR_INVALID_CHARS.
int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR text, int length, LPWSTR out, int outSize);
