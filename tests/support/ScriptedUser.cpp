/*
 * Plays the user in dialog tests from a queue of expected windows and message boxes. The
 * constructor hooks the object in as modal driver and message-box sink; after that RunModal and
 * AnswerBox consume the queue from the front, so the order of the Expect calls is the order in
 * which windows must appear. A script acts through a Dialog handle, whose actions go to UserInput
 * and whose refusals become test failures. Failures are reported without throwing, so a test runs
 * on and can show several.
 */
#include "support/ScriptedUser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/afx/CButton.h"
#include "platform/afx/CColorDialog.h"
#include "platform/afx/CComboBox.h"
#include "platform/afx/CFileDialog.h"
#include "platform/afx/CListCtrl.h"
#include "platform/afx/CScrollBar.h"
#include "platform/afx/CSpinButtonCtrl.h"
#include "platform/afx/DialogResources.h"
#include "platform/afx/ModalWindows.h"
#include "platform/afx/UserInput.h"
#include "platform/win32/Focus.h"

namespace {

std::string Utf8(const CString& s) { return s.ToUtf8(); }

const char* KindName(CDialog::ModalKind kind) {
  switch (kind) {
    case CDialog::ModalKind::Dialog: return "dialog";
    case CDialog::ModalKind::Sheet: return "property sheet";
    case CDialog::ModalKind::ColorDialog: return "colour dialog";
    case CDialog::ModalKind::FileDialog: return "file dialog";
  }
  return "?";
}

// Reads the caption only when a window exists; a modal object without one has an empty caption
// here.
CString Caption(const CDialog& modal) {
  CString caption;
  if (modal.GetSafeHwnd()) modal.GetWindowText(caption);
  return caption;
}

}  // namespace

// The sink captures this, so the object must stay at one address while installed; copying is
// deleted for that reason too.
ScriptedUser::ScriptedUser() {
  m_previousDriver = AfxSetModalDriver(this);
  m_previousSink = AfxSetMessageBoxSink([this](const MessageBoxRequest& box) { return AnswerBox(box); });
}

// Leftover entries are reported first, then both hooks go back to their earlier values. Users that
// overlap must therefore be destroyed in reverse order of creation, or a hook to a dead user would
// be put back.
ScriptedUser::~ScriptedUser() {
  VerifyDone();
  AfxSetMessageBoxSink(m_previousSink);
  AfxSetModalDriver(m_previousDriver);
}

CString ScriptedUser::Entry::Describe() const {
  CString text;
  switch (by) {
    case By::TemplateId: text.Format(L"dialog %u", templateId); break;
    case By::Caption: text.Format(L"a modal window captioned \"%s\"", this->text.GetString()); break;
    case By::Kind: text.Format(L"a %hs", KindName(kind)); break;
    case By::MessageBox: text.Format(L"the message box \"%s\"", this->text.GetString()); break;
  }
  return text;
}

ScriptedUser& ScriptedUser::Queue(Entry entry) {
  m_queue.push_back(std::move(entry));
  return *this;
}

ScriptedUser& ScriptedUser::ExpectDialog(UINT templateId, Script script) {
  Entry e(Entry::By::TemplateId);
  e.templateId = templateId;
  e.script = std::move(script);
  return Queue(std::move(e));
}

ScriptedUser& ScriptedUser::ExpectCaption(const CString& caption, Script script) {
  Entry e(Entry::By::Caption);
  e.text = caption;
  e.script = std::move(script);
  return Queue(std::move(e));
}

ScriptedUser& ScriptedUser::ExpectKind(CDialog::ModalKind kind, Script script) {
  Entry e(Entry::By::Kind);
  e.kind = kind;
  e.script = std::move(script);
  return Queue(std::move(e));
}

ScriptedUser& ScriptedUser::ExpectMessageBox(const CString& text, int answer) {
  Entry e(Entry::By::MessageBox);
  e.text = text;
  e.answer = answer;
  return Queue(std::move(e));
}

void ScriptedUser::VerifyDone() {
  for (const Entry& e : m_queue) ADD_FAILURE() << "the test expected " << Utf8(e.Describe()) << ", which never came";
  m_queue.clear();
}

// A template id counts only for the plain dialog kind, so a sheet or common dialog with the same
// number does not match. A message-box entry matches no modal window, which makes a window
// arriving in its place a failure.
bool ScriptedUser::Matches(const Entry& e, const CDialog& modal) const {
  switch (e.by) {
    case Entry::By::TemplateId: return modal.GetModalKind() == CDialog::ModalKind::Dialog && modal.GetTemplateId() == e.templateId;
    case Entry::By::Caption: return Caption(modal) == e.text;
    case Entry::By::Kind: return modal.GetModalKind() == e.kind;
    case Entry::By::MessageBox: return false;
  }
  return false;
}

// Each failing path ends the window with IDCANCEL, so that DoModal can return and the test can go
// on.
void ScriptedUser::RunModal(CDialog& modal) {
  if (m_queue.empty()) {
    ADD_FAILURE() << "unexpected modal window: " << Utf8(modal.Describe());
    modal.EndDialog(IDCANCEL);
    return;
  }
  // The entry leaves the queue before its script runs, because the script may open a nested window
  // or message box, and that one must find its own entry at the front. A mismatched entry is used
  // up as well.
  Entry entry = std::move(m_queue.front());
  m_queue.pop_front();
  if (!Matches(entry, modal)) {
    ADD_FAILURE() << "expected " << Utf8(entry.Describe()) << ", got " << Utf8(modal.Describe());
    modal.EndDialog(IDCANCEL);
    return;
  }
  Dialog handle(*this, modal);
  try {
    // An empty script is allowed and does nothing. An exception, such as the one as() throws for a
    // wrong class, stops here and becomes a test failure instead of passing through the modal
    // code.
    if (entry.script) entry.script(handle);
  } catch (const std::exception& e) {
    ADD_FAILURE() << "the script of " << Utf8(modal.Describe()) << " stopped: " << e.what();
    // The script may have closed the window before it threw; its result is then kept.
    if (!modal.IsModalEnded()) modal.EndDialog(IDCANCEL);
  }
}

void ScriptedUser::Fault(const CString& what) { ADD_FAILURE() << Utf8(what); }

int ScriptedUser::AnswerBox(const MessageBoxRequest& box) {
  // Stored before matching, so MessageBoxes() also lists the unexpected ones.
  m_boxes.push_back(box);
  // The text must be equal in full. On a mismatch the front entry stays queued, unlike in
  // RunModal, so a stray box does not use up the expectation of a later window.
  if (!m_queue.empty() && m_queue.front().by == Entry::By::MessageBox && m_queue.front().text == box.text) {
    const int answer = m_queue.front().answer;
    m_queue.pop_front();
    return answer;
  }
  ADD_FAILURE() << "unexpected message box: \"" << Utf8(box.text) << "\""
                << (m_queue.empty() ? std::string() : ", expected " + Utf8(m_queue.front().Describe()));
  // An unexpected box still needs an answer, so it gets the default one for its button type.
  return MessageBoxDefaultAnswer(box.type);
}

// The handle.

CWnd* ScriptedUser::Dialog::Control(int id) const {
  // Failing here names the window and the id once for all readers; callers still have to handle
  // the null that follows.
  CWnd* w = m_modal.FindUserControl(id);
  if (!w) ADD_FAILURE() << Utf8(m_modal.Describe()) << " has no control " << id;
  return w;
}

// Returns the handle even after a refusal, so the rest of a chain still runs and may report more
// failures.
ScriptedUser::Dialog& ScriptedUser::Dialog::Check(bool ok, const CString& fault) {
  if (!ok) ADD_FAILURE() << "the user cannot do that in " << Utf8(m_modal.Describe()) << ": " << Utf8(fault);
  return *this;
}

// The macro returns from the method that uses it, so nothing after it runs. It evaluates the call
// once, and the do/while makes it a single statement.
#define KSTRL_USER_ACTION(call)          \
  do {                                   \
    const UserInput::Result r = (call); \
    return Check(r.ok, r.fault);         \
  } while (0)

ScriptedUser::Dialog& ScriptedUser::Dialog::type(int id, const CString& text) {
  KSTRL_USER_ACTION(UserInput::Type(m_modal, id, text));
}
ScriptedUser::Dialog& ScriptedUser::Dialog::leave(int id) { KSTRL_USER_ACTION(UserInput::Leave(m_modal, id)); }
ScriptedUser::Dialog& ScriptedUser::Dialog::click(int id) { KSTRL_USER_ACTION(UserInput::Click(m_modal, id)); }
ScriptedUser::Dialog& ScriptedUser::Dialog::select(int id, int index) {
  KSTRL_USER_ACTION(UserInput::Select(m_modal, id, index));
}
ScriptedUser::Dialog& ScriptedUser::Dialog::typeCombo(int id, const CString& text) {
  KSTRL_USER_ACTION(UserInput::TypeCombo(m_modal, id, text));
}
ScriptedUser::Dialog& ScriptedUser::Dialog::scroll(int id, UINT code, int pos) {
  KSTRL_USER_ACTION(UserInput::Scroll(m_modal, id, code, pos));
}
ScriptedUser::Dialog& ScriptedUser::Dialog::spin(int id, int delta) {
  KSTRL_USER_ACTION(UserInput::Spin(m_modal, id, delta));
}
ScriptedUser::Dialog& ScriptedUser::Dialog::listClick(int id, int row, bool onCheckBox) {
  KSTRL_USER_ACTION(UserInput::ListClick(m_modal, id, row, onCheckBox));
}
ScriptedUser::Dialog& ScriptedUser::Dialog::page(int index) { KSTRL_USER_ACTION(UserInput::Page(m_modal, index)); }

#undef KSTRL_USER_ACTION

// Searches from the top (-1) for the whole string, then goes through select by index, so that the
// choice is subject to the same checks as any other action. A missing control, a control of
// another class and an unknown string all end in a refusal.
ScriptedUser::Dialog& ScriptedUser::Dialog::select(int id, const CString& text) {
  const auto* combo = dynamic_cast<CComboBox*>(Control(id));
  const int index = combo ? combo->FindStringExact(-1, text) : -1;
  if (index < 0) return Check(false, L"no string \"" + text + L"\" to choose");
  return select(id, index);
}

// Only sets the colour; the script still has to call ok() to close the dialog.
ScriptedUser::Dialog& ScriptedUser::Dialog::chooseColor(COLORREF color) {
  auto* dialog = dynamic_cast<CColorDialog*>(&m_modal);
  if (!dialog) return Check(false, CString(L"not a colour dialog"));
  dialog->SetChosenColor(color);
  return *this;
}

ScriptedUser::Dialog& ScriptedUser::Dialog::chooseFile(const CString& path) {
  auto* dialog = dynamic_cast<CFileDialog*>(&m_modal);
  if (!dialog) return Check(false, CString(L"not a file dialog"));
  return Check(dialog->ChoosePath(path), L"the file \"" + path + L"\" does not exist");
}

// With a window, OK is a real click and can be refused like any other. Without one there is no
// button to click, so the modal state is ended directly, unless it has ended already and has its
// result.
void ScriptedUser::Dialog::ok() {
  if (m_modal.GetSafeHwnd()) {
    click(IDOK);
  } else if (!m_modal.IsModalEnded()) {
    m_modal.EndDialog(IDOK);
  }
}

void ScriptedUser::Dialog::cancel() {
  if (m_modal.GetSafeHwnd()) {
    click(IDCANCEL);
  } else if (!m_modal.IsModalEnded()) {
    m_modal.EndDialog(IDCANCEL);
  }
}

void ScriptedUser::Dialog::help() { click(IDHELP); }

CString ScriptedUser::Dialog::text(int id) const {
  CString t;
  if (CWnd* w = Control(id)) w->GetWindowText(t);
  return t;
}

// The failure value -1 differs from the check states 0, 1 and 2, so a comparison with any of them
// fails too.
int ScriptedUser::Dialog::checked(int id) const {
  const auto* b = dynamic_cast<CButton*>(Control(id));
  if (!b) ADD_FAILURE() << "control " << id << " is not a button";
  return b ? b->GetCheck() : -1;
}

bool ScriptedUser::Dialog::enabled(int id) const {
  CWnd* w = Control(id);
  return w && w->IsWindowEnabled();
}

// Looks at the control's own style bit, so a hidden parent does not change the answer.
bool ScriptedUser::Dialog::visible(int id) const {
  CWnd* w = Control(id);
  return w && (w->GetStyle() & WS_VISIBLE);
}

// Asks the window directly, since Control would fail the test for an absent id, which is a valid
// answer here.
bool ScriptedUser::Dialog::exists(int id) const { return m_modal.FindUserControl(id) != nullptr; }

bool ScriptedUser::Dialog::focused(int id) const {
  CWnd* w = Control(id);
  return w && ::GetFocus() == w->GetSafeHwnd();
}

std::vector<CString> ScriptedUser::Dialog::comboItems(int id) const {
  std::vector<CString> items;
  const auto* combo = dynamic_cast<CComboBox*>(Control(id));
  if (!combo) return items;
  for (int i = 0; i < combo->GetCount(); ++i) items.push_back(combo->Items().At(i)->text);
  return items;
}

int ScriptedUser::Dialog::comboSelection(int id) const {
  const auto* combo = dynamic_cast<CComboBox*>(Control(id));
  return combo ? combo->GetCurSel() : -1;
}

CString ScriptedUser::Dialog::listCell(int id, int row, int column) const {
  const auto* list = dynamic_cast<CListCtrl*>(Control(id));
  return list ? list->GetItemText(row, column) : CString();
}

bool ScriptedUser::Dialog::listChecked(int id, int row) const {
  const auto* list = dynamic_cast<CListCtrl*>(Control(id));
  return list && list->GetCheck(row);
}

// The search starts before row 0 and gives the first selected row, or -1 when none is selected.
int ScriptedUser::Dialog::listSelection(int id) const {
  const auto* list = dynamic_cast<CListCtrl*>(Control(id));
  return list ? list->GetNextItem(-1, LVNI_SELECTED) : -1;
}

int ScriptedUser::Dialog::scrollPos(int id) const {
  const auto* bar = dynamic_cast<CScrollBar*>(Control(id));
  return bar ? bar->GetScrollPos() : -1;
}

int ScriptedUser::Dialog::spinPos(int id) const {
  const auto* spin = dynamic_cast<CSpinButtonCtrl*>(Control(id));
  return spin ? spin->GetPos() : -1;
}

CString ScriptedUser::Dialog::toolTip(int id) const { return m_modal.GetToolTipText(static_cast<UINT>(id)); }

int ScriptedUser::Dialog::paintCount(int id) const { return ModalWindows::PaintCount(&m_modal, Control(id)); }

const std::vector<CMainWndRecorder::Record>& ScriptedUser::Dialog::mainWindowMessages() const {
  return AfxGetMainWndRecorder().Messages();
}

namespace {

// Takes a path relative to the source root, which the build supplies as KSTRL_SOURCE_DIR. Throws
// when the file cannot be opened.
std::string ReadSource(const char* relative) {
  std::ifstream in(std::string(KSTRL_SOURCE_DIR) + "/" + relative, std::ios::binary);
  if (!in) throw std::runtime_error(std::string("cannot read ") + relative);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

void LoadTestDialogTemplates() {
  // The static initializer runs once per program, so the parse errors are listed only in the first
  // test that calls this. Later calls check the stored result, so each of them still fails after a
  // failed load.
  static const bool loaded = [] {
    std::vector<std::string> errors;
    const std::string templates = "@file TestDialogs.dlg\n" + ReadSource("tests/support/TestDialogs.dlg");
    const bool ok = AfxAddDialogTemplates(ReadSource("tests/support/TestDialogIds.h"), templates, &errors);
    for (const auto& e : errors) ADD_FAILURE() << e;
    return ok;
  }();
  ASSERT_TRUE(loaded) << "the test dialog templates did not load";
}
