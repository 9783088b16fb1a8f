/*
 * Keeps one process-wide table of window classes, keyed by case-folded name, behind the three
 * registration calls. Those calls check their arguments and set the last error; the table reports
 * plain success or failure and takes its lock inside its methods. The scroll bar class is entered
 * when the table is first used.
 */
#include "platform/win32/WindowClass.h"

#include <map>
#include <mutex>
#include <string>

#include "platform/win32/FoldCase.h"
#include "platform/win32/ScrollBarClass.h"
#include "platform/win32/WinError.h"

namespace {

struct ClassEntry {
  std::wstring name;
  WNDCLASS wndClass;
  ATOM atom;
};

class ClassTable {
public:
  static ClassTable& Instance() {
    static ClassTable table;
    return table;
  }

  ATOM Add(const WNDCLASS& wndClass) {
    std::lock_guard lock(m_mutex);
    const std::wstring key = win32::FoldCase(wndClass.lpszClassName);
    if (m_classes.count(key)) return 0;
    ClassEntry& entry = m_classes[key];
    entry.name = wndClass.lpszClassName;
    entry.wndClass = wndClass;
    // Points at the entry's own copy, so the caller's string may go away. Map nodes do not move,
    // so the pointer holds until the class is removed.
    entry.wndClass.lpszClassName = entry.name.c_str();
    entry.wndClass.lpszMenuName = nullptr;  // menus are not kept
    // Atoms are handed out in sequence: the scroll bar class takes 0xC001, the next class added
    // 0xC002.
    entry.atom = ++m_lastAtom;
    return entry.atom;
  }

  bool Remove(LPCTSTR name) {
    std::lock_guard lock(m_mutex);
    return m_classes.erase(win32::FoldCase(name)) != 0;
  }

  bool Find(LPCTSTR name, WNDCLASS& out) const {
    std::lock_guard lock(m_mutex);
    const auto it = m_classes.find(win32::FoldCase(name));
    if (it == m_classes.end()) return false;
    out = it->second.wndClass;
    return true;
  }

private:
  // The system's control classes exist from the start.
  ClassTable() {
    // Add is called on the object under construction; going through Instance here would re-enter
    // its static initialisation.
    WNDCLASS scrollBar{};
    scrollBar.lpfnWndProc = ScrollBarWindowProc;
    scrollBar.lpszClassName = kScrollBarClassName;
    scrollBar.style = CS_GLOBALCLASS;
    Add(scrollBar);
  }

  mutable std::mutex m_mutex;
  std::map<std::wstring, ClassEntry> m_classes;
  ATOM m_lastAtom = 0xC000;
};

}  // namespace

ATOM RegisterClass(const WNDCLASS* wndClass) {
  if (!wndClass || !wndClass->lpszClassName || !*wndClass->lpszClassName || !wndClass->lpfnWndProc) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const ATOM atom = ClassTable::Instance().Add(*wndClass);
  if (!atom) SetLastError(ERROR_CLASS_ALREADY_EXISTS);
  return atom;
}

BOOL UnregisterClass(LPCTSTR className, HINSTANCE) {
  if (className && ClassTable::Instance().Remove(className)) return TRUE;
  SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
  return FALSE;
}

BOOL GetClassInfo(HINSTANCE, LPCTSTR className, WNDCLASS* wndClass) {
  WNDCLASS found{};
  if (!className || !wndClass || !ClassTable::Instance().Find(className, found)) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  *wndClass = found;
  return TRUE;
}
