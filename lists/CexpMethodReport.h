// CexpMethodReport: the instrument methods stored in a raw file, read once
// per attached file from the file's method storage (one sub-storage per
// method, its "Text" stream the method as UTF-16 text), and shown one method
// at a time, a row per line, under a heading with the file title and the
// method's name.
#pragma once

#include "engine/ClistReport.h"
#include "platform/afx/CStringArray.h"

class CRawfile;
class IStorage;

class CexpMethodReport : public ClistReport {
  DECLARE_SERIAL(CexpMethodReport)

public:
  CexpMethodReport();
  // The font and tile, the reserved value and the current method of the
  // source; methods are read again for the file attached next.
  CexpMethodReport(const CexpMethodReport& source);

  // The file whose methods are shown (not owned; null: none); its methods
  // are read at the next Create.
  void SetRawfile(CRawfile* file);

  int GetMethodCount() const { return m_nMethodCount; }
  // 0-based index of the method shown.
  int GetCurrentMethod() const { return m_nCurrentMethod; }
  // Makes method n current (the table is rebuilt at the next Create); false
  // and nothing changed when there is no method n.
  bool SetCurrentMethod(int n);

  // Reads the names and texts of the file's methods unless they are read
  // already; returns the method count (0 for a file without methods or of a
  // format revision before 25).
  int UpdateExpMethodInfo();
  // Opens the method storage's sub-storages and takes their names; the
  // number of methods, 0 without a storage or when reading fails.
  int GetNumExpMethods();
  // The text of method i: true and the "Text" stream's contents, or false
  // with the text a single space.
  bool GetExpMethod(int i, CString& text);
  // One row per line of the text (split at line feeds, carriage returns
  // dropped); an empty line is a row of a single space.
  void AddString(CString& text);
  // Reads the methods when needed and rebuilds the table when the current
  // method is not shown yet.
  void Create();

  // ClistReport's class record and fields, then a 128-byte block whose
  // first 4 bytes are the reserved value.
  void Serialize(CArchive& ar) override;

protected:
  // The file title and the current method's name (an empty heading without
  // methods); nothing without a file.
  void Heading();

  CRawfile* m_pRawfile = nullptr;  // not owned

private:
  // A sub-storage's "Text" stream, read whole.
  static bool ReadTextStream(IStorage* method, CString& text);

  int32_t m_nReserved = 0;  // kept in the stored block; nothing else reads it
  int m_nMethodCount = 0;
  CStringArray m_MethodNames;  // sub-storage names, or their descriptions
  CStringArray m_MethodTexts;
  bool m_bLoaded = false;      // names and texts read for the current file
  bool m_bTableBuilt = false;  // the table shows the current method
  int m_nCurrentMethod = 0;
};
