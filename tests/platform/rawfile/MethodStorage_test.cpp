// Instrument methods stored as storages of byte streams, read through the
// structured-storage interface the way the instrument method display reads
// them.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <vector>

#include "platform/rawfile/CRawfile.h"
#include "support/RawFixture.h"

namespace {

// The blank line, the Greek letter and the last character, which takes two UTF-16 units, show that
// the text survives storage unchanged.
const wchar_t kPumpText[] = L"Line A\r\n\r\nLine B \u03bb 254 nm \U0001F600\r\n";

// Writes two methods: "LC Pump" with a description and a text, and "MS" with an empty description
// and a single stream "Data" of the bytes 1 to 5. The chain stops at the first failure, and Close
// has to succeed as well for the run to count as written.
bool WriteMethodsRun(const std::wstring& path, int revision) {
  CRawfileWriter writer(path.c_str());
  writer.SetRevision(revision);
  writer.AddController(MS_DEVICE, RawControllerSettings());
  return writer.AddInstrumentMethodText(L"LC Pump", L"Binary Pump", kPumpText) &&
         writer.AddInstrumentMethod(L"MS", L"", {{CString(L"Data"), {1, 2, 3, 4, 5}}}) && writer.Close();
}

// Reads a method's "Text" stream as the instrument method display does: the
// text stays a single space on every failure.
bool ReadMethodText(CMethodStg& storage, const CString& name, CString& text) {
  // Set before anything can fail, so each early return leaves the single space.
  text = L" ";
  IStorage* method = storage.FindSubStorageName(name);
  if (!method) return false;
  IStream* stream = nullptr;
  if (FAILED(method->OpenStream(L"Text", nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, &stream))) {
    if (stream) stream->Release();
    return false;
  }
  ULARGE_INTEGER size{};
  // Seeking to the end yields the size in bytes. The position has to go back to the start
  // afterwards, or the read would find nothing.
  if (FAILED(stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_END, &size))) {
    stream->Release();
    return false;
  }
  stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);
  // Two bytes make one UTF-16 unit. The extra unit keeps the buffer from being empty when the
  // stream is.
  std::vector<char16_t> buffer(size.QuadPart / 2 + 1, u'\0');
  ULONG read = 0;
  stream->Read(buffer.data(), static_cast<ULONG>(size.QuadPart), &read);
  stream->Release();
  text = CString(Utf16ToWide(std::u16string_view(buffer.data(), size.QuadPart / 2)));
  return true;
}

class MethodStorage : public ::testing::Test {
protected:
  void SetUp() override {
    path = dir.File(L"methods.rawdb");
    ASSERT_TRUE(WriteMethodsRun(path, 25));
    file = std::make_unique<CRawfile>(path.c_str(), 0);
    ASSERT_FALSE(file->IsError());
  }
  // The storage belongs to the open file, so a test that replaces the file has to fetch it again.
  CMethodStg& Storage() {
    CMethodStg* storage = file->GetMethodFile().GetMethodStg();
    EXPECT_NE(storage, nullptr);
    return *storage;
  }
  // Members are destroyed in reverse order, so the file object goes before the directory object
  // that holds its path.
  rawfixture::TempDir dir;
  std::wstring path;
  std::unique_ptr<CRawfile> file;
};

TEST_F(MethodStorage, TwoMethodsReadBackOneWithoutItsTextStream) {
  EXPECT_NE(file->GetRawfileInfo().RawfileInfo().methodFilePresent, 0);
  CMethodStg& storage = Storage();
  // The sub-storages have to be opened before their names can be listed or looked up.
  ASSERT_EQ(storage.OpenSubStorages(), S_OK);
  ASSERT_EQ(storage.SubStorageNames().size(), 2u);
  EXPECT_EQ(storage.SubStorageNames()[0], L"LC Pump");
  EXPECT_EQ(storage.SubStorageNames()[1], L"MS");

  CString description = L"untouched";
  EXPECT_TRUE(file->GetMethodFile().FindDescription(L"LC Pump", description));
  EXPECT_EQ(description, L"Binary Pump");
  // An empty description and an unknown method both give false and leave the output as it was,
  // hence "Binary Pump" below.
  EXPECT_FALSE(file->GetMethodFile().FindDescription(L"MS", description));  // empty description
  EXPECT_FALSE(file->GetMethodFile().FindDescription(L"UV", description));
  EXPECT_EQ(description, L"Binary Pump");

  CString text;
  ASSERT_TRUE(ReadMethodText(storage, L"LC Pump", text));
  EXPECT_EQ(text, kPumpText);
  EXPECT_FALSE(ReadMethodText(storage, L"MS", text));
  EXPECT_EQ(text, L" ");
  EXPECT_FALSE(ReadMethodText(storage, L"UV", text));
  EXPECT_EQ(text, L" ");

  // Starts as a non-null marker, so the check below proves that a failed open resets the pointer
  // to null.
  IStream* stream = reinterpret_cast<IStream*>(0x1);
  ASSERT_NE(storage.FindSubStorageName(L"MS"), nullptr);
  EXPECT_EQ(storage.FindSubStorageName(L"MS")->OpenStream(L"Text", nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE,
                                                          0, &stream),
            STG_E_FILENOTFOUND);
  EXPECT_EQ(stream, nullptr);
  // Opening again replaces the sub-storages with fresh ones.
  ASSERT_EQ(storage.OpenSubStorages(), S_OK);
  EXPECT_TRUE(ReadMethodText(storage, L"LC Pump", text));
}

TEST_F(MethodStorage, ReadsAreBoundedByTheStreamSize) {
  CMethodStg& storage = Storage();
  ASSERT_EQ(storage.OpenSubStorages(), S_OK);
  IStorage* ms = storage.FindSubStorageName(L"MS");
  ASSERT_NE(ms, nullptr);
  IStream* stream = nullptr;
  ASSERT_EQ(ms->OpenStream(L"Data", nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, &stream), S_OK);
  STATSTG stat;
  ASSERT_EQ(stream->Stat(&stat, STATFLAG_DEFAULT), S_OK);
  EXPECT_EQ(stat.name, L"Data");
  EXPECT_EQ(stat.type, STGTY_STREAM);
  EXPECT_EQ(stat.cbSize.QuadPart, 5u);

  BYTE buffer[16];
  std::fill(std::begin(buffer), std::end(buffer), BYTE{0xEE});
  ULONG read = 0;
  // Position 2 holds the value 3, so reading two bytes gives 3 and 4 and leaves one byte.
  ASSERT_EQ(stream->Seek(LARGE_INTEGER{2}, STREAM_SEEK_SET, nullptr), S_OK);
  EXPECT_EQ(stream->Read(buffer, 2, &read), S_OK);
  EXPECT_EQ(read, 2u);
  EXPECT_EQ(buffer[0], 3);
  // Refilled with a marker, so that bytes the next read does not touch can be recognised.
  std::fill(std::begin(buffer), std::end(buffer), BYTE{0xEE});
  EXPECT_EQ(stream->Read(buffer, 16, &read), S_FALSE);  // only one byte was left
  EXPECT_EQ(read, 1u);
  EXPECT_EQ(buffer[0], 5);
  EXPECT_EQ(buffer[1], 0xEE);
  // At the end a read delivers no bytes and still returns S_FALSE, not an error.
  EXPECT_EQ(stream->Read(buffer, 16, &read), S_FALSE);
  EXPECT_EQ(read, 0u);

  ULARGE_INTEGER position{};
  EXPECT_EQ(stream->Seek(LARGE_INTEGER{100}, STREAM_SEEK_END, &position), S_OK);  // past the end is allowed
  // Five bytes plus 100. Reading from there gives nothing.
  EXPECT_EQ(position.QuadPart, 105u);
  EXPECT_EQ(stream->Read(buffer, 16, &read), S_FALSE);
  EXPECT_EQ(read, 0u);
  // A target before the start is refused, and the output keeps the earlier 105.
  EXPECT_EQ(stream->Seek(LARGE_INTEGER{-6}, STREAM_SEEK_SET, &position), STG_E_INVALIDFUNCTION);
  EXPECT_EQ(position.QuadPart, 105u);
  // From 105 this would lead to -1.
  EXPECT_EQ(stream->Seek(LARGE_INTEGER{-106}, STREAM_SEEK_CUR, nullptr), STG_E_INVALIDFUNCTION);
  EXPECT_EQ(stream->Seek(LARGE_INTEGER{0}, 3, nullptr), STG_E_INVALIDFUNCTION);
  EXPECT_EQ(stream->Read(nullptr, 1, &read), STG_E_INVALIDPOINTER);

  // Streams are opened exclusively, and only for reading.
  IStream* second = nullptr;
  // The first stream is still open, so a second open of the same name is denied. Releasing the
  // first one lifts this, as the next open shows.
  EXPECT_EQ(ms->OpenStream(L"Data", nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, &second), STG_E_ACCESSDENIED);
  EXPECT_EQ(second, nullptr);
  stream->Release();
  ASSERT_EQ(ms->OpenStream(L"Data", nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, &second), S_OK);
  second->Release();
  // One refused way of opening a stream: the arguments and the error expected for them. The cases
  // cover write access, a missing exclusive flag, a reserved value other than 0, and an empty or
  // null name.
  struct Case {
    const wchar_t* name;
    DWORD mode;
    DWORD reserved;
    HRESULT result;
  };
  const Case cases[] = {
      {L"Data", STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, STG_E_ACCESSDENIED},
      {L"Data", STGM_WRITE | STGM_SHARE_EXCLUSIVE, 0, STG_E_ACCESSDENIED},
      {L"Data", STGM_READ, 0, STG_E_INVALIDFLAG},
      {L"Data", STGM_READ | STGM_SHARE_EXCLUSIVE, 1, STG_E_INVALIDPARAMETER},
      {L"", STGM_READ | STGM_SHARE_EXCLUSIVE, 0, STG_E_INVALIDNAME},
      {nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, STG_E_INVALIDNAME},
  };
  for (const Case& c : cases) {
    IStream* refused = nullptr;
    EXPECT_EQ(ms->OpenStream(c.name, nullptr, c.mode, c.reserved, &refused), c.result);
    EXPECT_EQ(refused, nullptr);
  }
  EXPECT_EQ(ms->OpenStream(L"Data", nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, nullptr), STG_E_INVALIDPOINTER);
}

TEST_F(MethodStorage, AStreamOutlivesItsFile) {
  CMethodStg& storage = Storage();
  ASSERT_EQ(storage.OpenSubStorages(), S_OK);
  IStream* stream = nullptr;
  ASSERT_EQ(storage.FindSubStorageName(L"MS")->OpenStream(L"Data", nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0,
                                                          &stream),
            S_OK);
  // The stream is read after its file object is gone, so it must not depend on the file for its
  // bytes.
  file.reset();
  BYTE buffer[5];
  ULONG read = 0;
  EXPECT_EQ(stream->Read(buffer, 5, &read), S_OK);
  EXPECT_EQ(buffer[4], 5);
  stream->Release();
}

TEST_F(MethodStorage, AStreamShorterThanItClaimsCannotBeOpened) {
  // The run is a SQLite database. The file object is closed first, so that the table can be
  // changed through a separate connection.
  file.reset();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(WideToUtf8(path).c_str(), &db), SQLITE_OK);
  // Each stream now claims two bytes more than are stored.
  ASSERT_EQ(sqlite3_exec(db, "UPDATE method_streams SET size = size + 2", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  file = std::make_unique<CRawfile>(path.c_str(), 0);
  CMethodStg& storage = Storage();
  ASSERT_EQ(storage.OpenSubStorages(), S_OK);
  IStream* stream = nullptr;
  // The mismatch surfaces when the stream is opened; opening the file's sub-storages before that
  // still succeeds.
  EXPECT_EQ(storage.FindSubStorageName(L"LC Pump")
                ->OpenStream(L"Text", nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, &stream),
            STG_E_DOCFILECORRUPT);
  EXPECT_EQ(stream, nullptr);
  CString text;
  EXPECT_FALSE(ReadMethodText(storage, L"LC Pump", text));
  EXPECT_EQ(text, L" ");
  std::vector<CString> names;
  ASSERT_EQ(storage.FindSubStorageName(L"MS")->EnumElementNames(STGTY_STREAM, names), S_OK);
  EXPECT_EQ(names, std::vector<CString>{CString(L"Data")});  // still listed
}

TEST(MethodRevision, Revision24CarriesNoMethods) {
  rawfixture::TempDir dir;
  // Writing succeeds for both revisions, but a file of revision 24 reports no method file and
  // gives a null storage.
  for (int revision : {24, 25}) {
    const std::wstring path = dir.File(revision == 24 ? L"r24.rawdb" : L"r25.rawdb");
    ASSERT_TRUE(WriteMethodsRun(path, revision));
    CRawfile file(path.c_str(), 0);
    ASSERT_FALSE(file.IsError());
    EXPECT_EQ(file.FormatRevision(), revision);
    const bool present = revision >= 25;
    EXPECT_EQ(file.GetRawfileInfo().RawfileInfo().methodFilePresent != 0, present) << revision;
    EXPECT_EQ(file.GetMethodFile().GetMethodStg() != nullptr, present) << revision;
  }
}

TEST(MethodWriter, RefusesNamesItCannotStore) {
  rawfixture::TempDir dir;
  CRawfileWriter writer(dir.File(L"names.rawdb").c_str());
  ASSERT_TRUE(writer.AddInstrumentMethodText(L"MS", L"", L"text"));
  // A method name can be used once, and neither a method nor a stream may have an empty name. Two
  // streams of one method may not share a name either.
  EXPECT_FALSE(writer.AddInstrumentMethodText(L"MS", L"", L"again"));
  EXPECT_FALSE(writer.AddInstrumentMethodText(L"", L"", L"unnamed"));
  EXPECT_FALSE(writer.AddInstrumentMethod(L"UV", L"", {{CString(L"A"), {}}, {CString(L"A"), {}}}));
  EXPECT_FALSE(writer.AddInstrumentMethod(L"UV", L"", {{CString(), {}}}));
  // The refused calls do not spoil the writer, which still closes successfully.
  EXPECT_TRUE(writer.Close());
}

}  // namespace
