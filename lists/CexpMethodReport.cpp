/*
 * Reads the instrument methods of the attached file and shows the current one line by line. Create
 * first calls UpdateExpMethodInfo, which fills two parallel arrays of names and texts, and then
 * rebuilds the table if needed. m_bLoaded guards the reading and m_bTableBuilt guards the table: a
 * new file clears the first, a new method choice the second. Names and texts share one index, so
 * they must be filled together.
 */
#include "lists/CexpMethodReport.h"

#include <cstring>
#include <exception>
#include <string>

#include "lists/TextDisplayStrings.h"
#include "lists/TextHeadings.h"
#include "lists/TextReportStore.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"
#include "platform/rawfile/CMethodFile.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/StructuredStorage.h"

IMPLEMENT_SERIAL(CexpMethodReport, ClistReport, VERSIONABLE_SCHEMA | 1)

namespace {

// Raw files carry instrument methods from this format revision on.
constexpr int kFirstMethodRevision = 25;
constexpr short kMethodWidth[] = {65};

// The stored block of the report.
struct ExpMethodBlock {
  int32_t reserved;
  BYTE unused[124];  // zeros
};
static_assert(sizeof(ExpMethodBlock) == 128);

// Gives back the stream's reference (when there is one) and answers false.
bool Fail(IStream* stream) {
  // OpenStream may have failed before it gave a stream, hence the null test.
  if (stream != nullptr) stream->Release();
  return false;
}

}  // namespace

CexpMethodReport::CexpMethodReport() { m_Tile.SetSize(35, 10); }

CexpMethodReport::CexpMethodReport(const CexpMethodReport& source)
    : ClistReport(source), m_nReserved(source.m_nReserved), m_nCurrentMethod(source.m_nCurrentMethod) {}

void CexpMethodReport::SetRawfile(CRawfile* file) {
  m_pRawfile = file;
  m_bLoaded = false;
}

// Refusing an index out of range keeps m_nCurrentMethod usable as an array index whenever there
// are methods.
bool CexpMethodReport::SetCurrentMethod(int n) {
  if (n < 0 || n >= m_nMethodCount) return false;
  m_nCurrentMethod = n;
  m_bTableBuilt = false;
  return true;
}

int CexpMethodReport::UpdateExpMethodInfo() {
  if (m_bLoaded) return m_nMethodCount;
  // The choice is set aside because everything is reset before reading. It is applied again once
  // the new count is known.
  const int remembered = m_nCurrentMethod;
  m_nCurrentMethod = 0;
  m_bTableBuilt = false;
  m_nMethodCount = 0;
  m_MethodNames.RemoveAll();
  m_MethodTexts.RemoveAll();
  if (m_pRawfile == nullptr) return 0;
  // This return and the next leave m_bLoaded false, so the checks run again at the next call.
  if (m_pRawfile->GetRawfileInfo().RawfileInfo().methodFilePresent == 0) return 0;
  if (m_pRawfile->FormatRevision() < kFirstMethodRevision) return 0;

  // The count must be stored before the loop, since GetExpMethod checks its index against it.
  m_nMethodCount = GetNumExpMethods();
  const CMethodFile& methods = m_pRawfile->GetMethodFile();
  for (int i = 0; i < m_nMethodCount; ++i) {
    CString text;
    // The text is read before the name can be replaced: GetExpMethod finds the sub-storage by that
    // name, and a description would not serve as the key.
    GetExpMethod(i, text);
    CString description;
    if (methods.FindDescription(m_MethodNames[i], description)) m_MethodNames[i] = description;
    m_MethodTexts.Add(text);
  }
  // If method 4 was remembered and the new file has 2, the call is refused and method 0 stays
  // current.
  SetCurrentMethod(remembered);
  m_bLoaded = true;
  return m_nMethodCount;
}

int CexpMethodReport::GetNumExpMethods() {
  CMethodStg* storage = m_pRawfile->GetMethodFile().GetMethodStg();
  if (storage == nullptr) return 0;
  try {
    storage->OpenSubStorages();
    m_MethodNames.RemoveAll();
    for (const CString& name : storage->SubStorageNames()) m_MethodNames.Add(name);
    return static_cast<int>(m_MethodNames.GetSize());
  } catch (CException* e) {
    e->Delete();
  } catch (const std::exception&) {
  }
  // Names gathered before an exception are dropped, so the array agrees with the returned 0.
  m_MethodNames.RemoveAll();
  return 0;
}

bool CexpMethodReport::GetExpMethod(int i, CString& text) {
  // The single space is set first so that every early return leaves a defined text.
  text = L" ";
  if (i < 0 || i >= m_nMethodCount || m_pRawfile == nullptr) return false;
  CMethodStg* storage = m_pRawfile->GetMethodFile().GetMethodStg();
  if (storage == nullptr) return false;
  IStorage* method = storage->FindSubStorageName(m_MethodNames[i]);
  if (method == nullptr) return false;
  return ReadTextStream(method, text);
}

// Measures the stream by seeking to its end, then reads it in one piece. Every path after a
// successful open must release the stream exactly once.
bool CexpMethodReport::ReadTextStream(IStorage* method, CString& text) {
  IStream* stream = nullptr;
  if (FAILED(method->OpenStream(L"Text", nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, &stream)) ||
      stream == nullptr)
    return Fail(stream);
  ULARGE_INTEGER size{};
  if (FAILED(stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_END, &size))) return Fail(stream);
  // A stream too large to be read in one piece is refused like one that
  // cannot be measured.
  if (size.QuadPart > 0x7FFFFFFEull) return Fail(stream);
  const ULONG bytes = static_cast<ULONG>(size.QuadPart);
  // Measuring left the position at the end, so reading has to start over from the beginning.
  stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);
  // The extra unit makes room for an odd last byte: 7 bytes need 4 units, and the later resize to
  // 3 drops the incomplete one.
  std::u16string buffer(bytes / 2 + 1, u'\0');
  stream->Read(buffer.data(), bytes, nullptr);
  stream->Release();
  buffer.resize(bytes / 2);
  text = CString(Utf16ToWide(buffer));
  return true;
}

// The text "a\r\n\nb" gives the rows "a", " " and "b". A line feed at the very end adds no further
// row, while a last line without one is still added.
void CexpMethodReport::AddString(CString& text) {
  CtextReport& table = *BaseTextReport();
  const int length = text.GetLength();
  CString line;
  for (int i = 0; i < length; ++i) {
    const wchar_t ch = text[i];
    if (ch == L'\r') continue;
    if (ch != L'\n') {
      line += ch;
      continue;
    }
    const wchar_t* cells[] = {line.IsEmpty() ? L" " : line.GetString()};
    table.AddRow(cells, nullptr, nullptr);
    line.Empty();
  }
  if (line.IsEmpty()) return;
  const wchar_t* cells[] = {line};
  table.AddRow(cells, nullptr, nullptr);
}

void CexpMethodReport::Create() {
  // This must come before the flag test, because reading a new file is what clears m_bTableBuilt.
  UpdateExpMethodInfo();
  if (m_bTableBuilt || m_pRawfile == nullptr) return;
  m_bTableBuilt = true;
  CtextReport& table = *BaseTextReport();
  table.Clear();
  table.SetHeadingRows(0);
  table.SetColumns(1, kMethodWidth);
  Heading();
  if (m_nMethodCount == 0) {
    const CString message = textheadings::LoadText(textids::kNoInstrumentMethod);
    const wchar_t* cells[] = {message};
    table.AddRow(cells, nullptr, nullptr);
  } else {
    AddString(m_MethodTexts[m_nCurrentMethod]);
  }
  table.PosStart();
}

void CexpMethodReport::Heading() {
  if (m_pRawfile == nullptr) return;
  CtextBlock& block = m_Heading;
  if (m_nMethodCount == 0) {
    block.SetSize(35.0, 0.0);
    return;
  }
  block.SetSize(35.0, 2.0);
  block.Add(textheadings::FileTitle(m_pRawfile), 0.0, 0.0, textheadings::kValueColour, false);
  block.Add(m_MethodNames[m_nCurrentMethod], 0.0, 1.0, textheadings::kValueColour, false);
}

void CexpMethodReport::Serialize(CArchive& ar) {
  textstore::SerializeListReportPart(ar, *this);
  // Zero initialization makes the 124 unused bytes go out as zeros.
  ExpMethodBlock block{};
  if (ar.IsStoring()) {
    block.reserved = m_nReserved;
    ar.Write(&block, sizeof block);
  } else {
    ar.Read(&block, sizeof block);
    m_nReserved = block.reserved;
  }
}
