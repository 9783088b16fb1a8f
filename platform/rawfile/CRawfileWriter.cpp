/*
 * Builds a run as an SQLite database under a temporary name and renames it to the final path once
 * it is complete. The constructor creates the tables and begins one transaction that stays open
 * until Close commits it. AddController comes first, because the handle it returns is an index
 * into m_controllers; AddScan then inserts rows and updates the running totals of that controller.
 * Close turns those totals into run headers, so they are written last. A failed write marks the
 * writer as failed, and from then on IsOpen is false and adding or closing is refused.
 */
#include "platform/rawfile/CRawfileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/rawfile/BlobCodec.h"
#include "platform/rawfile/RawSchema.h"
#include "platform/rawfile/RecordSchema.h"
#include "platform/rawfile/ScanKinds.h"
#include "platform/rawfile/SqliteDatabase.h"

namespace {

// 100-ns ticks between 1601-01-01 and 1970-01-01.
constexpr int64_t kFileTimeOfUnixEpoch = 116444736000000000LL;

// Converts nanoseconds since 1970 to 100-ns ticks since 1601 and splits them into two 32-bit
// halves. One second after the 1970 epoch is 10000000 ticks past the offset, that is
// 116444736010000000.
FILETIME Now() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  const int64_t ticks =
      std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100 + kFileTimeOfUnixEpoch;
  FILETIME time;
  time.dwLowDateTime = static_cast<DWORD>(static_cast<uint64_t>(ticks) & 0xFFFFFFFFu);
  time.dwHighDateTime = static_cast<DWORD>(static_cast<uint64_t>(ticks) >> 32);
  return time;
}

// Inverse of the split in Now. The high half is widened before the shift, since shifting a 32-bit
// value by 32 is undefined.
int64_t Ticks(const FILETIME& time) {
  return static_cast<int64_t>((static_cast<uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
}

bool ByPosition(const _vx_data_peak& a, const _vx_data_peak& b) { return a.position < b.position; }

// Flushes the file's data to disk by path, as the database has closed its own descriptor by then.
// fsync works on the file rather than on what one descriptor wrote, so a read-only one is enough.
void SyncFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

// Running state of one controller between AddController and Close. The mass range starts inverted
// at infinity and minus infinity, so the first scan with segments replaces both ends, and lowMass
// above highMass means that no such scan came. The position of an event in the events list is its
// event_index in the table.
struct CRawfileWriter::Controller {
  int64_t id = 0;
  VirtualDeviceType type = MS_DEVICE;
  int number = 1;
  RawControllerSettings settings;
  int scans = 0;
  double startTime = 0.0;
  double endTime = 0.0;
  double lowMass = std::numeric_limits<double>::infinity();
  double highMass = -std::numeric_limits<double>::infinity();
  std::vector<CScanEvent> events;
};

CRawfileWriter::CRawfileWriter(const wchar_t* path)
    : m_path(path), m_created(Now()), m_revision(rawdb::kFormatRevision) {
  m_partPath = m_path.ToUtf8() + ".part";
  std::string error;
  m_db = SqliteDatabase::Create(m_partPath, error);
  if (!m_db) {
    m_failed = true;
    m_errorText = CString(error.c_str());
    return;
  }
  // The temporary file is discarded unless Close completes, so it needs no
  // journal; Close syncs it before putting it in place.
  if (!m_db->Execute("PRAGMA journal_mode = OFF") || !m_db->Execute("PRAGMA synchronous = OFF") ||
      !m_db->Execute("PRAGMA application_id = 1263751767") || !m_db->Execute("BEGIN")) {
    Fail("cannot prepare the file");
    return;
  }
  static_assert(rawdb::kApplicationId == 1263751767);
  for (int i = 0; i < rawdb::kCreateTableCount; ++i)
    if (!m_db->Execute(rawdb::kCreateTables[i])) {
      Fail("cannot create the tables");
      return;
    }
  for (int i = 0; i < rawdb::kCreateRecordTableCount; ++i)
    if (!m_db->Execute(rawdb::kCreateRecordTables[i])) {
      Fail("cannot create the tables");
      return;
    }
}

CRawfileWriter::~CRawfileWriter() {
  if (m_closed) return;
  // The database is closed before its file is deleted. This path also serves a Close that failed,
  // since m_closed is set only at its very end.
  m_db.reset();
  std::remove(m_partPath.c_str());
}

// Keeps the text of the first failure, as later ones tend to be its consequences. Returns false so
// that callers can return the result directly; those returning a handle or index use the comma
// operator to give -1 instead.
bool CRawfileWriter::Fail(const char* what) {
  if (!m_failed) {
    m_failed = true;
    m_errorText = CString(what) + L": " + CString(m_db ? m_db->LastError().c_str() : "");
  }
  return false;
}

int CRawfileWriter::AddController(VirtualDeviceType type, const RawControllerSettings& settings) {
  if (!IsOpen() || type < MS_DEVICE || type > STATUS_DEVICE) return -1;
  auto controller = std::make_unique<Controller>();
  controller->type = type;
  controller->settings = settings;
  // Scan numbers start at 1 at the lowest, so a setting of 0 or less is raised to 1.
  controller->settings.firstScan = std::max(settings.firstScan, 1);
  // The next number is one above the highest in use for the same type. With MS controllers 1 and 2
  // present a third gets 3, while the first UV controller still gets 1.
  for (const auto& other : m_controllers)
    if (other->type == type) controller->number = std::max(controller->number, other->number + 1);
  SqliteStatement insert = m_db->Prepare("INSERT INTO controllers (device_type, number) VALUES (?1, ?2)");
  insert.Bind(1, static_cast<int64_t>(type));
  insert.Bind(2, static_cast<int64_t>(controller->number));
  insert.Step();
  if (insert.Failed() || !insert.IsValid()) return Fail("cannot add a controller"), -1;
  // Must run before any other insert on this connection, because SQLite reports the row id of the
  // latest one. The channel labels below need this id.
  SqliteStatement id = m_db->Prepare("SELECT last_insert_rowid()");
  if (!id.Step()) return Fail("cannot add a controller"), -1;
  controller->id = id.Int(0);
  SqliteStatement label = m_db->Prepare(
      "INSERT INTO channel_labels (controller_id, channel, label) VALUES (?1, ?2, ?3)");
  const auto& labels = settings.inst.ChannelLabels();
  for (size_t k = 0; k < labels.size(); ++k) {
    // A stepped statement has to be reset before it can be bound and run again for the next label.
    label.Reset();
    label.Bind(1, controller->id);
    // Channels are numbered from 1, while the labels are held from 0.
    label.Bind(2, static_cast<int64_t>(k + 1));
    label.Bind(3, labels[k].ToUtf8());
    label.Step();
    if (label.Failed()) return Fail("cannot add channel labels"), -1;
  }
  // Added only after all its rows are in, so a handle is never given out for a half-written
  // controller.
  m_controllers.push_back(std::move(controller));
  return static_cast<int>(m_controllers.size()) - 1;
}

// Stores each distinct event once per controller and returns its index, which scans refer to. An
// event equal to an earlier one adds no row: events A, B, A give the indexes 0, 1, 0.
int CRawfileWriter::EventIndex(Controller& controller, const CScanEvent& event) {
  auto it = std::find(controller.events.begin(), controller.events.end(), event);
  if (it != controller.events.end()) return static_cast<int>(it - controller.events.begin());
  SqliteStatement insert = m_db->Prepare(
      "INSERT INTO scan_events (controller_id, event_index, polarity, ms_order, scan_mode,"
      " data_kind, precursors, mass_ranges) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
  std::vector<double> precursors;
  for (int i = 0; i < event.NumReactions(); ++i) precursors.push_back(event.PrecursorMass(i));
  const auto precursorBlob = rawdb::EncodeDoubles(precursors.data(), precursors.size());
  const auto rangeBlob = rawdb::EncodeRanges(event.MassRanges());
  insert.Bind(1, controller.id);
  // The size before the push is the new event's position, so the row and the list agree on the
  // index.
  insert.Bind(2, static_cast<int64_t>(controller.events.size()));
  insert.Bind(3, static_cast<int64_t>(event.Polarity()));
  insert.Bind(4, static_cast<int64_t>(event.MSOrder()));
  insert.Bind(5, static_cast<int64_t>(event.GetScanMode()));
  insert.Bind(6, static_cast<int64_t>(event.GetDataKind()));
  insert.BindBlob(7, precursorBlob.data(), precursorBlob.size());
  insert.BindBlob(8, rangeBlob.data(), rangeBlob.size());
  insert.Step();
  if (insert.Failed() || !insert.IsValid()) return Fail("cannot add a scan event"), -1;
  controller.events.push_back(event);
  return static_cast<int>(controller.events.size()) - 1;
}

// Writes the event, the segments, the index row and the labels, and updates the totals last. The
// checks at the top refuse a scan before anything is written. A write failing halfway needs no
// undo: the writer is then failed, Close refuses to commit, and the destructor deletes the
// temporary file.
bool CRawfileWriter::AddScan(int handle, const RawScanData& scan) {
  if (!IsOpen() || handle < 0 || handle >= static_cast<int>(m_controllers.size())) return false;
  Controller& controller = *m_controllers[static_cast<size_t>(handle)];
  if (controller.type == STATUS_DEVICE) return false;
  // Equal times are accepted. The finite check is needed because a NaN compares false with
  // everything and would pass the order test. This refusal sets the text but not m_failed, so
  // later scans can still be added.
  if (!std::isfinite(scan.startTime) || (controller.scans > 0 && scan.startTime < controller.endTime)) {
    m_errorText = L"scans must come in time order";
    return false;
  }
  // Numbers run without gaps: with firstScan 5 and three scans written, the next is 8.
  const int number = controller.settings.firstScan + controller.scans;

  int eventIndex = -1;
  if (controller.type == MS_DEVICE) {
    CScanEvent event = scan.event;
    // Set before the lookup because the data kind is stored with the event; scans with the same
    // settings but profile and centroid data then get separate events.
    event.SetDataKind(IsProfileScan(scan.packetType) ? DATA_KIND_PROFILE : DATA_KIND_CENTROID);
    eventIndex = EventIndex(controller, event);
    if (eventIndex < 0) return false;
  }

  SqliteStatement segmentInsert = m_db->Prepare(
      "INSERT INTO scan_segments (controller_id, scan_number, segment, low_mass, high_mass,"
      " peak_count, positions, intensities, flags) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
  double tic = 0.0, baseIntensity = 0.0, baseMass = 0.0;
  double low = std::numeric_limits<double>::infinity();
  double high = -std::numeric_limits<double>::infinity();
  int totalPeaks = 0;
  std::vector<double> positions, intensities;
  std::vector<unsigned char> flags;
  for (size_t s = 0; s < scan.segments.size(); ++s) {
    // A copy, as the caller's scan is const. The stable sort keeps peaks at the same position in
    // the order given.
    std::vector<_vx_data_peak> peaks = scan.segments[s].peaks;
    std::stable_sort(peaks.begin(), peaks.end(), ByPosition);
    positions.clear();
    intensities.clear();
    flags.clear();
    bool anyFlag = false;
    for (const _vx_data_peak& p : peaks) {
      positions.push_back(p.position);
      intensities.push_back(p.intensity);
      flags.push_back(p.flags);
      anyFlag = anyFlag || p.flags != 0;
      tic += p.intensity;
      // The first peak is taken whatever its intensity, so a scan of zero or negative readings
      // still has a base peak. On a tie the earlier peak stays.
      if (p.intensity > baseIntensity || totalPeaks == 0) {
        baseIntensity = p.intensity;
        baseMass = p.position;
      }
      ++totalPeaks;
    }
    double segLow = scan.segments[s].low, segHigh = scan.segments[s].high;
    // Relies on the sort above: the first and last peaks are the lowest and highest positions.
    // Peaks at 300, 100 and 200 give the range 100 to 300.
    if (segLow == 0.0 && segHigh == 0.0 && !peaks.empty()) {
      segLow = peaks.front().position;
      segHigh = peaks.back().position;
    }
    low = std::min(low, segLow);
    high = std::max(high, segHigh);
    const auto positionBlob = rawdb::EncodeDoubles(positions.data(), positions.size());
    const auto intensityBlob = rawdb::EncodeDoubles(intensities.data(), intensities.size());
    segmentInsert.Reset();
    segmentInsert.Bind(1, controller.id);
    segmentInsert.Bind(2, static_cast<int64_t>(number));
    segmentInsert.Bind(3, static_cast<int64_t>(s));
    segmentInsert.Bind(4, segLow);
    segmentInsert.Bind(5, segHigh);
    segmentInsert.Bind(6, static_cast<int64_t>(peaks.size()));
    segmentInsert.BindBlob(7, positionBlob.data(), positionBlob.size());
    segmentInsert.BindBlob(8, intensityBlob.data(), intensityBlob.size());
    // The flags take one byte per peak, in the same order as positions and intensities, and are
    // stored as NULL when all are zero.
    if (anyFlag) segmentInsert.BindBlob(9, flags.data(), flags.size());
    else segmentInsert.BindNull(9);
    segmentInsert.Step();
    if (segmentInsert.Failed() || !segmentInsert.IsValid()) return Fail("cannot add a scan");
  }
  // Without segments the limits are still infinite, so zeros are stored instead.
  if (scan.segments.empty()) low = high = 0.0;

  SqliteStatement indexInsert = m_db->Prepare(
      "INSERT INTO scan_index (controller_id, scan_number, start_time, packet_type, tic,"
      " base_peak_intensity, base_peak_mass, low_mass, high_mass, num_peaks, num_segments,"
      " tune_segment, event_index, num_channels)"
      " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14)");
  indexInsert.Bind(1, controller.id);
  indexInsert.Bind(2, static_cast<int64_t>(number));
  indexInsert.Bind(3, scan.startTime);
  indexInsert.Bind(4, static_cast<int64_t>(scan.packetType));
  indexInsert.Bind(5, tic);
  indexInsert.Bind(6, baseIntensity);
  indexInsert.Bind(7, baseMass);
  indexInsert.Bind(8, low);
  indexInsert.Bind(9, high);
  indexInsert.Bind(10, static_cast<int64_t>(totalPeaks));
  indexInsert.Bind(11, static_cast<int64_t>(scan.segments.size()));
  indexInsert.Bind(12, static_cast<int64_t>(scan.tuneSegment));
  // Only mass spectrometers have an event; for the other devices the column is NULL, which keeps
  // them apart from event 0.
  if (eventIndex >= 0) indexInsert.Bind(13, static_cast<int64_t>(eventIndex));
  else indexInsert.BindNull(13);
  // The packet kind is in the low 16 bits, so higher bits are masked off before comparing. For
  // channel data each peak of the first segment is one channel's reading: four peaks give four
  // channels. Other kinds store 0.
  const bool channels = (scan.packetType & 0xFFFF) == PACKET_CHANNELS;
  indexInsert.Bind(14, static_cast<int64_t>(channels && !scan.segments.empty()
                                                ? scan.segments.front().peaks.size()
                                                : 0));
  indexInsert.Step();
  if (indexInsert.Failed() || !indexInsert.IsValid()) return Fail("cannot add a scan");

  if (!scan.labels.empty()) {
    std::vector<LabelPeak> labels = scan.labels;
    std::stable_sort(labels.begin(), labels.end(),
                     [](const LabelPeak& a, const LabelPeak& b) { return a.mass < b.mass; });
    const auto blob = rawdb::EncodeLabels(labels);
    SqliteStatement labelInsert = m_db->Prepare(
        "INSERT INTO label_peaks (controller_id, scan_number, peak_count, records)"
        " VALUES (?1, ?2, ?3, ?4)");
    labelInsert.Bind(1, controller.id);
    labelInsert.Bind(2, static_cast<int64_t>(number));
    labelInsert.Bind(3, static_cast<int64_t>(labels.size()));
    labelInsert.BindBlob(4, blob.data(), blob.size());
    labelInsert.Step();
    if (labelInsert.Failed() || !labelInsert.IsValid()) return Fail("cannot add label peaks");
  }

  // The totals change only once every row of the scan is stored. endTime is also what the next
  // scan's time is checked against.
  if (controller.scans == 0) controller.startTime = scan.startTime;
  controller.endTime = scan.startTime;
  // A scan without segments has the placeholder range 0 to 0, which would pull the run's low mass
  // down to 0.
  if (!scan.segments.empty()) {
    controller.lowMass = std::min(controller.lowMass, low);
    controller.highMass = std::max(controller.highMass, high);
  }
  ++controller.scans;
  return true;
}

// Called from Close, when the totals are final. Three scans from firstScan 5 give the range 5 to
// 7; a controller without scans gets 0 and 0.
bool CRawfileWriter::WriteRunHeader(const Controller& c) {
  const RawControllerSettings& s = c.settings;
  // A range given in the settings wins; the scans' range is used only when both settings are 0.
  // The last test fails while the range is still inverted, so infinities are not written.
  const bool fromScans = s.lowMass == 0.0 && s.highMass == 0.0 && c.lowMass <= c.highMass;
  SqliteStatement insert = m_db->Prepare(
      "INSERT INTO run_headers (controller_id, first_scan, last_scan, low_mass, high_mass,"
      " start_time, end_time, mass_tolerance, tolerance_unit, filter_mass_precision,"
      " in_acquisition, inst_name, inst_model, serial_number, software_version,"
      " hardware_version, y_axis_label)"
      " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17)");
  insert.Bind(1, c.id);
  insert.Bind(2, static_cast<int64_t>(c.scans > 0 ? s.firstScan : 0));
  insert.Bind(3, static_cast<int64_t>(c.scans > 0 ? s.firstScan + c.scans - 1 : 0));
  insert.Bind(4, fromScans ? c.lowMass : s.lowMass);
  insert.Bind(5, fromScans ? c.highMass : s.highMass);
  insert.Bind(6, c.startTime);
  insert.Bind(7, c.endTime);
  insert.Bind(8, s.massTolerance);
  insert.Bind(9, static_cast<int64_t>(s.toleranceUnit));
  insert.Bind(10, static_cast<int64_t>(s.filterMassPrecision));
  insert.Bind(11, static_cast<int64_t>(s.inAcquisition));
  insert.Bind(12, s.inst.InstName().ToUtf8());
  insert.Bind(13, s.inst.Model().ToUtf8());
  insert.Bind(14, s.inst.SerialNumber().ToUtf8());
  insert.Bind(15, s.inst.SoftwareVersion().ToUtf8());
  insert.Bind(16, s.inst.HardwareVersion().ToUtf8());
  insert.Bind(17, s.inst.Yaxis().ToUtf8());
  insert.Step();
  return insert.IsValid() && !insert.Failed();
}

// The order matters: headers, commit, closing the database, sync, then rename. Syncing before the
// rename keeps the final name from pointing at data that has not reached the disk.
bool CRawfileWriter::Close() {
  if (!IsOpen() || m_closed) return false;
  for (const auto& controller : m_controllers)
    if (!WriteRunHeader(*controller)) return Fail("cannot write a run header");
  {
    // The inner block ends the statement's life before the commit and before the database is
    // closed.
    SqliteStatement header = m_db->Prepare(
        "INSERT INTO file_header (id, magic, revision, created) VALUES (1, ?1, ?2, ?3)");
    header.Bind(1, std::string(rawdb::kMagic));
    header.Bind(2, static_cast<int64_t>(m_revision));
    header.Bind(3, Ticks(m_created));
    header.Step();
    if (!header.IsValid() || header.Failed()) return Fail("cannot write the file header");
  }
  if (!m_db->Execute("COMMIT")) return Fail("cannot finish the file");
  // From here on m_db is null and IsOpen is false, so nothing more can be added, whether or not
  // the rename succeeds.
  m_db.reset();
  SyncFile(m_partPath);
  if (std::rename(m_partPath.c_str(), m_path.ToUtf8().c_str()) != 0) {
    // Set directly, since this is a file system error and the database has no message for it.
    // m_closed stays false, so the destructor removes the temporary file.
    m_failed = true;
    m_errorText = L"cannot put the file in place";
    return false;
  }
  m_closed = true;
  return true;
}

// Turns a handle into the row id used as controller_id; both outputs are left untouched for an
// unknown handle.
bool CRawfileWriter::ControllerOf(int handle, int64_t& id, VirtualDeviceType& type) const {
  if (handle < 0 || handle >= static_cast<int>(m_controllers.size())) return false;
  id = m_controllers[static_cast<size_t>(handle)]->id;
  type = m_controllers[static_cast<size_t>(handle)]->type;
  return true;
}
