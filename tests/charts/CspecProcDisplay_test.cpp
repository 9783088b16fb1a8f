/*
 * Checks the processed display without drawing it: creation by class name, copying, the stored
 * form, the range commands and the queries answered by a slot's processing object. The helpers
 * build the archive bytes by hand, so the stored layout is compared with an independent copy and
 * not just with what the display itself wrote. Loading such bytes through Serialize is also how
 * the tests give a display its processing time and mass limits. A range command then works against
 * the loaded limits, and the queries need a processing object set in a slot first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "charts/CspecProcDisplay.h"
#include "platform/afx/CArchiveException.h"
#include "platform/afx/CRuntimeClass.h"
#include "support/ArchiveTesting.h"
#include "support/RegistrySandbox.h"
#include "support/TestProcessing.h"

namespace {

class ProcDisplay : public RegistrySandbox {};

// Appends the value's bytes as they lie in memory, so T decides the width written. Callers name T
// where a literal would deduce another type: Put<uint16_t>(bytes, 1) adds two bytes, a plain 1
// would add four.
template <class T>
void Put(Bytes& bytes, T value) {
  const auto* p = reinterpret_cast<const BYTE*>(&value);
  bytes.insert(bytes.end(), p, p + sizeof value);
}

// The class record of the store: new-class tag, schema, name.
void PutStoreClassRecord(Bytes& bytes) {
  Put<uint16_t>(bytes, 0xFFFF);
  Put<uint16_t>(bytes, 1);
  const char name[] = "CspecProcessed";
  // The name is preceded by its length in 16 bits (14 here) and is written without a terminating
  // zero.
  Put<uint16_t>(bytes, static_cast<uint16_t>(std::strlen(name)));
  bytes.insert(bytes.end(), name, name + std::strlen(name));
}

// A store of empty slots: per slot no points over 0.0 .. 0.0.
void PutEmptySlots(Bytes& bytes) {
  // Each slot takes 20 bytes: a 32-bit count and two doubles.
  for (int i = 0; i < CspecProcessed::kSlots; ++i) {
    Put<int32_t>(bytes, 0);
    Put(bytes, 0.0);
    Put(bytes, 0.0);
  }
}

// A null scan must be stored exactly like the empty slot of PutEmptySlots; the round trip below
// compares the two byte for byte.
void EmptyAllSlots(CspecProcDisplay& d) {
  for (int slot = 0; slot < CspecProcessed::kSlots; ++slot) d.SetDataArray(nullptr, slot);
}

// A stored form of the display: its four doubles, then the store.
Bytes StoredForm(double time, double second, double low, double high) {
  Bytes bytes;
  // The order of the doubles is part of the format: time, second, low limit, high limit, 32 bytes
  // before the class record.
  for (double v : {time, second, low, high}) Put(bytes, v);
  PutStoreClassRecord(bytes);
  PutEmptySlots(bytes);
  return bytes;
}

TEST_F(ProcDisplay, CreatedByNameWithAMassAxis) {
  std::unique_ptr<CObject> object(CRuntimeClass::CreateObject("CspecProcDisplay"));
  ASSERT_NE(object, nullptr);
  ASSERT_TRUE(object->IsKindOf(RUNTIME_CLASS(CspecDisplay)));
  auto& d = static_cast<CspecProcDisplay&>(*object);
  EXPECT_EQ(d.GetXAxisName(), CString(L"mass"));
  EXPECT_EQ(d.GetSettings().xNamed, CgraphReport::AlwaysNamed);
  EXPECT_EQ(d.GetSettings().xOption, 1);
  EXPECT_EQ(d.GetDecimal(), 2);
  EXPECT_TRUE(d.GetCalculatedMWNSDText().IsEmpty());
  EXPECT_EQ(RUNTIME_CLASS(CspecProcDisplay)->GetStoredSchema(), 1u);
}

TEST_F(ProcDisplay, CopiesStartFromDefaultsAndCopyDataTakesTheSource) {
  TestProcessing p;
  CspecProcDisplay source;
  // The source gets a time and limits other than zero, so the zeros expected of the copies below
  // can't be the source's own values.
  LoadFromBytes(StoredForm(3.5, 4.5, 100.0, 900.0), [&](CArchive& ar) { source.Serialize(ar); });
  source.SetDecimal(4);
  source.SetProcessingFunctionClassPointer(&p, 0);
  // Needs the processing object set just before, since the text is made from its mass and
  // deviation. The assertion below makes sure there is a text that a copy could have taken over.
  source.SetCalculatedMWNSD();
  source.OptionsDlgShowExtraLabelling();
  source.RangesDlgHidesNonRTctls();
  ASSERT_FALSE(source.GetCalculatedMWNSDText().IsEmpty());

  CspecProcDisplay copy(source);
  EXPECT_EQ(copy.GetDecimal(), 2);
  EXPECT_TRUE(copy.GetCalculatedMWNSDText().IsEmpty());
  EXPECT_EQ(copy.GetProcessingTime(), 0.0);
  EXPECT_EQ(copy.IsShowExtraLabellingRequested(), 0);
  EXPECT_EQ(copy.GetRangesDlgHidesNonRTctls(), 0);
  EXPECT_EQ(copy.GetXAxisName(), CString(L"mass"));

  CspecProcDisplay target;
  // The target starts with values of its own, so the zeros after CopyData show that its time and
  // limits were reset, neither kept nor taken from the source.
  LoadFromBytes(StoredForm(1.0, 2.0, 10.0, 20.0), [&](CArchive& ar) { target.Serialize(ar); });
  target.CopyData(source);
  EXPECT_EQ(target.GetDecimal(), 4);
  EXPECT_EQ(target.GetProcessingTime(), 0.0);
  // Starting from -1.0 shows that the zeros were written by the getter.
  double low = -1.0, high = -1.0;
  target.GetMassLimitRange(&low, &high);
  EXPECT_EQ(low, 0.0);
  EXPECT_EQ(high, 0.0);
  EXPECT_EQ(target.CspecDisplay::GetProcessingFunctionClassPointer(0), &p);
}

TEST_F(ProcDisplay, StoredFormIsTheFourDoublesThenTheStore) {
  CspecProcDisplay stored;
  LoadFromBytes(StoredForm(1.25, 2.5, 150.0, 1750.0), [&](CArchive& ar) { stored.Serialize(ar); });
  EmptyAllSlots(stored);
  const Bytes bytes = StoreToBytes([&](CArchive& ar) {
    stored.Serialize(ar);
    // If Serialize read a byte too many or too few on loading, the sentinel would not come back
    // intact.
    ar << int32_t{0x5E5E5E5E};  // a sentinel after the record
  });
  Bytes expected = StoredForm(1.25, 2.5, 150.0, 1750.0);
  Put<int32_t>(expected, 0x5E5E5E5E);
  EXPECT_EQ(bytes, expected);

  CspecProcDisplay loaded;
  int32_t sentinel = 0;
  EXPECT_EQ(LoadFromBytes(bytes,
                          [&](CArchive& ar) {
                            loaded.Serialize(ar);
                            ar >> sentinel;
                          }),
            0u);
  EXPECT_EQ(sentinel, 0x5E5E5E5E);
  EXPECT_EQ(loaded.GetProcessingTime(), 1.25);
  double low = 0.0, high = 0.0;
  loaded.GetMassLimitRange(&low, &high);
  EXPECT_EQ(low, 150.0);
  EXPECT_EQ(high, 1750.0);
  EXPECT_EQ(loaded.GetProcessedNumDataPoints(3), 0);
}

TEST_F(ProcDisplay, LoadingRefusesAnotherClassRecordAndAShortForm) {
  Bytes wrong;
  for (double v : {1.0, 2.0, 3.0, 4.0}) Put(wrong, v);
  // The record is well formed and 12 is the true length of the name, so the load has only the
  // class itself to refuse.
  Put<uint16_t>(wrong, 0xFFFF);
  Put<uint16_t>(wrong, 4);
  Put<uint16_t>(wrong, 12);
  const char name[] = "CspecDisplay";
  wrong.insert(wrong.end(), name, name + 12);
  CspecProcDisplay d;
  EXPECT_EQ(CauseOf<CArchiveException>([&] { LoadFromBytes(wrong, [&](CArchive& ar) { d.Serialize(ar); }); }),
            CArchiveException::badClass);
  Bytes shortForm = StoredForm(1.0, 2.0, 3.0, 4.0);
  // 20 bytes end in the middle of the third double, before any class record.
  shortForm.resize(20);
  EXPECT_TRUE(Raises<CArchiveException>([&] { LoadFromBytes(shortForm, [&](CArchive& ar) { d.Serialize(ar); }); }));
}

TEST_F(ProcDisplay, RangeCommands) {
  CspecProcDisplay d;
  LoadFromBytes(StoredForm(0.0, 0.0, 100.0, 1000.0), [&](CArchive& ar) { d.Serialize(ar); });
  EXPECT_EQ(d.SetMassRange(400.0, 600.0), 1);
  EXPECT_EQ(d.GetSettings().lowFollowsData + d.GetSettings().highFollowsData, 0);
  double low = 0.0, high = 0.0;
  // Half the width is added on each side: 400 .. 600 is 200 wide and becomes 300 .. 700.
  EXPECT_EQ(d.RangeExpand(), 1);
  d.GetMassRange(&low, &high);
  EXPECT_EQ(low, 300.0);
  EXPECT_EQ(high, 700.0);
  EXPECT_EQ(d.RangeExpand(), 1);  // 100 .. 900 clamps at the low limit
  // 100 .. 900 would grow to -300 .. 1300, and both ends stop at the limits.
  EXPECT_EQ(d.RangeExpand(), 1);
  d.GetMassRange(&low, &high);
  EXPECT_EQ(low, 100.0);
  EXPECT_EQ(high, 1000.0);
  d.SetRangeFollowsData(1, 1);
  EXPECT_EQ(d.RangeExpand(), 0);  // already the limits: nothing changes
  EXPECT_EQ(d.GetSettings().lowFollowsData, 1);

  // Time, scan and pan commands are accepted and do nothing.
  EXPECT_EQ(d.SetTimeRange(1.0, 2.0) + d.SetScanRange(1, 2) + d.PanHigher() + d.PanBelow(), 0);
  // -7.0 marks the arguments: GetIntensityRange must leave them as they are.
  double a = -7.0, b = -7.0;
  d.GetIntensityRange(&a, &b);
  EXPECT_EQ(a, -7.0);
  EXPECT_EQ(b, -7.0);
  d.GetTimeLimits(&a, &b);
  EXPECT_EQ(b, 200.0);

  // A new display has no limits: the range widens without collapsing.
  CspecProcDisplay fresh;
  // Both limits are 0.0 here, and clamping to them would give 0 .. 0. The range instead grows by
  // 100 on each side, to 0 .. 400.
  fresh.SetMassRange(100.0, 300.0);
  EXPECT_EQ(fresh.RangeExpand(), 1);
  fresh.GetMassRange(&low, &high);
  EXPECT_EQ(low, 0.0);
  EXPECT_EQ(high, 400.0);
}

TEST_F(ProcDisplay, StoreQueriesForwardToTheCurrentSlot) {
  CspecProcDisplay d;
  double mass = -1.0, deviation = -1.0;
  // Without a processing object the query answers 0 and leaves the mass untouched.
  EXPECT_EQ(d.GetHighestPeakInRange(100.0, 200.0, mass), 0);
  EXPECT_EQ(mass, -1.0);
  EXPECT_EQ(d.GetProcessingFunctionClassPointer(), nullptr);
  TestProcessing p;
  // The getter without a slot number and the queries below must find this object although it is in
  // slot 3, not slot 0.
  d.SetProcessingFunctionClassPointer(&p, 3);
  EXPECT_EQ(d.GetProcessingFunctionClassPointer(), &p);
  EXPECT_EQ(d.GetHighestPeakInRange(100.0, 200.0, mass), 1);
  EXPECT_EQ(mass, 100.5);
  CrawDisplay& display = d;
  EXPECT_EQ(display.GetCalculatedMassAndStdDeviation(mass, deviation), 1);
  EXPECT_EQ(deviation, 0.5);
  d.SetCalculatedMWNSD();
  // This text has one decimal, whatever GetDecimal says; the drawn heading shows the mass with
  // two.
  EXPECT_EQ(d.GetCalculatedMWNSDText(), CString(L"1000.2 +- 0.5"));
  // Both values are set in turn, so neither result can be a leftover of the earlier state.
  d.ProcessingParametersHaveChanged(3, 0);
  EXPECT_EQ(d.GetProcessedStore().ParametersHaveChanged(3), 0);
  d.ProcessingParametersHaveChanged(3, 1);
  EXPECT_EQ(d.GetProcessedStore().ParametersHaveChanged(3), 1);
}

}  // namespace
