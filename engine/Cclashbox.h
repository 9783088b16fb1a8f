// Cclashbox: the boxes of the labels, leaders and pointers placed so far on a
// drawing, so that later labels keep clear of them.  Newest box first.
// Device pixels, y growing downward.
#pragma once

#include "platform/afx/CObject.h"

class Cclashbox : public CObject {
public:
  struct Box {
    int left, right, top, bottom;
    const void* data;  // key of the label that placed it
    Box* next;         // owned by the list
  };

  Cclashbox() = default;
  Cclashbox(const Cclashbox&) = delete;
  Cclashbox& operator=(const Cclashbox&) = delete;
  ~Cclashbox() override;

  // Puts a new box at the head; 0, or 1 when no memory is left (nothing
  // is recorded then).
  int Add(int left, int right, int top, int bottom, const void* data);
  // 1 when some box overlaps x0..x1 by y0..y1; touching edges do not overlap.
  int Test(int x0, int x1, int y0, int y1) const;
  // The smallest top among the boxes overlapping x0..x1 sideways; 1 when
  // there is one, else 0 and *top unchanged.
  int Above(int x0, int x1, int* top) const;
  // Deletes every box.
  void Clear();
  // Forgets which label placed each box.
  void ClearClientData();

  // Walking the list: the head; the box after `box` (null after null).
  Box* FirstBox() const { return m_pFirst; }
  Box* GetNext(Box*& box) const { return box ? box->next : nullptr; }
  // The five fields of a box; nothing for null.
  void GetContents(Box* box, int* left, int* right, int* top, int* bottom, const void** data) const;

private:
  Box* m_pFirst = nullptr;
};
