// The range each stored peak-detection parameter may take: the limits of the
// dialogs' edits, and the values the saved defaults accept back.
#pragma once

#include <cstdint>

template <class T>
struct ParameterLimits {
  T low;
  T high;
  constexpr bool Contains(T value) const { return value >= low && value <= high; }
};

namespace PeakDetectionLimits {

inline constexpr ParameterLimits<int32_t> kFlag{0, 1};

// Cascade: the main dialog's parameters.
inline constexpr ParameterLimits<double> kPercentOfHighestPeak{0.0, 100.0};
inline constexpr ParameterLimits<double> kMinimumPeakHeightSN{1.0, 999.0};
inline constexpr ParameterLimits<double> kEdgeSN{0.0, 999.0};
inline constexpr ParameterLimits<double> kExpectedWidth{0.0, 999.0};  // seconds
// The constrained width, shared with ZEPH.
inline constexpr ParameterLimits<double> kConstrainPeakHeight{0.0, 100.0};  // percent
inline constexpr ParameterLimits<double> kTailingFactor{0.5, 9.0};

// Cascade: the advanced dialog's parameters.
inline constexpr ParameterLimits<int32_t> kBaselinePoints{1, 99};
inline constexpr ParameterLimits<int32_t> kMinimumPointsInPeak{1, 99};
inline constexpr ParameterLimits<double> kNoiseRejectionFactor{0.0, 100.0};
inline constexpr ParameterLimits<double> kValleySN{0.0, 999.0};
inline constexpr ParameterLimits<double> kMinimumPeakWidth{0.0, 999.0};  // seconds
inline constexpr ParameterLimits<double> kEdgeFlatness{0.0, 1.0};

// ZEPH: the main dialog's parameters.
inline constexpr ParameterLimits<int32_t> kZephBaselineWindow{1, 500};   // scans
inline constexpr ParameterLimits<int32_t> kZephAreaNoiseFactor{1, 500};
inline constexpr ParameterLimits<int32_t> kZephPeakNoiseFactor{1, 1000};

// ZEPH: the advanced dialog's parameters.
inline constexpr ParameterLimits<int32_t> kZephMinimumPeakWidth{1, 500};      // points
inline constexpr ParameterLimits<int32_t> kZephMultipletResolution{1, 500};   // points
inline constexpr ParameterLimits<int32_t> kZephAreaTailExtension{0, 100};     // points
inline constexpr ParameterLimits<int32_t> kZephSmoothingPoints{0, 99};

// Peak selection (the options).
inline constexpr ParameterLimits<int32_t> kMaxPeakCount{0, 9999};
inline constexpr ParameterLimits<double> kAreaThreshold{0.0, 100.0};  // percent of the largest area
inline constexpr ParameterLimits<double> kMinimumSignalToNoise{0.0, 999.0};

}  // namespace PeakDetectionLimits
