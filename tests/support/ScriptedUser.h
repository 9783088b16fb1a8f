// The scripted user of dialog tests.  A test queues the modal windows and
// message boxes it expects, in order; each modal window's DoModal takes the
// next entry (matched by template id, caption or kind) and runs its script,
// which acts on the controls as a user would and reads their states back:
//
//   ScriptedUser user;
//   user.ExpectDialog(IDD_TEST, [](ScriptedUser::Dialog& d) {
//     d.type(IDC_TEST_COUNT, L"12").click(IDC_TEST_BOXED);
//     EXPECT_TRUE(d.enabled(IDC_TEST_NAME));
//     d.ok();
//   });
//   user.ExpectMessageBox(L"Please enter an integer.");
//   EXPECT_EQ(dlg.DoModal(), IDOK);
//
// An unexpected modal window or message box, an action the user could not
// do (a hidden or disabled control), a script that leaves its modal window
// open, and entries left over when the user goes out of scope all fail the
// test.  The user installs itself as the modal driver and the message-box
// sink for its lifetime.
#pragma once

#include <deque>
#include <functional>
#include <ostream>
#include <vector>

#include "platform/afx/CDialog.h"
#include "platform/afx/CModalDriver.h"
#include "platform/afx/MainWnd.h"
#include "platform/afx/MessageBox.h"

class ScriptedUser : public CModalDriver {
public:
  class Dialog;
  using Script = std::function<void(Dialog&)>;

  ScriptedUser();
  ~ScriptedUser() override;
  ScriptedUser(const ScriptedUser&) = delete;
  ScriptedUser& operator=(const ScriptedUser&) = delete;

  ScriptedUser& ExpectDialog(UINT templateId, Script script);
  ScriptedUser& ExpectCaption(const CString& caption, Script script);
  ScriptedUser& ExpectKind(CDialog::ModalKind kind, Script script);
  // A message box with exactly this text, answered with `answer`.
  ScriptedUser& ExpectMessageBox(const CString& text, int answer = IDOK);

  // Every message box shown while the user was installed, in order.
  const std::vector<MessageBoxRequest>& MessageBoxes() const { return m_boxes; }
  // Every help topic asked for, in order.
  const std::vector<UINT>& HelpRequests() const { return m_help; }
  // Fails the test for each entry not used yet, and forgets them.
  void VerifyDone();

  void RunModal(CDialog& modal) override;
  void Fault(const CString& what) override;
  void Help(UINT nHelpId) override { m_help.push_back(nHelpId); }

private:
  struct Entry {
    enum class By { TemplateId, Caption, Kind, MessageBox };
    explicit Entry(By how) : by(how) {}
    By by;
    UINT templateId = 0;
    CString text;  // caption, or the message box's text
    CDialog::ModalKind kind = CDialog::ModalKind::Dialog;
    int answer = IDOK;
    Script script;
    CString Describe() const;
  };
  ScriptedUser& Queue(Entry entry);
  bool Matches(const Entry& entry, const CDialog& modal) const;
  int AnswerBox(const MessageBoxRequest& box);

  std::deque<Entry> m_queue;
  std::vector<MessageBoxRequest> m_boxes;
  std::vector<UINT> m_help;
  CModalDriver* m_previousDriver = nullptr;
  MessageBoxSink m_previousSink;
};

// What a script can do in one modal window, and read back from it.  Actions
// return the handle so that they chain; a refused action fails the test.
class ScriptedUser::Dialog {
public:
  Dialog(ScriptedUser& user, CDialog& modal) : m_user(user), m_modal(modal) {}

  Dialog& type(int id, const CString& text);
  Dialog& leave(int id);
  Dialog& click(int id);
  Dialog& select(int id, int index);
  // Chooses the combo box string equal to text.
  Dialog& select(int id, const CString& text);
  Dialog& typeCombo(int id, const CString& text);
  Dialog& scroll(int id, UINT code, int pos = 0);
  Dialog& spin(int id, int delta);
  Dialog& listClick(int id, int row, bool onCheckBox = false);
  Dialog& page(int index);
  // The colour or file a common dialog hands back on OK.
  Dialog& chooseColor(COLORREF color);
  Dialog& chooseFile(const CString& path);
  void ok();
  void cancel();
  void help();

  CString text(int id) const;
  int checked(int id) const;
  bool enabled(int id) const;
  bool visible(int id) const;
  bool exists(int id) const;
  bool focused(int id) const;
  std::vector<CString> comboItems(int id) const;
  int comboSelection(int id) const;
  CString listCell(int id, int row, int column) const;
  bool listChecked(int id, int row) const;
  int listSelection(int id) const;
  int scrollPos(int id) const;
  int spinPos(int id) const;
  CString toolTip(int id) const;
  int paintCount(int id) const;
  const std::vector<MessageBoxRequest>& messages() const { return m_user.MessageBoxes(); }
  const std::vector<CMainWndRecorder::Record>& mainWindowMessages() const;

  CDialog& modal() { return m_modal; }
  // The modal window's object as its own class (the test fails when it is not).
  template <class T>
  T& as();
  bool ended() const { return m_modal.IsModalEnded(); }

private:
  CWnd* Control(int id) const;
  Dialog& Check(bool ok, const CString& fault);

  ScriptedUser& m_user;
  CDialog& m_modal;
};

template <class T>
T& ScriptedUser::Dialog::as() {
  T* object = dynamic_cast<T*>(&m_modal);
  if (!object) throw std::logic_error("the modal window is not of the class the script expects");
  return *object;
}

// Test messages show wide strings as text.
inline void PrintTo(const CString& text, std::ostream* os) { *os << '"' << text.ToUtf8() << '"'; }

// Adds the dialog templates of the tests (tests/support/TestDialogs.dlg with
// tests/support/TestDialogIds.h) once per test program.
void LoadTestDialogTemplates();
