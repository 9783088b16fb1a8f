/*
 * Turns the rows of an SQLite database into typed records and tests stored values on the way. The
 * table readers (file header, controllers, scan index, scan events) give up at the first bad row
 * with a reason, whereas the segment cursor skips a bad row, counts it and walks on. Segment peaks
 * are not copied: a view points into the current row of its statement. The statements for single
 * scans and for labels are prepared on first use and kept in the store, so each use resets and
 * binds them again, which ends the use before it.
 */
#include "platform/rawfile/RawFileStore.h"

#include <cmath>

#include "platform/rawfile/BlobCodec.h"
#include "platform/rawfile/DamageText.h"
#include "platform/rawfile/RawSchema.h"

namespace rawdb {

namespace {

CString FromUtf8(const std::string& text) { return CString(Utf8ToWide(text)); }

// Returns false so that a caller can set the reason and leave in a single return statement.
bool Fail(std::string& error, const std::string& reason) {
  error = reason;
  return false;
}

// The most mass ranges one scan event may hold: far more than any
// instrument scans, few enough that a forged blob cannot swamp the filters
// that copy them.
constexpr size_t kMaxMassRanges = 4096;

// Both ends are included. The value is taken as 64 bits so that a stored integer can be tested
// before it is narrowed to 32.
bool Within(int64_t value, int64_t low, int64_t high) { return value >= low && value <= high; }

// A blob of `size` bytes that should hold one value per peak.
std::string BlobDamage(const char* blob, size_t size, size_t peaks) {
  // Three peaks with 20 bytes of positions, where 24 are due, give "positions hold 20 bytes for 3
  // peaks".
  return std::string(blob) + " hold " + std::to_string(size) + " bytes for " + std::to_string(peaks) + " peaks";
}

// The reason a segment's peaks cannot be used ("" when they can).
std::string SegmentDamage(const SegmentView& view) {
  const std::string where = "scan " + std::to_string(view.scanNumber) + " segment " + std::to_string(view.segment);
  // Must come before the order test: a comparison with NaN is false, so a NaN limit would pass as
  // a proper range.
  if (!std::isfinite(view.low) || !std::isfinite(view.high)) return where + ": mass range not finite";
  if (view.low > view.high)
    return where + ": low mass " + ValueText(view.low) + " above high mass " + ValueText(view.high);
  // Starts below every finite position so that the first peak passes. Equal neighbours are
  // allowed: 100, 100, 99.5 fails only at peak 2.
  double previous = -INFINITY;
  for (size_t i = 0; i < view.count; ++i) {
    const double position = view.Position(i);
    if (!std::isfinite(position) || !std::isfinite(view.Intensity(i)))
      return where + ": peak " + std::to_string(i) + " not finite";
    if (position < previous) return where + ": positions not ascending at peak " + std::to_string(i);
    previous = position;
  }
  return {};
}

}  // namespace

// The blob is addressed in bytes, eight to a value, so value 3 starts at byte 24. The index is not
// tested here; it must be below count.
double SegmentView::Position(size_t i) const { return LoadDouble(positions + i * sizeof(double)); }

double SegmentView::Intensity(size_t i) const { return LoadDouble(intensities + i * sizeof(double)); }

// Binary search that relies on the ascending order SegmentDamage has checked. Everything before
// low is below x, everything from high on is not. With 100, 200, 200, 300 and x = 200, high falls
// from 4 to 2 to 1, then low rises to 1: the first of the equal peaks. Gives count when all peaks
// lie below x, and 0 for an empty segment.
size_t SegmentView::LowerBound(double x) const {
  size_t low = 0;
  size_t high = count;
  while (low < high) {
    const size_t mid = low + (high - low) / 2;
    if (Position(mid) < x) low = mid + 1;
    else high = mid;
  }
  return low;
}

namespace {

// Next reads these columns by number, so their order here and the indexes there must change
// together. BETWEEN includes both ends; a single scan is asked for by binding the same number to
// ?2 and ?3.
const char* const kSegmentColumns =
    "SELECT scan_number, segment, low_mass, high_mass, peak_count, positions, intensities, flags"
    " FROM scan_segments WHERE controller_id = ?1 AND scan_number BETWEEN ?2 AND ?3"
    " ORDER BY scan_number, segment";

}  // namespace

// The cursor points at its own member here, which is why moving it needs more than copying the
// pointer.
SegmentCursor::SegmentCursor(SqliteStatement statement)
    : m_owned(std::move(statement)), m_statement(&m_owned) {}

// m_owned stays empty in this form; the statement belongs to the caller and must outlive the
// cursor.
SegmentCursor::SegmentCursor(SqliteStatement* shared) : m_statement(shared) {}

// A pointer to the other cursor's own statement has to be turned to this cursor's m_owned, or it
// would dangle once the other is gone. A shared statement is taken over as it is. The count and
// the first reason move along.
SegmentCursor::SegmentCursor(SegmentCursor&& other) noexcept
    : m_owned(std::move(other.m_owned)),
      m_statement(other.m_statement == &other.m_owned ? &m_owned : other.m_statement),
      m_bad(other.m_bad),
      m_damage(std::move(other.m_damage)) {
  // Keeps the destructor of the emptied cursor from resetting a shared statement that this one is
  // still stepping. Next on the emptied cursor returns false and Failed returns true.
  other.m_statement = nullptr;
}

SegmentCursor::~SegmentCursor() {
  // Only a shared statement is reset, to leave it ready for the next scan; an owned one ends with
  // m_owned.
  if (m_statement && m_statement != &m_owned) m_statement->Reset();
}

// Steps until a row passes all tests. The view is overwritten by skipped rows too, so its contents
// count only after true, and its blob pointers only until the next call.
bool SegmentCursor::Next(SegmentView& view) {
  if (!m_statement) return false;
  SqliteStatement& rows = *m_statement;
  while (rows.Step()) {
    view.scanNumber = static_cast<int>(rows.Int(0));
    view.segment = static_cast<int>(rows.Int(1));
    view.low = rows.Real(2);
    view.high = rows.Real(3);
    const int64_t count = rows.Int(4);
    size_t positionsSize = 0, intensitiesSize = 0, flagsSize = 0;
    view.positions = static_cast<const unsigned char*>(rows.Blob(5, positionsSize));
    view.intensities = static_cast<const unsigned char*>(rows.Blob(6, intensitiesSize));
    // NULL stands for no flags at all and is kept as a null pointer, which Flags answers with 0. A
    // flags blob that is present must have one byte per peak.
    view.flags = rows.IsNull(7)
                     ? nullptr
                     : static_cast<const unsigned char*>(rows.Blob(7, flagsSize));
    // A negative count would turn into a huge unsigned number, so it is taken as 0 here and
    // reported just below.
    const size_t n = count > 0 ? static_cast<size_t>(count) : 0;
    std::string unsound;
    if (count < 0) unsound = "peak count " + std::to_string(count);
    else if (positionsSize != n * sizeof(double)) unsound = BlobDamage("positions", positionsSize, n);
    else if (intensitiesSize != n * sizeof(double)) unsound = BlobDamage("intensities", intensitiesSize, n);
    else if (!rows.IsNull(7) && flagsSize != n) unsound = BlobDamage("flags", flagsSize, n);
    if (!unsound.empty()) {
      // Only the first reason is kept, while the count goes on with each skipped segment.
      if (m_bad++ == 0)
        m_damage = "scan " + std::to_string(view.scanNumber) + " segment " + std::to_string(view.segment) + ": " +
                   unsound;
      continue;
    }
    view.count = n;
    // Looks at the peaks one by one, so it runs after the blob sizes have been compared with the
    // count.
    if (std::string damage = SegmentDamage(view); !damage.empty()) {
      if (m_bad++ == 0) m_damage = std::move(damage);
      continue;
    }
    return true;
  }
  // The end of the rows and a failed step both arrive here; Failed tells them apart.
  return false;
}

// Tests from the outside in: the database, its application id, the header row, the magic text,
// then the values. The record is filled before the last two tests, so it may be used only when the
// result is true.
bool RawFileStore::ReadFileHeader(FileHeader& out, std::string& error) const {
  SqliteStatement id = m_db->Prepare("PRAGMA application_id");
  if (!id.IsValid()) return Fail(error, "not a database: " + m_db->LastError());
  // The application id is an integer in SQLite's own file header by which a program marks its
  // files, so a foreign database is turned away before its tables are queried.
  if (!id.Step() || id.Int(0) != kApplicationId) return Fail(error, "not a raw file");
  SqliteStatement header = m_db->Prepare("SELECT magic, revision, created FROM file_header WHERE id = 1");
  if (!header.IsValid() || !header.Step()) return Fail(error, "raw file without a header");
  if (header.Text(0) != kMagic) return Fail(error, "not a raw file");
  out.revision = static_cast<int>(header.Int(1));
  out.created = header.Int(2);
  // Tests the stored 64-bit number, not the narrowed one: 4294967297 would become revision 1 in 32
  // bits, but is refused here.
  if (!Within(header.Int(1), 1, INT32_MAX)) return Fail(error, "raw file of an unknown revision");
  // A file time counts 100-ns ticks from 1601 in 63 bits.
  if (!header.IsInteger(2) || out.created < 0) return Fail(error, "damaged file header: the creation time is not a time");
  return true;
}

// Works in two passes, first all controllers with their run headers, then the channel labels of
// each. After a failure the list may hold the controllers read so far.
bool RawFileStore::ReadControllers(std::vector<ControllerRecord>& out, std::string& error) const {
  out.clear();
  // The left join keeps a controller without a run header in the result, with column 19 set to 1,
  // so that it is reported; an inner join would drop it silently.
  SqliteStatement rows = m_db->Prepare(
      "SELECT c.id, c.device_type, c.number, h.first_scan, h.last_scan, h.low_mass, h.high_mass,"
      " h.start_time, h.end_time, h.mass_tolerance, h.tolerance_unit, h.filter_mass_precision,"
      " h.in_acquisition, h.inst_name, h.inst_model, h.serial_number, h.software_version,"
      " h.hardware_version, h.y_axis_label"
      " , h.controller_id IS NULL"
      " FROM controllers c LEFT JOIN run_headers h ON h.controller_id = c.id ORDER BY c.id");
  if (!rows.IsValid()) return Fail(error, "damaged controller list: " + m_db->LastError());
  while (rows.Step()) {
    ControllerRecord record;
    record.id = rows.Int(0);
    const std::string controller = "controller " + std::to_string(record.id);
    if (rows.Int(19) != 0) return Fail(error, controller + " has no run header");
    // These are the columns narrowed to 32 bits below; a larger number would otherwise be cut to a
    // different, plausible one.
    for (int column : {1, 2, 3, 4, 10, 11, 12})
      if (!Within(rows.Int(column), INT32_MIN, INT32_MAX))
        return Fail(error, "damaged run header of " + controller + ": a number out of range");
    runheader& h = record.header;
    h.deviceType = static_cast<int32_t>(rows.Int(1));
    h.controllerNumber = static_cast<int32_t>(rows.Int(2));
    h.firstScan = static_cast<int32_t>(rows.Int(3));
    h.lastScan = static_cast<int32_t>(rows.Int(4));
    h.lowMass = rows.Real(5);
    h.highMass = rows.Real(6);
    h.startTime = rows.Real(7);
    h.endTime = rows.Real(8);
    h.massTolerance = rows.Real(9);
    h.toleranceUnit = static_cast<int32_t>(rows.Int(10));
    h.filterMassPrecision = static_cast<int32_t>(rows.Int(11));
    h.inAcquisition = static_cast<int32_t>(rows.Int(12));
    record.inst.SetInstName(FromUtf8(rows.Text(13)));
    record.inst.SetModel(FromUtf8(rows.Text(14)));
    record.inst.SetSerialNumber(FromUtf8(rows.Text(15)));
    record.inst.SetSoftwareVersion(FromUtf8(rows.Text(16)));
    record.inst.SetHardwareVersion(FromUtf8(rows.Text(17)));
    record.inst.SetYaxis(FromUtf8(rows.Text(18)));
    // First and last scan both 0 mean a controller without scans. Otherwise scans count from 1 and
    // must not run backwards: 0 to 0 passes, 0 to 5 and 7 to 5 do not.
    const bool noScans = h.lastScan == 0 && h.firstScan == 0;
    if (h.deviceType < MS_DEVICE || h.deviceType > STATUS_DEVICE || h.controllerNumber < 1 ||
        (!noScans && (h.firstScan < 1 || h.firstScan > h.lastScan)))
      return Fail(error, "damaged run header of " + controller);
    const char* damage = nullptr;
    if (!std::isfinite(h.lowMass) || !std::isfinite(h.highMass) || !std::isfinite(h.startTime) ||
        !std::isfinite(h.endTime))
      damage = "range or time not finite";
    else if (!std::isfinite(h.massTolerance) || h.massTolerance < 0.0)
      damage = "mass tolerance";
    else if (!Within(h.toleranceUnit, TOLERANCE_MMU, TOLERANCE_AMU))
      damage = "tolerance unit";
    else if (!Within(h.filterMassPrecision, 0, kMaxFilterMassPrecision))
      damage = "filter mass precision";
    if (damage) return Fail(error, "damaged run header of " + controller + ": " + damage);
    out.push_back(std::move(record));
  }
  // Step also returns false on an error, so without this test a list cut short would pass as
  // complete.
  if (rows.Failed()) return Fail(error, "damaged controller list: " + m_db->LastError());
  SqliteStatement labels = m_db->Prepare(
      "SELECT channel, label FROM channel_labels WHERE controller_id = ?1 ORDER BY channel");
  if (!labels.IsValid()) return Fail(error, "damaged channel labels: " + m_db->LastError());
  for (ControllerRecord& record : out) {
    // One statement serves all controllers. SQLite refuses new bindings while a statement is still
    // running, so the reset comes first.
    labels.Reset();
    labels.Bind(1, record.id);
    std::vector<CString> texts;
    // Channels are numbered from 1 without gaps.
    while (labels.Step()) {
      // The label at index i thus belongs to channel i + 1. Channels 1, 2, 4 fail with "channel 4
      // where 3 was expected".
      const int64_t expected = static_cast<int64_t>(texts.size()) + 1;
      if (labels.Int(0) != expected)
        return Fail(error, "damaged channel labels of controller " + std::to_string(record.id) + ": channel " +
                               std::to_string(labels.Int(0)) + " where " + std::to_string(expected) + " was expected");
      texts.push_back(FromUtf8(labels.Text(1)));
    }
    if (labels.Failed()) return Fail(error, "damaged channel labels: " + m_db->LastError());
    record.inst.SetChannelLabels(std::move(texts));
  }
  return true;
}

// Only the size of the integers is tested here; times, masses and intensities are handed on as
// stored. Rows come in order of scan number.
bool RawFileStore::ReadScanIndex(int64_t controller, std::vector<IndexRow>& out,
                                 std::string& error) const {
  out.clear();
  SqliteStatement rows = m_db->Prepare(
      "SELECT scan_number, start_time, packet_type, tic, base_peak_intensity, base_peak_mass,"
      " low_mass, high_mass, num_peaks, num_segments, tune_segment, event_index, num_channels"
      " FROM scan_index WHERE controller_id = ?1 ORDER BY scan_number");
  const std::string name = "damaged scan index of controller " + std::to_string(controller);
  if (!rows.IsValid()) return Fail(error, name + ": " + m_db->LastError());
  rows.Bind(1, controller);
  while (rows.Step()) {
    for (int column : {0, 2, 8, 9, 10, 11, 12})
      if (!Within(rows.Int(column), INT32_MIN, INT32_MAX))
        return Fail(error, name + ": a number out of range in the row of scan " + std::to_string(rows.Int(0)));
    IndexRow row;
    row.scanNumber = static_cast<int>(rows.Int(0));
    row.startTime = rows.Real(1);
    row.packetType = static_cast<int>(rows.Int(2));
    row.tic = rows.Real(3);
    row.basePeakIntensity = rows.Real(4);
    row.basePeakMass = rows.Real(5);
    row.lowMass = rows.Real(6);
    row.highMass = rows.Real(7);
    row.numPeaks = static_cast<int>(rows.Int(8));
    row.numSegments = static_cast<int>(rows.Int(9));
    row.tuneSegment = static_cast<int>(rows.Int(10));
    // SQLite reads NULL as the integer 0, which would name the first event, so a missing event
    // index is told apart as -1.
    row.eventIndex = rows.IsNull(11) ? -1 : static_cast<int>(rows.Int(11));
    row.numChannels = static_cast<int>(rows.Int(12));
    out.push_back(row);
  }
  if (rows.Failed()) return Fail(error, name + ": " + m_db->LastError());
  return true;
}

bool RawFileStore::ReadScanEvents(int64_t controller, std::vector<CScanEvent>& out,
                                  std::string& error) const {
  out.clear();
  SqliteStatement rows = m_db->Prepare(
      "SELECT event_index, polarity, ms_order, scan_mode, data_kind, precursors, mass_ranges"
      " FROM scan_events WHERE controller_id = ?1 ORDER BY event_index");
  if (!rows.IsValid()) return Fail(error, "damaged scan events: " + m_db->LastError());
  rows.Bind(1, controller);
  while (rows.Step()) {
    // Event indexes must run from 0 without gaps, so that event i is found at out[i]; 0, 1, 3
    // fails at the third row.
    if (rows.Int(0) != static_cast<int64_t>(out.size())) return Fail(error, "scan events out of order");
    const std::string name = "scan event " + std::to_string(out.size()) + " of controller " + std::to_string(controller);
    const char* damage = nullptr;
    // These tests come before the casts below, which would otherwise narrow any stored number to a
    // byte or an enum value.
    if (!Within(rows.Int(1), POLARITY_NEGATIVE, POLARITY_POSITIVE)) damage = "polarity";
    else if (!Within(rows.Int(2), 1, kMaxMSOrder)) damage = "MS order";
    else if (!Within(rows.Int(3), SCAN_MODE_FULL, SCAN_MODE_SRM)) damage = "scan mode";
    else if (!Within(rows.Int(4), DATA_KIND_CENTROID, DATA_KIND_PROFILE)) damage = "data kind";
    if (damage) return Fail(error, "damaged " + name + ": " + damage);
    CScanEvent event;
    event.SetPolarity(static_cast<BYTE>(rows.Int(1)));
    event.SetMSOrder(static_cast<int>(rows.Int(2)));
    event.SetScanMode(static_cast<ScanMode>(rows.Int(3)));
    event.SetDataKind(static_cast<DataKind>(rows.Int(4)));
    size_t size = 0;
    const void* blob = rows.Blob(5, size);
    std::vector<double> precursors;
    // The blob must hold exactly as many masses as the event, with its MS order now set, reports
    // reactions; fewer or more is damage.
    if (!DecodeDoubles(blob, size, precursors) ||
        static_cast<int>(precursors.size()) != event.NumReactions())
      return Fail(error, "damaged precursor masses of " + name);
    for (double mass : precursors)
      if (!std::isfinite(mass)) return Fail(error, "damaged precursor masses of " + name);
    for (int i = 0; i < event.NumReactions(); ++i) event.SetPrecursorMass(i, precursors[static_cast<size_t>(i)]);
    blob = rows.Blob(6, size);
    std::vector<_mass_range> ranges;
    // Tested on the raw size, before anything is unpacked. A range takes two doubles, 16 bytes, so
    // the limit is 65536 bytes.
    if (size > kMaxMassRanges * 2 * sizeof(double)) return Fail(error, "too many mass ranges in " + name);
    if (!DecodeRanges(blob, size, ranges)) return Fail(error, "damaged mass ranges of " + name);
    // A range of a single mass, low equal to high, is accepted.
    for (const _mass_range& range : ranges)
      if (!std::isfinite(range.low) || !std::isfinite(range.high) || range.low > range.high)
        return Fail(error, "damaged mass ranges of " + name);
    event.SetMassRanges(std::move(ranges));
    out.push_back(std::move(event));
  }
  if (rows.Failed()) return Fail(error, "damaged scan events: " + m_db->LastError());
  return true;
}

// Each call prepares its own statement, so such cursors do not disturb one another or the one from
// SegmentsOfScan. With first above last the range matches no row.
SegmentCursor RawFileStore::Segments(int64_t controller, int first, int last) const {
  SqliteStatement rows = m_db->Prepare(kSegmentColumns);
  rows.Bind(1, controller);
  rows.Bind(2, static_cast<int64_t>(first));
  rows.Bind(3, static_cast<int64_t>(last));
  return SegmentCursor(std::move(rows));
}

// Preparing makes SQLite look up the table and its columns without reading a row. The statement is
// kept for SegmentsOfScan; after a failure the next call tries again.
bool RawFileStore::CanReadSegments(std::string& error) const {
  if (!m_scanSegments.IsValid()) m_scanSegments = m_db->Prepare(kSegmentColumns);
  return m_scanSegments.IsValid() || Fail(error, "damaged scan segments: " + m_db->LastError());
}

SegmentCursor RawFileStore::SegmentsOfScan(int64_t controller, int scan) const {
  if (!m_scanSegments.IsValid()) m_scanSegments = m_db->Prepare(kSegmentColumns);
  // Ends whatever an earlier cursor was still reading through this statement and allows new
  // bindings, hence the limit to one such cursor at a time.
  m_scanSegments.Reset();
  m_scanSegments.Bind(1, controller);
  m_scanSegments.Bind(2, static_cast<int64_t>(scan));
  m_scanSegments.Bind(3, static_cast<int64_t>(scan));
  // The cursor gets a pointer to the store's member, so the store must outlive it.
  return SegmentCursor(&m_scanSegments);
}

// Gives no reason text, only the result. A scan without a row counts as success with an empty
// list, and after false the list is empty too.
bool RawFileStore::ReadLabels(int64_t controller, int scan, std::vector<LabelPeak>& out) const {
  out.clear();
  if (!m_scanLabels.IsValid())
    m_scanLabels = m_db->Prepare(
        "SELECT peak_count, records FROM label_peaks WHERE controller_id = ?1 AND scan_number = ?2");
  SqliteStatement& row = m_scanLabels;
  if (!row.IsValid()) return false;
  row.Reset();
  row.Bind(1, controller);
  row.Bind(2, static_cast<int64_t>(scan));
  if (!row.Step()) {
    // Asked before the reset, so that the answer is about the step just made and not about the
    // statement after it.
    const bool failed = row.Failed();
    row.Reset();
    return !failed;
  }
  const int64_t count = row.Int(0);
  size_t size = 0;
  const void* blob = row.Blob(1, size);
  // The sign is tested first, because a negative count would become a huge unsigned one in the
  // call.
  bool decoded = count >= 0 && DecodeLabels(blob, size, static_cast<size_t>(count), out);
  // The blob belongs to the current row, so the reset has to wait until the labels are decoded.
  row.Reset();
  // Sorted by mass, every value finite.
  for (size_t i = 0; decoded && i < out.size(); ++i) {
    const LabelPeak& l = out[i];
    // Equal masses may follow each other; a falling mass or a value that is not finite ends the
    // loop and refuses the whole list.
    decoded = std::isfinite(l.mass) && std::isfinite(l.intensity) && std::isfinite(l.resolution) &&
              std::isfinite(l.baseline) && std::isfinite(l.noise) && (i == 0 || out[i - 1].mass <= l.mass);
  }
  if (!decoded) out.clear();
  return decoded;
}

}  // namespace rawdb
