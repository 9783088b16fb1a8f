// Every template compiled into the library makes a dialog (or a page in a
// sheet) with all its controls, the preview classes included.
#include <gtest/gtest.h>

#include "module/ModuleMain.h"
#include "platform/afx/CPropertySheet.h"
#include "platform/afx/DialogResources.h"
#include "support/ScriptedUser.h"

namespace {

void ExpectEveryControl(ScriptedUser::Dialog& d, const DialogTemplate& t) {
  for (const DialogControlTemplate& c : t.controls) {
    // Controls with id -1 share that id, so they cannot be looked up one by one and are passed
    // over.
    if (c.id != -1) {
      EXPECT_TRUE(d.exists(c.id)) << "template " << t.id << " control " << c.id;
    }
  }
}

}  // namespace

TEST(DialogTemplates, EveryCompiledInTemplateMakesItsWindowWithAllItsControls) {
  ASSERT_TRUE(ModuleAttach());
  // Template errors are reported as failures without ending the test, so the windows are still
  // tried.
  for (const auto& e : AfxDialogTemplateErrors()) ADD_FAILURE() << e;
  int made = 0;
  for (UINT id : AfxDialogTemplateIds()) {
    const DialogTemplate* t = AfxFindDialogTemplate(id);
    if (!t || t->id >= 30000) continue;  // the tests' own templates
    SCOPED_TRACE(t->caption.ToUtf8());
    ScriptedUser user;
    // A page cannot run modally by itself, so it is put in a sheet, and the script finds that
    // sheet by its caption.
    if (t->isPage) {
      CPropertyPage page(id);
      CPropertySheet sheet(L"Pages");
      sheet.AddPage(&page);
      user.ExpectCaption(L"Pages", [t](ScriptedUser::Dialog& d) {
        ExpectEveryControl(d, *t);
        d.cancel();
      });
      EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    } else {
      CDialog dlg(id);
      user.ExpectDialog(id, [t](ScriptedUser::Dialog& d) {
        CString caption;
        d.modal().GetWindowText(caption);
        EXPECT_EQ(caption, t->caption);
        ExpectEveryControl(d, *t);
        d.cancel();
      });
      EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
    ++made;
  }
  // Skipped templates do not count. Without this minimum, an empty id list or failed lookups would
  // let the test pass having opened nothing.
  EXPECT_GE(made, 8);
}
