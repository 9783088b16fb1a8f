// StoreDocument: saves a document (a layout, say) through a storing archive
// without putting the file already there at risk. The archive writes into a
// new file beside the old one, which is flushed to disk and then renamed
// over it; when anything fails the old file is left byte for byte as it was.
#pragma once

#include <functional>

#include "platform/afx/CArchive.h"
#include "platform/afx/CString.h"

// Runs store against an archive over a new file beside lpszPathName and puts
// that file in place. TRUE when the document was saved; FALSE when it was
// not, with the reason in *pErrorText when given (the exception's message:
// a file that could not be written, or an object that could not be stored).
BOOL StoreDocument(LPCTSTR lpszPathName, const std::function<void(CArchive&)>& store, CString* pErrorText = nullptr);
