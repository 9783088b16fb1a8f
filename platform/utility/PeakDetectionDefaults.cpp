/*
 * Moves detection parameters and peak-selection options between their objects and a registry key,
 * driven by tables that tie a value name to a record field and its limits.
 * SetDefaultRegistryEntries loads through LoadFields, which replaces missing or unusable values
 * with factory ones; WriteIdentificationInfo stores through SaveFields. Both walk the same four
 * tables, so a parameter added to a table is loaded and saved without further code. The field's
 * type selects the ReadValue and WriteValue overloads, and with them the registry format.
 */
#include "platform/utility/PeakDetectionDefaults.h"

#include <cmath>

#include "platform/rawfile/COptions.h"
#include "platform/rawfile/CPeakDetection.h"
#include "platform/registry/CKRegKey.h"
#include "platform/utility/PeakDetectionLimits.h"
#include "platform/win32/WinError.h"

namespace {

namespace L = PeakDetectionLimits;

// One stored field of a record: its value name and the values it accepts.
template <class Record, class T>
struct StoredValue {
  LPCTSTR name;
  // A pointer to member, so one table serves any instance of the record: the loaded object and the
  // factory one alike.
  T Record::*field;
  ParameterLimits<T> limits;
};

using InfoInt = StoredValue<PeakDetectionInfo, int32_t>;
using InfoDouble = StoredValue<PeakDetectionInfo, double>;
using OptionInt = StoredValue<_options, int32_t>;
using OptionDouble = StoredValue<_options, double>;

// The names are the storage format. Renaming one makes values saved under the old name count as
// missing, and the factory value is then written under the new name.
constexpr InfoInt kInfoInts[] = {
    {L"Valley Detection", &PeakDetectionInfo::m_bValleyDetection, L::kFlag},
    {L"Baseline Points", &PeakDetectionInfo::m_nBaselinePoints, L::kBaselinePoints},
    {L"Minimum Points In Peak", &PeakDetectionInfo::m_nMinimumPointsInPeak, L::kMinimumPointsInPeak},
    {L"Noise Is RMS", &PeakDetectionInfo::m_bNoiseIsRMS, L::kFlag},
    {L"Constrain Peak Width", &PeakDetectionInfo::m_bConstrainPeakWidth, L::kFlag},
    {L"ZEPH Constrain Peak Width", &PeakDetectionInfo::m_bZephConstrainPeakWidth, L::kFlag},
    {L"ZEPH Minimum Peak Width", &PeakDetectionInfo::m_nZephMinimumPeakWidth, L::kZephMinimumPeakWidth},
    {L"ZEPH Multiplet Resolution", &PeakDetectionInfo::m_nZephMultipletResolution, L::kZephMultipletResolution},
    {L"ZEPH Baseline Window", &PeakDetectionInfo::m_nZephBaselineWindow, L::kZephBaselineWindow},
    {L"ZEPH Peak Noise Factor", &PeakDetectionInfo::m_nZephPeakNoiseFactor, L::kZephPeakNoiseFactor},
    {L"ZEPH Area Noise Factor", &PeakDetectionInfo::m_nZephAreaNoiseFactor, L::kZephAreaNoiseFactor},
    {L"ZEPH Area Tail Extension", &PeakDetectionInfo::m_nZephAreaTailExtension, L::kZephAreaTailExtension},
    {L"ZEPH Smoothing Points", &PeakDetectionInfo::m_nZephSmoothingPoints, L::kZephSmoothingPoints},
    {L"ZEPH Noise Is RMS", &PeakDetectionInfo::m_bZephNoiseIsRMS, L::kFlag},
};

// The two ZEPH entries at the end share the Cascade limits for height and tailing but have their
// own names and fields, so the two sets are saved independently.
constexpr InfoDouble kInfoDoubles[] = {
    {L"Percent Of Highest Peak", &PeakDetectionInfo::m_dPercentOfHighestPeak, L::kPercentOfHighestPeak},
    {L"Constrain Peak Height", &PeakDetectionInfo::m_dConstrainPeakHeight, L::kConstrainPeakHeight},
    {L"Minimum Peak Height SN", &PeakDetectionInfo::m_dMinimumPeakHeightSN, L::kMinimumPeakHeightSN},
    {L"Noise Rejection Factor", &PeakDetectionInfo::m_dNoiseRejectionFactor, L::kNoiseRejectionFactor},
    {L"Tailing Factor", &PeakDetectionInfo::m_dTailingFactor, L::kTailingFactor},
    {L"Valley SN", &PeakDetectionInfo::m_dValleySN, L::kValleySN},
    {L"Minimum Peak Width", &PeakDetectionInfo::m_dMinimumPeakWidth, L::kMinimumPeakWidth},
    {L"Edge Flatness", &PeakDetectionInfo::m_dEdgeFlatness, L::kEdgeFlatness},
    {L"Expected Width", &PeakDetectionInfo::m_dExpectedWidth, L::kExpectedWidth},
    {L"Edge SN", &PeakDetectionInfo::m_dEdgeSN, L::kEdgeSN},
    {L"ZEPH Constrain Peak Height", &PeakDetectionInfo::m_dZephConstrainPeakHeight, L::kConstrainPeakHeight},
    {L"ZEPH Tailing Factor", &PeakDetectionInfo::m_dZephTailingFactor, L::kTailingFactor},
};

constexpr OptionInt kOptionInts[] = {
    {L"Maximum Peak Count", &_options::m_nMaxPeakCount, L::kMaxPeakCount},
};

constexpr OptionDouble kOptionDoubles[] = {
    {L"Area Threshold", &_options::m_dAreaThreshold, L::kAreaThreshold},
    {L"Minimum Signal To Noise", &_options::m_dMinimumSignalToNoise, L::kMinimumSignalToNoise},
};

// The options a chromatogram display detects with until the user changes
// them: the 16 largest peaks, above 0.1 % of the largest area and S/N 2.
_options FactoryOptions() {
  _options o;
  o.m_nMaxPeakCount = 16;
  o.m_dAreaThreshold = 0.1;
  o.m_dMinimumSignalToNoise = 2.0;
  return o;
}

// Whether the key holds a value of this name, of whatever type.
bool HasValue(const CKRegKey& key, LPCTSTR name) {
  DWORD type = REG_NONE;
  DWORD size = 0;
  // With no data buffer the query only reports type and size, so it succeeds for a value of any
  // type. LoadFields relies on this to tell an unusable value from a missing one.
  return RegQueryValueEx(key.GetKey(), name, nullptr, &type, nullptr, &size) == ERROR_SUCCESS;
}

bool ReadValue(const CKRegKey& key, LPCTSTR name, int32_t& value) {
  DWORD stored = 0;
  if (!key.ReadDWORD(name, stored)) return false;
  // A stored 0xFFFFFFFF becomes -1 here, which the limits then reject, since no whole-number range
  // in the tables goes below 0.
  value = static_cast<int32_t>(stored);
  return true;
}

bool ReadValue(const CKRegKey& key, LPCTSTR name, double& value) {
  // Infinity and NaN count as unreadable, so the field falls back to its factory value.
  return key.ReadDouble(name, value) && std::isfinite(value);
}

BOOL WriteValue(CKRegKey& key, LPCTSTR name, int32_t value) {
  return key.WriteDWORD(name, static_cast<DWORD>(value));
}
BOOL WriteValue(CKRegKey& key, LPCTSTR name, double value) { return key.WriteDouble(name, value); }

// Each stored field of the record from the key (factory value when missing
// or unusable; a missing value is written with it).
template <class Record, class T, size_t N>
void LoadFields(CKRegKey* key, const StoredValue<Record, T> (&values)[N], Record& record, const Record& factory) {
  // Each field is settled on its own, so one bad value does not affect the others. With "Baseline
  // Points" stored as 150, outside 1 to 99, the record gets the factory value and the key keeps
  // 150; with no such value, the factory one is also written.
  for (const auto& v : values) {
    T stored{};
    if (key != nullptr && ReadValue(*key, v.name, stored) && v.limits.Contains(stored)) {
      record.*v.field = stored;
      continue;
    }
    record.*v.field = factory.*v.field;
    // The result of the write is ignored: the record already holds the factory value, so loading
    // succeeds even if the key can't be written.
    if (key != nullptr && !HasValue(*key, v.name)) WriteValue(*key, v.name, factory.*v.field);
  }
}

// Goes on after a failed write, so as many values as possible are stored and FALSE means at least
// one is missing. Limits are not checked here; a value outside them is written as it is and
// replaced by the factory value at the next load.
template <class Record, class T, size_t N>
BOOL SaveFields(CKRegKey& key, const StoredValue<Record, T> (&values)[N], const Record& record) {
  BOOL all = TRUE;
  for (const auto& v : values)
    if (!WriteValue(key, v.name, record.*v.field)) all = FALSE;
  return all;
}

}  // namespace

BOOL SetDefaultRegistryEntries(CPeakDetection* detection, COptions* options, LPCTSTR keyPath) {
  CKRegKey key(HKEY_CURRENT_USER, keyPath, 0, 0);
  // A null key makes LoadFields skip reading and writing and take factory values throughout, so
  // the objects are filled even when opening fails.
  CKRegKey* open = key.IsValid() ? &key : nullptr;
  if (detection != nullptr) {
    // The record's own member initialisers are the factory values for detection; the options take
    // theirs from FactoryOptions instead.
    const PeakDetectionInfo factory;
    LoadFields(open, kInfoInts, detection->m_Info, factory);
    LoadFields(open, kInfoDoubles, detection->m_Info, factory);
  }
  if (options != nullptr) {
    const _options factory = FactoryOptions();
    LoadFields(open, kOptionInts, options->m_Options, factory);
    LoadFields(open, kOptionDoubles, options->m_Options, factory);
  }
  return open != nullptr ? TRUE : FALSE;
}

BOOL WriteIdentificationInfo(CPeakDetection* detection, COptions* options, CKRegKey& key) {
  // An invalid key fails at once, before anything is written. Either object may be null and is
  // then skipped, which does not count as a failure.
  if (!key.IsValid()) return FALSE;
  BOOL all = TRUE;
  if (detection != nullptr) {
    if (!SaveFields(key, kInfoInts, detection->m_Info)) all = FALSE;
    if (!SaveFields(key, kInfoDoubles, detection->m_Info)) all = FALSE;
  }
  if (options != nullptr) {
    if (!SaveFields(key, kOptionInts, options->m_Options)) all = FALSE;
    if (!SaveFields(key, kOptionDoubles, options->m_Options)) all = FALSE;
  }
  return all;
}
