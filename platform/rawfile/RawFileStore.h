// The queries a raw-file reader runs against one open .rawdb file: header,
// controllers with run headers, scan index, scan events, segment blobs and
// label peaks. Every blob is checked against its count before use. Internal
// to the raw-file library.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/rawfile/CInstID.h"
#include "platform/rawfile/CScanEvent.h"
#include "platform/rawfile/PeakRecords.h"
#include "platform/rawfile/RunHeader.h"
#include "platform/rawfile/ScanIndex.h"
#include "platform/rawfile/SqliteDatabase.h"

namespace rawdb {

struct FileHeader {
  int revision = 0;
  int64_t created = 0;  // FILETIME as 100-ns ticks since 1601-01-01 UTC
};

struct ControllerRecord {
  int64_t id = 0;
  runheader header{};
  CInstID inst;
};

// One scan_index row as stored.
struct IndexRow {
  int scanNumber = 0;
  double startTime = 0.0;
  int packetType = 0;
  double tic = 0.0;
  double basePeakIntensity = 0.0;
  double basePeakMass = 0.0;
  double lowMass = 0.0;
  double highMass = 0.0;
  int numPeaks = 0;
  int numSegments = 0;
  int tuneSegment = 0;
  int eventIndex = -1;
  int numChannels = 0;
};

// One segment's peaks as the blobs hold them (pointers valid until the next
// step of the query that gave them).
struct SegmentView {
  int scanNumber = 0;
  int segment = 0;
  double low = 0.0;
  double high = 0.0;
  size_t count = 0;
  const unsigned char* positions = nullptr;
  const unsigned char* intensities = nullptr;
  const unsigned char* flags = nullptr;  // null: all flags clear
  double Position(size_t i) const;
  double Intensity(size_t i) const;
  BYTE Flags(size_t i) const { return flags ? flags[i] : 0; }
  // First peak at or above x.
  size_t LowerBound(double x) const;
};

// Walks the segments of a scan range in scan and segment order.
class SegmentCursor {
public:
  // Over a statement of its own, or over one the store keeps (reset when
  // the cursor is done with it).
  explicit SegmentCursor(SqliteStatement statement);
  explicit SegmentCursor(SqliteStatement* shared);
  SegmentCursor(SegmentCursor&& other) noexcept;
  SegmentCursor(const SegmentCursor&) = delete;
  SegmentCursor& operator=(const SegmentCursor&) = delete;
  SegmentCursor& operator=(SegmentCursor&&) = delete;
  ~SegmentCursor();
  // The next segment; false at the end or on an error. A segment whose blobs
  // do not match its count, whose low mass lies above its high mass, or
  // whose peaks are not finite or not in ascending position, is skipped and counted in BadSegments; the first
  // such reason is kept.
  bool Next(SegmentView& view);
  bool Failed() const { return !m_statement || m_statement->Failed(); }
  int BadSegments() const { return m_bad; }
  // Why the first skipped segment was skipped, naming it ("" when none).
  const std::string& Damage() const { return m_damage; }

private:
  SqliteStatement m_owned;
  SqliteStatement* m_statement;
  int m_bad = 0;
  std::string m_damage;
};

class RawFileStore {
public:
  explicit RawFileStore(std::unique_ptr<SqliteDatabase> db) : m_db(std::move(db)) {}

  // Each returns false with a reason in `error` when the file cannot serve.
  bool ReadFileHeader(FileHeader& out, std::string& error) const;
  bool ReadControllers(std::vector<ControllerRecord>& out, std::string& error) const;
  bool ReadScanIndex(int64_t controller, std::vector<IndexRow>& out, std::string& error) const;
  bool ReadScanEvents(int64_t controller, std::vector<CScanEvent>& out, std::string& error) const;
  // The segments of scans first .. last.
  SegmentCursor Segments(int64_t controller, int first, int last) const;
  // Whether the scans' segments can be read at all (their table is there
  // with its columns); false with the reason otherwise.
  bool CanReadSegments(std::string& error) const;
  // The segments of one scan, through a statement prepared once; one such
  // cursor at a time.
  SegmentCursor SegmentsOfScan(int64_t controller, int scan) const;
  // The label peaks of a scan (none: empty); false when they are damaged.
  bool ReadLabels(int64_t controller, int scan, std::vector<LabelPeak>& out) const;
  // The open database, for the readers of the other records.
  const SqliteDatabase& Database() const { return *m_db; }
  // The thread reading the file now (ReaderUse.h).
  std::atomic<std::thread::id>& User() const { return m_user; }

private:
  std::unique_ptr<SqliteDatabase> m_db;
  mutable SqliteStatement m_scanSegments;
  mutable SqliteStatement m_scanLabels;
  mutable std::atomic<std::thread::id> m_user{};
};

}  // namespace rawdb
