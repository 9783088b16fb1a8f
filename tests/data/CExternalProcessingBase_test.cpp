/*
 * Checks what a processing class inherits from the base when it implements only the two operations
 * left open. MinimalProcessing stubs Serialize and ProcessData, so the queries and setters called
 * on it run the base's own versions. Each test builds its own object, and they share no state.
 */
#include "data/CExternalProcessingBase.h"

#include <gtest/gtest.h>

#include "platform/afx/CArchive.h"

namespace {

// Implements only what the interface leaves open.
class MinimalProcessing : public CExternalProcessingBase {
public:
  void Serialize(CArchive&) override {}
  int ProcessData(CRawScan*) override { return 1; }
  // Makes the stored index readable, as the tests set it through DataArrayIndex.
  int Index() const { return m_nDataArrayIndex; }
};

TEST(CExternalProcessingBase, DefaultsAnswerNothing) {
  MinimalProcessing p;
  double a = -1.0;
  double b = -1.0;
  int count = -1;
  int scan = 0;
  EXPECT_EQ(p.GetHighestPeakInRange(100.0, 200.0, a), 0);
  EXPECT_EQ(p.GetCalculatedMassAndStdDeviation(a, b), 0);
  EXPECT_EQ(p.GetTesPeakInfo(count), nullptr);
  EXPECT_EQ(p.GetTesColorInfo(), nullptr);
  EXPECT_EQ(p.GetMSnDescriptiveString(0), nullptr);
  EXPECT_FALSE(p.GetMSnLabelingMode());
  EXPECT_EQ(p.GetMSnProcessingFilter(), nullptr);
  EXPECT_EQ(p.UseMSnProcessingFilter(nullptr, nullptr, scan, scan, scan, a, b), nullptr);
  EXPECT_EQ(p.GetSimFormulae(3), nullptr);
  // The setters and simulation-data moves do nothing and must not fail.
  CString text(L"x");
  p.SetMSnDescriptiveString(&text);
  p.SetMSnProcessingFilter(&text);
  p.SetUseMSnData(true);
  p.SwapSimData(0, 1);
  p.CopySimData(0, 1);
}

TEST(CExternalProcessingBase, DataArrayIndexIsStored) {
  MinimalProcessing p;
  EXPECT_EQ(p.Index(), 0);
  p.DataArrayIndex(5);
  EXPECT_EQ(p.Index(), 5);
}

TEST(CExternalProcessingBase, RunTimeClassWithoutCreation) {
  MinimalProcessing p;
  const CRuntimeClass* c = RUNTIME_CLASS(CExternalProcessingBase);
  EXPECT_STREQ(c->m_lpszClassName, "CExternalProcessingBase");
  EXPECT_TRUE(p.IsKindOf(c));
  // The class can be recognised by name and by IsKindOf, but it has no creation function, so an
  // archive could not build one from a stored record.
  EXPECT_EQ(c->CreateObject(), nullptr);
  EXPECT_FALSE(c->IsSerializable());
}

}  // namespace
