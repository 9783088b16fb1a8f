// The list of a combo box: its strings with their item data, the selection,
// sorted insertion and the case-insensitive searches.  CComboBox keeps one;
// the searches need no window, so tests can call them directly.
#pragma once

#include <vector>

#include "platform/afx/CString.h"
#include "platform/win32/wintypes.h"

class ComboBoxList {
public:
  struct Item {
    CString text;
    DWORD_PTR data = 0;
  };

  // Sorted lists insert new strings in case-insensitive order; a case flag
  // turns every string added to lower (or upper) case.
  void SetSorted(bool sorted) { m_sorted = sorted; }
  void SetCase(bool lower, bool upper) { m_lower = lower; m_upper = upper; }
  CString Cased(const CString& text) const;

  int GetCount() const { return static_cast<int>(m_items.size()); }
  // The new string's index: in order when sorted, else at the end.
  int Add(const CString& text);
  // At index (-1: at the end), never sorted; -1 when the index is beyond the end.
  int Insert(int index, const CString& text);
  // The count left, or -1 for a bad index.  The selection follows.
  int Delete(int index);
  void Reset();

  const Item* At(int index) const;
  bool SetData(int index, DWORD_PTR data);

  // The first string after `start` (-1: from the top), wrapping around, that
  // begins with `prefix` (case-insensitive); -1 when none does.
  int FindPrefix(int start, const CString& prefix) const;
  // The same for a string equal to `text` ignoring case.
  int FindExact(int start, const CString& text) const;

  int GetCurSel() const { return m_curSel; }
  // -1 clears the selection; false for an index beyond the list.
  bool SetCurSel(int index);

private:
  template <class Match>
  int Search(int start, Match match) const;

  std::vector<Item> m_items;
  int m_curSel = -1;
  bool m_sorted = false;
  bool m_lower = false;
  bool m_upper = false;
};
