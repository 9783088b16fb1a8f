// CMemFile: a file held in memory, for archives that are not stored on disk.
// The buffer grows as it is written, or is a caller's buffer attached to it.
#pragma once

#include "platform/afx/CFile.h"

class CMemFile : public CFile {
  DECLARE_DYNAMIC(CMemFile)

public:
  // An empty file whose buffer grows in steps of nGrowBytes.
  explicit CMemFile(UINT nGrowBytes = 1024);
  // A file over the caller's buffer; see Attach.
  CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
  ~CMemFile() override;

  // Puts the caller's buffer under the file; the caller keeps owning it.
  // nGrowBytes 0: the file holds the buffer's nBufferSize bytes and cannot
  // grow past them (writing further raises CMemoryException). Otherwise the
  // file starts empty and, when it must grow, moves to a buffer of its own.
  void Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
  // Ends the file and hands its buffer out: an attached buffer goes back to
  // its owner; the file's own buffer (from malloc) now belongs to the caller,
  // who releases it with free(). GetLength() before Detach tells its size.
  BYTE* Detach();

  BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr) override;
  UINT Read(void* lpBuf, UINT nCount) override;
  void Write(const void* lpBuf, UINT nCount) override;
  ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
  ULONGLONG GetPosition() const override { return m_nPosition; }
  ULONGLONG GetLength() const override { return m_nFileSize; }
  void SetLength(ULONGLONG dwNewLen) override;
  void Flush() override {}
  void Close() override;
  void Abort() override { Close(); }

  // The contents, valid until the next write or Close.
  const BYTE* GetBufferPtr() const { return m_lpBuffer; }

private:
  void GrowFile(size_t newLength);
  void FreeOwnBuffer();

  BYTE* m_lpBuffer = nullptr;
  size_t m_nBufferSize = 0;  // capacity
  size_t m_nFileSize = 0;
  size_t m_nPosition = 0;
  UINT m_nGrowBytes = 1024;
  bool m_bOwnsBuffer = true;  // false while a caller's buffer is attached
};
