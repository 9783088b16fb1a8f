// The chromatogram display's stored form: the current schema round trip and
// the older schemas with their defaults.
#include "charts/CchroDisplay.h"

#include <gtest/gtest.h>

#include <cstring>

#include "ChroReportTesting.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CArchiveException.h"
#include "support/ArchiveTesting.h"

namespace {

// A display with marks in the report, the block and the traces.
void Mark(TestDisplay& display) {
  // Each value differs from what a new display holds (13 smoothing points against 7, a tolerance
  // of 20.0 against 500.0), so a field that was not loaded shows up as its default.
  display.SetStyles(CchroReport::Stick, 1, 40.0, 10.0, 0);
  display.SetNumSmoothingPoints(13);
  display.GetBlock().m_bUserDefinedTolerance = 1;
  display.GetBlock().m_dMassTolerance = 20.0;
  display.GetBlock().m_nToleranceUnit = 1;
  display.GetBlock().m_bIncludeRefPeaks = 1;
  display.GetOptionsInfo().m_nMaxPeakCount = 5;
  display.GetOptionsInfo().m_dAreaThreshold = 7.0;
  display.Show(3);
  display[3]->SetFilterString(L"+ c ms");
  display.SetHighLight(0);  // not enabled: the load moves it to slot 3
}

// The stored form of schema `schema`, written piece by piece.
Bytes StoredAs(TestDisplay& display, UINT schema) {
  // Builds the layouts by hand so that they don't depend on the display's own storing code. Schema
  // 1, for example, is the report, a CchroDisplay class record and eight bare traces; schema 4 is
  // a CchroReport class record, the report, the block, and eight traces each behind a class record
  // of its own.
  return StoreToBytes([&](CArchive& ar) {
    if (schema >= 3) ar.WriteClass(RUNTIME_CLASS(CchroReport));
    display.CchroReport::Serialize(ar);
    if (schema <= 2) ar.WriteClass(RUNTIME_CLASS(CchroDisplay));
    // Schemas 0 and 1 have no block at all, which is why their smoothing points load as 7 and not
    // as the marked 13.
    if (schema >= 2) display.GetBlock().Store(ar);
    for (int k = 0; k < 8; ++k) {
      if (schema >= 3) ar.WriteClass(RUNTIME_CLASS(CchroData));
      display[k]->Serialize(ar);
    }
  });
}

void Load(CchroDisplay& display, const Bytes& bytes, UINT schema) {
  EXPECT_EQ(LoadFromBytes(bytes, [&](CArchive& ar) {
              // The bytes carry no schema number for the display itself, so it must be set on the
              // archive before Serialize reads from it.
              ar.SetObjectSchema(schema);
              display.Serialize(ar);
            }),
            0u);
}

}  // namespace

TEST(CchroDisplaySerialize, TheCurrentSchemaRoundTrips) {
  TestDisplay display;
  Mark(display);
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { display.Serialize(ar); });
  // Comparing with the hand-built form pins the layout itself; a round trip alone would also pass
  // if storing and loading changed together.
  EXPECT_EQ(bytes, StoredAs(display, 4));
  CchroDisplay loaded;
  Load(loaded, bytes, 4);
  EXPECT_EQ(std::memcmp(&loaded.GetChroSettings(), &display.GetChroSettings(), sizeof(CchroReport::ChroSettings)), 0);
  EXPECT_EQ(loaded.GetBlock().m_nSmoothingPoints, 13);
  EXPECT_EQ(loaded.GetBlock().m_dMassTolerance, 20.0);
  EXPECT_EQ(loaded.GetBlock().m_bIncludeRefPeaks, 1);
  EXPECT_EQ(loaded[3]->IsTraceEnabled(), 1);
  EXPECT_EQ(loaded[3]->GetFilterString(), CString(L"+ c ms"));
  // The link back to the owner has to name the loaded display, not the one that was stored.
  EXPECT_EQ(loaded[3]->GetChroDisplay(), &loaded);
  EXPECT_EQ(loaded.GetHighLight(), 3);
}

TEST(CchroDisplaySerialize, OlderSchemasKeepTheirDefaults) {
  struct Case {
    UINT schema;
    int smoothingPoints;
    double massTolerance;
    int includeReference;
  };
  // Schemas 2 and 3 are written with the same full block as 4, but only the smoothing points are
  // taken from it: the marked tolerance of 20.0 counts from schema 4 on, and before that 500.0
  // stays.
  const Case cases[] = {{0, 7, 500.0, 0}, {1, 7, 500.0, 0}, {2, 13, 500.0, 0}, {3, 13, 500.0, 0}, {4, 13, 20.0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.schema);
    TestDisplay display;
    Mark(display);
    CchroDisplay loaded;
    Load(loaded, StoredAs(display, c.schema), c.schema);
    EXPECT_EQ(loaded.GetBlock().m_nSmoothingPoints, c.smoothingPoints);
    EXPECT_EQ(loaded.GetBlock().m_dMassTolerance, c.massTolerance);
    EXPECT_EQ(loaded.GetBlock().m_bIncludeRefPeaks, c.includeReference);
    EXPECT_EQ(loaded.GetBlock().m_bUserDefinedTolerance, c.schema >= 4 ? 1 : 0);
    // The three fixed detection options, whatever was stored.
    EXPECT_EQ(loaded.GetOptionsInfo().m_nMaxPeakCount, 16);
    EXPECT_EQ(loaded.GetOptionsInfo().m_dAreaThreshold, 0.1);
    EXPECT_EQ(loaded.GetOptionsInfo().m_dMinimumSignalToNoise, 2.0);
    EXPECT_EQ(loaded.GetOverlay(), 1);
    EXPECT_EQ(loaded[3]->GetFilterString(), CString(L"+ c ms"));
    EXPECT_EQ(loaded.GetHighLight(), 3);
  }
}

TEST(CchroDisplaySerialize, RefusedForms) {
  TestDisplay display;
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { display.Serialize(ar); });
  CchroDisplay loaded;
  // The exception leaves through Load(), so its own expectation is never evaluated here. Schema 5
  // is one above the newest that is accepted.
  EXPECT_EQ(CauseOf<CArchiveException>([&] { Load(loaded, bytes, 5); }), CArchiveException::badSchema);
  const Bytes shortened(bytes.begin(), bytes.end() - 20);
  // Only the exception type is checked for a record cut short by 20 bytes, not its cause.
  EXPECT_TRUE(Raises<CArchiveException>([&] {
    LoadFromBytes(shortened, [&](CArchive& ar) {
      ar.SetObjectSchema(4);
      loaded.Serialize(ar);
    });
  }));
  // Nothing enabled: the highlight stays where it was.
  CchroDisplay none;
  // Slot 5 is neither the default highlight nor an enabled slot, so finding it again proves that
  // the load left it alone.
  none.SetHighLight(5);
  Load(none, bytes, 4);
  EXPECT_EQ(none.GetHighLight(), 5);
}
