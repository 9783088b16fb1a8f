#include "platform/afx/StoreDocument.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/afx/CException.h"
#include "platform/afx/CFile.h"
#include "platform/afx/CFileException.h"

namespace {

// The new file beside the document: created exclusively, with the old
// file's permissions when there is one; removed unless it was put in place.
class CFileBeside : public CFile {
public:
  explicit CFileBeside(const CString& target) {
    static std::atomic<unsigned> s_serial{0};
    const std::string base = target.ToUtf8();
    for (int attempt = 0; attempt < 100 && m_hFile < 0; ++attempt) {
      m_path = base + ".save-" + std::to_string(::getpid()) + "-" + std::to_string(s_serial++);
      m_hFile = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (m_hFile < 0 && errno != EEXIST) break;
    }
    if (m_hFile < 0) AfxThrowFileException(CFileException::OsErrorToException(errno), errno, target);
    m_strFileName = target;  // errors name the document
    struct stat old {};
    if (::stat(base.c_str(), &old) == 0) ::fchmod(m_hFile, old.st_mode & 07777);
  }
  ~CFileBeside() override {
    Abort();
    if (!m_bPlaced) ::unlink(m_path.c_str());
  }
  // Flushes, closes and renames over the document.
  void PutInPlace() {
    Flush();
    Close();
    const std::string target = m_strFileName.ToUtf8();
    if (std::rename(m_path.c_str(), target.c_str()) != 0) ThrowOsError(errno);
    m_bPlaced = true;
    // Makes the rename itself durable; a failure here leaves a good file.
    const size_t slash = target.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : target.substr(0, slash == 0 ? 1 : slash);
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
      ::fsync(dirFd);
      ::close(dirFd);
    }
  }

private:
  std::string m_path;
  bool m_bPlaced = false;
};

}  // namespace

BOOL StoreDocument(LPCTSTR lpszPathName, const std::function<void(CArchive&)>& store, CString* pErrorText) {
  try {
    CFileBeside file{CString(lpszPathName)};
    {
      CArchive ar(&file, CArchive::store | CArchive::bNoFlushOnDelete);
      try {
        store(ar);
        ar.Close();
      } catch (...) {
        ar.Abort();
        throw;
      }
    }
    file.PutInPlace();
    return TRUE;
  } catch (CException* e) {
    if (pErrorText != nullptr) *pErrorText = e->GetErrorMessage();
    e->Delete();
    return FALSE;
  }
}
