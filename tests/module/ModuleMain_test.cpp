/*
 * Checks what attaching and detaching the library does to two process-wide lists: the registered
 * preview window classes and the chain of extension libraries. Both outlive a single test, so each
 * test must end with the library attached and with one link of its own in the chain.
 */
#include "module/ModuleMain.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "module/PreviewWindowClasses.h"
#include "platform/afx/CString.h"
#include "platform/win32/Cursor.h"
#include "platform/win32/SysColors.h"
#include "platform/win32/Window.h"

namespace {

// In the order of PreviewWindowClasses(), which the first test compares entry by entry.
const wchar_t* const kPreviewClasses[] = {L"C3dPreview",       L"CChroPreview",
                                          L"CSpecPreview",     L"CMassListPreview",
                                          L"CGridPreview",     L"CRectPreview"};

// Counts by asking for each name, so 6 means all are registered and 0 means none is.
int RegisteredPreviewClasses() {
  int n = 0;
  WNDCLASS wc{};
  for (const wchar_t* name : kPreviewClasses)
    if (GetClassInfo(KstrlModuleInstance(), name, &wc)) ++n;
  return n;
}

// The chain's links of this library.
std::vector<CDynLinkLibrary*> OwnLinks() {
  // Other libraries may have links in the same chain, so only those with this module's handle are
  // kept.
  std::vector<CDynLinkLibrary*> links;
  for (CDynLinkLibrary* l = AfxGetFirstDynLinkLibrary(); l != nullptr; l = l->m_pNextDLL)
    if (l->m_hModule == KstrlModuleInstance()) links.push_back(l);
  return links;
}

// Every test starts with the library attached, as a host keeps it.
class Module : public ::testing::Test {
protected:
  // Attaching again when already attached also returns 1 and adds nothing, so this can run before
  // every test.
  void SetUp() override { ASSERT_EQ(ModuleAttach(), 1); }
};

}  // namespace

TEST_F(Module, AttachRegistersTheSixPreviewClassesAlike) {
  ASSERT_EQ(PreviewWindowClasses().size(), 6u);
  for (size_t i = 0; i < 6; ++i) EXPECT_STREQ(PreviewWindowClasses()[i].name, kPreviewClasses[i]);
  for (const wchar_t* name : kPreviewClasses) {
    WNDCLASS wc{};
    ASSERT_TRUE(GetClassInfo(KstrlModuleInstance(), name, &wc)) << WideToUtf8(name);
    EXPECT_EQ(wc.style, 0x4003u);
    EXPECT_EQ(wc.cbClsExtra, 0);
    EXPECT_EQ(wc.cbWndExtra, 0);
    EXPECT_EQ(wc.hInstance, KstrlModuleInstance());
    EXPECT_EQ(wc.hIcon, nullptr);
    EXPECT_EQ(wc.hCursor, LoadCursor(nullptr, IDC_ARROW));
    // Windows takes a system colour as a background brush when it is given as its index plus one.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(wc.hbrBackground), uintptr_t{COLOR_BTNFACE + 1});
    EXPECT_EQ(wc.lpszMenuName, nullptr);
  }
}

TEST_F(Module, APreviewControlCanBeCreated) {
  HWND control = CreateWindowEx(0, L"CRectPreview", L"", 0, 0, 0, 40, 30, nullptr, nullptr,
                                KstrlModuleInstance(), nullptr);
  ASSERT_NE(control, nullptr);
  EXPECT_TRUE(DestroyWindow(control));
}

TEST_F(Module, AttachJoinsTheChainWithEveryClassOfTheLibrary) {
  const auto links = OwnLinks();
  ASSERT_EQ(links.size(), 1u);
  const auto& classes = links[0]->m_classList;
  // Walks the library's own list of runtime classes and looks each one up in the link, so a class
  // added later is covered too.
  for (CRuntimeClass* c = AfxGetFirstRuntimeClass(); c != nullptr; c = c->m_pNextClass)
    EXPECT_NE(std::find(classes.begin(), classes.end(), c), classes.end()) << c->m_lpszClassName;
}

TEST_F(Module, DetachUnregistersTheClassesAndLeavesTheChain) {
  EXPECT_EQ(ModuleAttach(), 1);  // attached once only
  EXPECT_EQ(OwnLinks().size(), 1u);
  // A thread notice must succeed and leave the registered classes as they are.
  EXPECT_EQ(DllMain(KstrlModuleInstance(), DLL_THREAD_ATTACH, nullptr), 1);
  EXPECT_EQ(RegisteredPreviewClasses(), 6);
  ModuleDetach();
  EXPECT_EQ(RegisteredPreviewClasses(), 0);
  EXPECT_TRUE(OwnLinks().empty());
  ModuleDetach();  // nothing more to do
  // Attaching must work again after a detach, and it restores the state the other tests count on.
  EXPECT_EQ(ModuleAttach(), 1);
  EXPECT_EQ(RegisteredPreviewClasses(), 6);
  EXPECT_EQ(OwnLinks().size(), 1u);
}

TEST_F(Module, KS_InitAddsOneMoreLink) {
  const size_t before = OwnLinks().size();
  EXPECT_EQ(KS_Init(), 1);
  const auto links = OwnLinks();
  ASSERT_EQ(links.size(), before + 1);
  EXPECT_EQ(links[0]->m_classList, links[1]->m_classList);
  // Without this the extra link would stay for the tests that follow, and AttachJoinsTheChain
  // expects exactly one.
  delete links[0];  // a link leaves the chain when deleted
  EXPECT_EQ(OwnLinks().size(), before);
}
