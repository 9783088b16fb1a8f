// CFile: a binary file of the operating system, opened by name, read and
// written at a current position. Failures raise CFileException (thrown as a
// pointer; see CException.h). CMemFile derives from it for files in memory.
#pragma once

#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"

class CFileException;

class CFile : public CObject {
  DECLARE_DYNAMIC(CFile)

public:
  enum OpenFlags : UINT {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareCompat = 0x0000,  // sharing flags are accepted and have no effect
    shareExclusive = 0x0010,
    shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030,
    shareDenyNone = 0x0040,
    modeNoInherit = 0x0080,
    modeCreate = 0x1000,      // create the file, emptying one that exists
    modeNoTruncate = 0x2000,  // with modeCreate: keep an existing file's contents
    typeText = 0x4000,
    typeBinary = 0x8000,
  };
  enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };

  CFile() = default;
  // Opens at once; raises CFileException when the file cannot be opened.
  CFile(LPCTSTR lpszFileName, UINT nOpenFlags);
  // Closes the file; errors while closing are not reported here.
  ~CFile() override;
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  // FALSE when the file cannot be opened; *pError, when given, says why.
  virtual BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr);
  // Reads up to nCount bytes; returns how many were read (0 at the end).
  virtual UINT Read(void* lpBuf, UINT nCount);
  // Writes all nCount bytes or raises.
  virtual void Write(const void* lpBuf, UINT nCount);
  // Moves the position; returns the new position from the beginning.
  virtual ULONGLONG Seek(LONGLONG lOff, UINT nFrom);
  void SeekToBegin() { Seek(0, begin); }
  ULONGLONG SeekToEnd() { return Seek(0, end); }
  virtual ULONGLONG GetPosition() const;
  virtual ULONGLONG GetLength() const;
  virtual void SetLength(ULONGLONG dwNewLen);
  virtual void Flush();
  // Closes the file; raises when the system reports an error.
  virtual void Close();
  // Closes the file and ignores every error.
  virtual void Abort();

  BOOL IsOpen() const { return m_hFile >= 0 ? TRUE : FALSE; }
  // The name the file was opened with, and its last component.
  CString GetFilePath() const { return m_strFileName; }
  CString GetFileName() const;
  void SetFilePath(LPCTSTR lpszNewName) { m_strFileName = lpszNewName; }

protected:
  [[noreturn]] void ThrowOsError(int osError) const;

  int m_hFile = -1;  // POSIX descriptor, -1 when closed
  CString m_strFileName;
};
