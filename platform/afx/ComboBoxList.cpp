/*
 * Keeps a combo box's strings in a vector and moves the selection along with them, so m_curSel is
 * either -1 or a valid index. Text is cased before it is compared for sorting or stored, and both
 * searches share one circular scan.
 */
#include "platform/afx/ComboBoxList.h"

namespace {

// Case-insensitive "a comes before b".
bool LessNoCase(const CString& a, const CString& b) { return a.CompareNoCase(b) < 0; }

bool StartsWithNoCase(const CString& text, const CString& prefix) {
  return prefix.GetLength() <= text.GetLength() && text.Left(prefix.GetLength()).CompareNoCase(prefix) == 0;
}

}  // namespace

CString ComboBoxList::Cased(const CString& text) const {
  CString t = text;
  if (m_lower) t.MakeLower();
  if (m_upper) t.MakeUpper();
  return t;
}

int ComboBoxList::Add(const CString& text) {
  const CString t = Cased(text);
  int index = GetCount();
  if (m_sorted) {
    // Equal strings go after those already there: adding "b" to "a", "B", "c" gives index 2.
    index = 0;
    while (index < GetCount() && !LessNoCase(t, m_items[static_cast<size_t>(index)].text)) ++index;
  }
  m_items.insert(m_items.begin() + index, Item{t, 0});
  // An item inserted at or before the selected one pushes it down; with no selection, -1 is below
  // every index.
  if (m_curSel >= index) ++m_curSel;
  return index;
}

int ComboBoxList::Insert(int index, const CString& text) {
  if (index == -1) index = GetCount();
  if (index < 0 || index > GetCount()) return -1;
  m_items.insert(m_items.begin() + index, Item{Cased(text), 0});
  if (m_curSel >= index) ++m_curSel;
  return index;
}

int ComboBoxList::Delete(int index) {
  if (index < 0 || index >= GetCount()) return -1;
  m_items.erase(m_items.begin() + index);
  if (m_curSel == index) m_curSel = -1;
  else if (m_curSel > index) --m_curSel;
  return GetCount();
}

void ComboBoxList::Reset() {
  m_items.clear();
  m_curSel = -1;
}

const ComboBoxList::Item* ComboBoxList::At(int index) const {
  if (index < 0 || index >= GetCount()) return nullptr;
  return &m_items[static_cast<size_t>(index)];
}

bool ComboBoxList::SetData(int index, DWORD_PTR data) {
  if (index < 0 || index >= GetCount()) return false;
  m_items[static_cast<size_t>(index)].data = data;
  return true;
}

template <class Match>
int ComboBoxList::Search(int start, Match match) const {
  const int n = GetCount();
  if (n == 0) return -1;
  // The scan begins after start and reaches start itself last: with 4 items and start 1 it visits
  // 2, 3, 0, 1. If start is the last item, the modulo wraps to 0.
  const int first = (start < 0 || start >= n) ? 0 : start + 1;
  for (int k = 0; k < n; ++k) {
    const int i = (first + k) % n;
    if (match(m_items[static_cast<size_t>(i)].text)) return i;
  }
  return -1;
}

int ComboBoxList::FindPrefix(int start, const CString& prefix) const {
  return Search(start, [&](const CString& t) { return StartsWithNoCase(t, prefix); });
}

int ComboBoxList::FindExact(int start, const CString& text) const {
  return Search(start, [&](const CString& t) { return t.CompareNoCase(text) == 0; });
}

bool ComboBoxList::SetCurSel(int index) {
  if (index < -1 || index >= GetCount()) {
    // A bad index also drops the existing selection.
    m_curSel = -1;
    return false;
  }
  m_curSel = index;
  return true;
}
