/*
 * Opens a raw file read-only and turns each controller record in it into a stream object. The
 * constructor does all of this; a failure is kept as the open error and leaves no streams. The
 * streams read through the store owned here, so they must not outlive it. Lookups go by device
 * type and number, and selecting a stream sets the current one, which GetVirtualMS and
 * NoteReadError consult first.
 */
#include "platform/rawfile/CRawfile.h"

#include <filesystem>
#include <system_error>

#include "platform/rawfile/RawFileStore.h"
#include "platform/rawfile/SqliteDatabase.h"

namespace {

// The error-code form does not throw; a path that cannot be examined counts as absent.
bool Exists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

}  // namespace

CRawfile::CRawfile(const wchar_t* path, int) : CBaseIO(path) { Open(); }

CRawfile::~CRawfile() {
  // Streams hold a plain pointer to the store, so they are destroyed before it.
  m_current = nullptr;
  m_streams.clear();
  m_store.reset();
}

void CRawfile::Open() {
  const std::string path = FileName().ToUtf8();
  if (path.empty()) return SetOpenError(L"no file name");
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) return SetOpenError(L"no such file");
  if (!std::filesystem::is_regular_file(status)) return SetOpenError(L"not a file");
  // Without a journal or write-ahead log beside it the file is complete and
  // nobody writes it: it may be read as immutable, without locking.
  const bool immutable = !Exists(path + "-journal") && !Exists(path + "-wal");
  std::string error;
  auto db = SqliteDatabase::OpenReadOnly(path, immutable, error);
  if (!db) return SetOpenError(CString(error.c_str()));
  m_store = std::make_unique<rawdb::RawFileStore>(std::move(db));
  rawdb::FileHeader header;
  std::vector<rawdb::ControllerRecord> controllers;
  // The controllers are read only if the header was. On failure the store is dropped before any
  // stream is made.
  if (!m_store->ReadFileHeader(header, error) || !m_store->ReadControllers(controllers, error)) {
    m_store.reset();
    return SetOpenError(CString(error.c_str()));
  }
  m_revision = header.revision;
  // The 64-bit time is split into two halves: 0x01D0000012345678 gives low 0x12345678 and high
  // 0x01D00000. The unsigned cast keeps a sign out of the shift.
  m_created.dwLowDateTime = static_cast<DWORD>(static_cast<uint64_t>(header.created) & 0xFFFFFFFFu);
  m_created.dwHighDateTime = static_cast<DWORD>(static_cast<uint64_t>(header.created) >> 32);
  for (rawdb::ControllerRecord& record : controllers) {
    // The class chosen here is what the dynamic casts in GetVirtualMS rely on.
    if (record.header.deviceType == MS_DEVICE)
      m_streams.push_back(std::make_unique<CVirtualMS>(m_store.get(), record.id, record.header,
                                                       std::move(record.inst)));
    else
      m_streams.push_back(std::make_unique<CVirtualData>(m_store.get(), record.id, record.header,
                                                         std::move(record.inst)));
  }
  m_current = m_streams.empty() ? nullptr : m_streams.front().get();
  OpenRecords();
}

// Writes one entry per stream in file order, so a type with two streams appears twice. Streams
// beyond the capacity are left out of the returned count.
int CRawfile::EnumerateVirtualControllers(int capacity, VirtualDeviceType* types) const {
  if (!types || capacity <= 0) return 0;
  int written = 0;
  for (const auto& stream : m_streams) {
    if (written >= capacity) break;
    types[written++] = stream->DeviceType();
  }
  return written;
}

// The index counts from 0 among streams of this type only. If they are numbered 1 and 3, index 1
// gives 3 and index 2 gives -1.
int CRawfile::ControllerIndexToNumber(VirtualDeviceType type, int index) const {
  if (index < 0) return -1;
  int seen = 0;
  for (const auto& stream : m_streams)
    if (stream->DeviceType() == type && seen++ == index) return stream->ControllerNumber();
  return -1;
}

// The inverse of ControllerIndexToNumber: with numbers 1 and 3, number 3 gives index 1.
int CRawfile::ControllerNumberToIndex(VirtualDeviceType type, int number) const {
  int index = 0;
  for (const auto& stream : m_streams) {
    if (stream->DeviceType() != type) continue;
    if (stream->ControllerNumber() == number) return index;
    ++index;
  }
  return -1;
}

CVirtualData* CRawfile::Find(VirtualDeviceType type, int number) const {
  for (const auto& stream : m_streams)
    if (stream->DeviceType() == type && stream->ControllerNumber() == number) return stream.get();
  return nullptr;
}

// NO_DEVICE returns the current stream without changing it. A type and number that match nothing
// clear the selection, so the current stream becomes null.
CVirtualData* CRawfile::SetVirtualDataObject(VirtualDeviceType type, int number) {
  if (type == NO_DEVICE) return m_current;
  m_current = Find(type, number);
  return m_current;
}

// Also changes the current stream, despite being a getter.
CVirtualData* CRawfile::GetVirtualDataObject(VirtualDeviceType type, int number) {
  return SetVirtualDataObject(type, number);
}

CVirtualMS* CRawfile::GetVirtualMS() {
  return const_cast<CVirtualMS*>(static_cast<const CRawfile*>(this)->GetVirtualMS());
}

// Prefers the current stream, then takes the first mass spectrometer in the file. The selection
// itself is not changed.
const CVirtualMS* CRawfile::GetVirtualMS() const {
  if (auto* ms = dynamic_cast<const CVirtualMS*>(m_current)) return ms;
  for (const auto& stream : m_streams)
    if (auto* ms = dynamic_cast<const CVirtualMS*>(stream.get())) return ms;
  return nullptr;
}

int CRawfile::IsThereDataOfType(VirtualDeviceType type) const {
  for (const auto& stream : m_streams)
    if (stream->DeviceType() == type) return 1;
  return 0;
}

// Copies the error of the current stream only. An empty one leaves the file's error text
// untouched.
void CRawfile::NoteReadError() const {
  if (m_current && !m_current->ReadError().empty())
    SetErrorText(CString(m_current->ReadError().c_str()));
}
