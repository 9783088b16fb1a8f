/*
 * Checks the translation between a trace's position in a device's list and its trace type, in both
 * directions, along with the display names of traces, devices and peak detection methods. The last
 * test covers the classification of scans by packet type and the recognition of an instrument
 * family by its model name. Unknown input gives TRACE_NONE, -1 or an empty string.
 */
#include "platform/rawfile/TraceTypes.h"

#include <gtest/gtest.h>

#include "platform/rawfile/CInstID.h"
#include "platform/rawfile/ScanKinds.h"

namespace {

TEST(TraceTypes, ListPositionsPerDevice) {
  struct Case {
    int index;
    int device;
    int type;
  };
  const Case cases[] = {
      {0, MS_DEVICE, TRACE_MASS_RANGE}, {1, MS_DEVICE, TRACE_TIC}, {3, MS_DEVICE, TRACE_NEUTRAL_FRAGMENT},
      {0, PDA_DEVICE, TRACE_WAVELENGTH_RANGE}, {1, PDA_DEVICE, TRACE_TOTAL_SCAN},
      {0, ANALOG_DEVICE, 11}, {9, ANALOG_DEVICE, 20}, {0, UV_DEVICE, 31}, {0, AD_CARD_DEVICE, 41},
      {5, AD_CARD_DEVICE, 46},
  };
  for (const Case& c : cases) {
    // Positions count from the device's first type: position 5 on the A/D card is 41 + 5 = 46. The
    // last argument is the highest type allowed, so with 45 the same position gives TRACE_NONE.
    EXPECT_EQ(TranslateTraceCBIndexToEnum(c.index, c.device, 46), c.type) << c.device << " " << c.index;
    EXPECT_EQ(TranslateTraceEnumToCBIndex(c.type, c.device, 46), c.index) << c.device << " " << c.type;
  }
  EXPECT_EQ(TranslateTraceCBIndexToEnum(4, MS_DEVICE, 46), TRACE_NONE);
  EXPECT_EQ(TranslateTraceCBIndexToEnum(-1, MS_DEVICE, 46), TRACE_NONE);
  EXPECT_EQ(TranslateTraceCBIndexToEnum(0, STATUS_DEVICE, 46), TRACE_NONE);
  EXPECT_EQ(TranslateTraceCBIndexToEnum(6, AD_CARD_DEVICE, 46), TRACE_NONE);
  EXPECT_EQ(TranslateTraceCBIndexToEnum(5, AD_CARD_DEVICE, 45), TRACE_NONE);  // above the last asked for
  EXPECT_EQ(TranslateTraceEnumToCBIndex(TRACE_TIC, PDA_DEVICE, 46), -1);
  // Type 31 is the first UV channel, so the analog list has no position for it.
  EXPECT_EQ(TranslateTraceEnumToCBIndex(31, ANALOG_DEVICE, 46), -1);
}

TEST(TraceTypes, Names) {
  EXPECT_EQ(TranslateTraceTypeToString(TRACE_TIC), L"TIC");
  EXPECT_EQ(TranslateTraceTypeToString(TRACE_WAVELENGTH_RANGE), L"Wavelength Range");
  EXPECT_EQ(TranslateTraceTypeToString(12), L"Analog 2");
  EXPECT_EQ(TranslateTraceTypeToString(40), L"UV Channel 10");
  EXPECT_EQ(TranslateTraceTypeToString(46), L"A/D Channel 6");
  EXPECT_EQ(TranslateTraceTypeToString(4), L"");
  const wchar_t* devices[] = {L"MS", L"Analog", L"A/D", L"PDA", L"UV", L"Status"};
  for (int d = 0; d < 6; ++d) EXPECT_EQ(TranslateDeviceTypeToString(d), devices[d]);
  CString text(L"x");
  TranslateDeviceTypeToString(-1, text);
  // The overload that writes into a string must clear old content for an unknown device.
  EXPECT_EQ(text, L"");
  EXPECT_EQ(PeakDetectionString(1), L"ZEPH");
  EXPECT_EQ(PeakDetectionString(3), L"Autonomic");
  EXPECT_EQ(PeakDetectionString(-1), L"");
}

TEST(TraceTypes, ScanKindsAndInstrumentFamily) {
  EXPECT_TRUE(IsProfileScan(PACKET_PROFILE));
  EXPECT_TRUE(IsProfileScan(PACKET_FT_PROFILE | 0x10000));  // only the low 16 bits count
  EXPECT_FALSE(IsProfileScan(PACKET_CENTROID));
  EXPECT_FALSE(IsProfileScan(PACKET_CHANNELS));
  EXPECT_TRUE(IsCentroidScan(PACKET_CENTROID));
  EXPECT_FALSE(IsCentroidScan(PACKET_FT_PROFILE));
  CInstID inst;
  EXPECT_FALSE(IsMRXHelixFile(inst));
  inst.SetModel(L"mrx helix 2");
  // The model is set in lower case, so recognition must not depend on case.
  EXPECT_TRUE(IsMRXHelixFile(inst));
}

}  // namespace
