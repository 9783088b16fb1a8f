// Run-time classes: kinds, creation by name, the registry and the module
// chain.
#include "platform/afx/CObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/afx/CArchiveException.h"
#include "platform/afx/CFileException.h"
#include "platform/afx/CMemFile.h"
#include "platform/afx/CStringArray.h"
#include "platform/afx/ExtensionModule.h"

namespace {

// The three classes form one chain with growing abilities: this one can only be identified, the
// next can also be created by name, and the last can also be serialized.
class CShape : public CObject {
  DECLARE_DYNAMIC(CShape)
};

class CCircle : public CShape {
  DECLARE_DYNCREATE(CCircle)
};

class CDisc : public CCircle {
  DECLARE_SERIAL(CDisc)
};

}  // namespace

// The second argument links each class to its base; IsKindOf and IsDerivedFrom follow these links.
// The schema number marks the last class as serializable.
IMPLEMENT_DYNAMIC(CShape, CObject)
IMPLEMENT_DYNCREATE(CCircle, CShape)
IMPLEMENT_SERIAL(CDisc, CCircle, VERSIONABLE_SCHEMA | 2)

TEST(CRuntimeClass, KindsAndDerivation) {
  CDisc disc;
  EXPECT_EQ(disc.GetRuntimeClass(), RUNTIME_CLASS(CDisc));
  EXPECT_TRUE(disc.IsKindOf(RUNTIME_CLASS(CCircle)));
  EXPECT_TRUE(disc.IsKindOf(RUNTIME_CLASS(CObject)));
  // Derivation counts in one direction only: a disc is a circle, but a circle is no disc.
  EXPECT_FALSE(CCircle().IsKindOf(RUNTIME_CLASS(CDisc)));
  EXPECT_TRUE(RUNTIME_CLASS(CDisc)->IsDerivedFrom(RUNTIME_CLASS(CShape)));
  EXPECT_FALSE(RUNTIME_CLASS(CShape)->IsDerivedFrom(RUNTIME_CLASS(CStringArray)));
  EXPECT_STREQ(RUNTIME_CLASS(CDisc)->m_lpszClassName, "CDisc");
  EXPECT_EQ(RUNTIME_CLASS(CDisc)->m_wSchema, VERSIONABLE_SCHEMA | 2);
  EXPECT_EQ(RUNTIME_CLASS(CDisc)->m_nObjectSize, static_cast<int>(sizeof(CDisc)));
  EXPECT_EQ(RUNTIME_CLASS(CDisc)->m_pBaseClass, RUNTIME_CLASS(CCircle));
  EXPECT_TRUE(disc.IsSerializable());
  EXPECT_FALSE(CCircle().IsSerializable());
  // The exceptions are classes too, and catch handlers test them so.
  CArchiveException archiveError(CArchiveException::badClass);
  EXPECT_TRUE(archiveError.IsKindOf(RUNTIME_CLASS(CException)));
  EXPECT_FALSE(archiveError.IsKindOf(RUNTIME_CLASS(CFileException)));
}

TEST(CRuntimeClass, CreationByName) {
  EXPECT_EQ(CRuntimeClass::FromName("CDisc"), RUNTIME_CLASS(CDisc));
  EXPECT_EQ(CRuntimeClass::FromName(L"CStringArray"), RUNTIME_CLASS(CStringArray));
  EXPECT_EQ(CRuntimeClass::FromName("CNoSuchClass"), nullptr);
  std::unique_ptr<CObject> circle(CRuntimeClass::CreateObject(L"CCircle"));
  ASSERT_TRUE(circle);
  EXPECT_EQ(circle->GetRuntimeClass(), RUNTIME_CLASS(CCircle));
  // The member form creates from a class already at hand, the static form above looks the name up
  // first. Both give a new object that the caller owns.
  std::unique_ptr<CObject> disc(RUNTIME_CLASS(CDisc)->CreateObject());
  EXPECT_TRUE(disc && disc->IsKindOf(RUNTIME_CLASS(CDisc)));
  // Known by name, but with no creation function.
  EXPECT_EQ(CRuntimeClass::CreateObject("CShape"), nullptr);
}

TEST(ExtensionModule, LinksJoinAndLeaveTheChain) {
  // Only the address matters: it gives a module handle that no other module shares.
  static int moduleAnchor;
  const auto module = reinterpret_cast<HMODULE>(&moduleAnchor);
  // Other modules may already be linked in, so the test compares with this head and not with null.
  CDynLinkLibrary* const before = AfxGetFirstDynLinkLibrary();
  AFX_EXTENSION_MODULE state = {FALSE, nullptr, nullptr, nullptr, nullptr};
  ASSERT_TRUE(AfxInitExtensionModule(state, module));
  ASSERT_TRUE(AfxInitExtensionModule(state, module));  // a second call changes nothing
  EXPECT_EQ(state.hModule, module);

  auto* first = new CDynLinkLibrary(state);
  auto* second = new CDynLinkLibrary(state, FALSE);  // what KS_Init adds
  // New links go in at the head, so the chain reads second, first, before.
  EXPECT_EQ(AfxGetFirstDynLinkLibrary(), second);
  EXPECT_EQ(second->m_pNextDLL, first);
  EXPECT_EQ(first->m_pNextDLL, before);
  EXPECT_EQ(first->m_hModule, module);
  // The link names the classes registered up to the module's initialisation.
  const auto& classes = first->m_classList;
  // One class comes from the library and one from this test, so the list is not limited to either.
  EXPECT_NE(std::find(classes.begin(), classes.end(), RUNTIME_CLASS(CStringArray)), classes.end());
  EXPECT_NE(std::find(classes.begin(), classes.end(), RUNTIME_CLASS(CDisc)), classes.end());

  // A single call takes out both links made from this state and leaves the older chain as it was.
  AfxTermExtensionModule(state);
  EXPECT_EQ(AfxGetFirstDynLinkLibrary(), before);
}
