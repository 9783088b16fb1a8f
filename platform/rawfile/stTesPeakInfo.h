// stTesPeakInfo: one peak a host processing step reports for a processed
// spectrum: the region it spans, its apex, the colour the traces draw the
// region in and the label the spectrum shows for it.  120 bytes; an array of
// them ends at the first record whose apex position is below 0.0001.
#pragma once

#include <cstddef>

#include "platform/win32/wintypes.h"

// `flags` value: the label shows the label text instead of the charge.
inline constexpr int32_t kTesPeakShowText = 4;

struct stTesPeakInfo {
  double startPosition;       // 0: start of the region; below 0.0001 when not known
  BYTE hostBytes8[16];        // 8: the host's
  double apexPosition;        // 24: a mass; below 0.0001 ends an array
  double apexIntensity;       // 32
  BYTE hostBytes40[8];        // 40: the host's
  double endPosition;         // 48: end of the region; below 0.0001 when not known
  BYTE hostBytes56[16];       // 56: the host's
  int32_t colorIndex;         // 72: 0..15 into the trace's processed-peak colours
  int32_t charge;             // 76: signed
  char16_t labelText[16];     // 80: UTF-16
  int32_t flags;              // 112: kTesPeakShowText
  BYTE hostBytes116[4];       // 116: the host's
};
static_assert(sizeof(stTesPeakInfo) == 120);
static_assert(offsetof(stTesPeakInfo, apexPosition) == 24);
static_assert(offsetof(stTesPeakInfo, endPosition) == 48);
static_assert(offsetof(stTesPeakInfo, colorIndex) == 72);
static_assert(offsetof(stTesPeakInfo, labelText) == 80);
static_assert(offsetof(stTesPeakInfo, flags) == 112);

// Below this an apex position ends a record array, and a start or end
// position counts as missing.
inline constexpr double kTesPeakNoPosition = 0.0001;
// Most records of one array that are read.
inline constexpr int kTesPeakMaxRecords = 200;
