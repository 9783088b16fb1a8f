/*
 * Turns a message box request into a button id by passing it to one replaceable, process-wide
 * sink. Both AfxMessageBox overloads end in that sink, and the default one prints the box and
 * picks its answer from the button list that the type bits select.
 */
#include "platform/afx/MessageBox.h"

#include <cstdio>
#include <utility>

namespace {

CString& Caption() {
  static CString caption(L"kstrl");
  return caption;
}

const char* ButtonName(int id) {
  switch (id) {
    case IDOK: return "OK";
    case IDCANCEL: return "Cancel";
    case IDABORT: return "Abort";
    case IDRETRY: return "Retry";
    case IDIGNORE: return "Ignore";
    case IDYES: return "Yes";
    case IDNO: return "No";
    case IDHELP: return "Help";
    case IDTRYAGAIN: return "Try Again";
    case IDCONTINUE: return "Continue";
    default: return "?";
  }
}

int PrintToStandardError(const MessageBoxRequest& box) {
  std::string buttons;
  for (int id : MessageBoxButtons(box.type)) {
    if (!buttons.empty()) buttons += ' ';
    buttons += ButtonName(id);
  }
  const int answer = MessageBoxDefaultAnswer(box.type);
  std::fprintf(stderr, "%s: %s [%s] -> %s\n", box.caption.ToUtf8().c_str(), box.text.ToUtf8().c_str(),
               buttons.c_str(), ButtonName(answer));
  return answer;
}

MessageBoxSink& Sink() {
  static MessageBoxSink sink = PrintToStandardError;
  return sink;
}

}  // namespace

MessageBoxSink AfxSetMessageBoxSink(MessageBoxSink sink) {
  // Keeps the stored sink callable, which lets AfxMessageBox call it without a check.
  if (!sink) sink = PrintToStandardError;
  return std::exchange(Sink(), std::move(sink));
}

void AfxSetMessageBoxCaption(LPCTSTR caption) { Caption() = caption; }

std::vector<int> MessageBoxButtons(UINT type) {
  std::vector<int> buttons;
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: buttons = {IDOK, IDCANCEL}; break;
    case MB_ABORTRETRYIGNORE: buttons = {IDABORT, IDRETRY, IDIGNORE}; break;
    case MB_YESNOCANCEL: buttons = {IDYES, IDNO, IDCANCEL}; break;
    case MB_YESNO: buttons = {IDYES, IDNO}; break;
    case MB_RETRYCANCEL: buttons = {IDRETRY, IDCANCEL}; break;
    case MB_CANCELTRYCONTINUE: buttons = {IDCANCEL, IDTRYAGAIN, IDCONTINUE}; break;
    default: buttons = {IDOK}; break;
  }
  if (type & MB_HELP) buttons.push_back(IDHELP);
  return buttons;
}

int MessageBoxDefaultAnswer(UINT type) {
  const std::vector<int> buttons = MessageBoxButtons(type);
  // The default-button field counts from 0 in steps of 0x100: MB_YESNO with MB_DEFBUTTON2 gives
  // index 1, IDNO. MB_OK with MB_DEFBUTTON3 gives 2, past its single button, so the answer is
  // IDOK. front() is valid because each type yields at least one button.
  const size_t index = (type & MB_DEFMASK) >> 8;
  if (index >= buttons.size() || buttons[index] == IDHELP) return buttons.front();
  return buttons[index];
}

int AfxMessageBox(LPCTSTR text, UINT type, UINT helpId) {
  MessageBoxRequest box{Caption(), CString(text), type, helpId};
  // A copy, so that a sink may replace itself while it answers.
  const MessageBoxSink sink = Sink();
  return sink(box);
}

int AfxMessageBox(UINT promptId, UINT type, UINT helpId) {
  CString text;
  text.LoadString(promptId);
  // The CString converts to a string pointer, so this reaches the text overload instead of calling
  // itself.
  return AfxMessageBox(text, type, helpId == static_cast<UINT>(-1) ? promptId : helpId);
}
