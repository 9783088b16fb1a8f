// String-table ids of the text displays' messages and labels
// (resources/strings.txt).
#pragma once

#include "platform/win32/wintypes.h"

namespace textids {

// Messages shown when a file has nothing to show.
inline constexpr UINT kNoScanData = 4418;
inline constexpr UINT kNoScanFilterInfo = 7140;
inline constexpr UINT kNoSampleInfo = 7141;
inline constexpr UINT kNoStatusLog = 7142;
inline constexpr UINT kNoTuneMethod = 7143;
inline constexpr UINT kNoErrors = 7144;
inline constexpr UINT kNoInstrumentMethod = 7145;

// Heading labels.
inline constexpr UINT kNumberSign = 7146;  // "#"
inline constexpr UINT kRT = 7147;
inline constexpr UINT kStartScan = 7148;
inline constexpr UINT kEndScan = 7149;
inline constexpr UINT kStartTime = 7150;
inline constexpr UINT kEndTime = 7151;
inline constexpr UINT kStatusLogTime = 7152;
inline constexpr UINT kSegment = 7153;

// Error log table heading.
inline constexpr UINT kErrorTime = 7154;
inline constexpr UINT kErrorMessage = 7155;

// Scan header table labels.
inline constexpr UINT kTotalIonCurrent = 7156;
inline constexpr UINT kScanLowMass = 7157;
inline constexpr UINT kScanHighMass = 7158;
inline constexpr UINT kScanStartTime = 7159;
inline constexpr UINT kScanNumber = 7160;
inline constexpr UINT kBasePeakIntensity = 7161;
inline constexpr UINT kBasePeakMass = 7162;
inline constexpr UINT kScanMode = 7163;
inline constexpr UINT kInstrumentData = 7164;
inline constexpr UINT kTotalScan = 7165;
inline constexpr UINT kScanLowWavelength = 7166;
inline constexpr UINT kScanHighWavelength = 7167;

// Run header table and heading labels.
inline constexpr UINT kSampleName = 7168;
inline constexpr UINT kComments = 7169;
inline constexpr UINT kInstrumentMethod = 7170;
inline constexpr UINT kProcessingMethod = 7171;
inline constexpr UINT kVial = 7172;
inline constexpr UINT kInjectionVolume = 7173;
inline constexpr UINT kSampleWeight = 7174;
inline constexpr UINT kSampleVolume = 7175;
inline constexpr UINT kIstdAmount = 7176;
inline constexpr UINT kDilFactor = 7177;
inline constexpr UINT kType = 7178;
inline constexpr UINT kLevel = 7179;
inline constexpr UINT kId = 7180;
inline constexpr UINT kRow = 7181;
// Sample-type names 0 ("Unknown") to 8 ("Program"); kInvalidSampleType for
// any other value.
inline constexpr UINT kFirstSampleType = 7182;
inline constexpr UINT kInvalidSampleType = 7191;

}  // namespace textids
