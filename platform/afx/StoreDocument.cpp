#include "platform/afx/StoreDocument.h"

#include "platform/afx/CException.h"
#include "platform/afx/CFile.h"
#include "platform/afx/CFileException.h"
#include "platform/win32/FileReplacement.h"

namespace {

// The document's replacement as a file the archive writes through; errors
// name the document.
class CFileBeside : public CFile {
public:
  explicit CFileBeside(const CString& target) : m_replacement(target.ToUtf8()) {
    m_strFileName = target;
    if (!m_replacement.IsOpen()) ThrowOsError(m_replacement.Error());
    m_hFile = m_replacement.Descriptor();
  }
  // The replacement closes its file (and removes it unless put in place).
  ~CFileBeside() override { m_hFile = -1; }
  // Flushes the new file to disk and renames it over the document.
  void PutInPlace() {
    m_hFile = -1;
    if (!m_replacement.Commit()) ThrowOsError(m_replacement.Error());
  }

private:
  FileReplacement m_replacement;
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
