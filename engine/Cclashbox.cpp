/*
 * Records occupied rectangles in a singly linked list that it owns, and answers overlap questions
 * by walking it from the newest box. Clear and the destructor free the boxes, so a pointer from
 * FirstBox or GetNext is good only until then.
 */
#include "engine/Cclashbox.h"

#include <new>

Cclashbox::~Cclashbox() { Clear(); }

int Cclashbox::Add(int left, int right, int top, int bottom, const void* data) {
  Box* box = new (std::nothrow) Box{left, right, top, bottom, data, m_pFirst};
  if (!box) return 1;
  m_pFirst = box;
  return 0;
}

int Cclashbox::Test(int x0, int x1, int y0, int y1) const {
  // Strict comparisons let neighbours touch: a box over 10..20 does not clash with a query over
  // 20..30.
  for (const Box* b = m_pFirst; b; b = b->next)
    if (x0 < b->right && x1 > b->left && y0 < b->bottom && y1 > b->top) return 1;
  return 0;
}

int Cclashbox::Above(int x0, int x1, int* top) const {
  const Box* highest = nullptr;
  for (const Box* b = m_pFirst; b; b = b->next)
    if (x1 > b->left && x0 < b->right && (!highest || b->top < highest->top)) highest = b;
  if (!highest) return 0;
  if (top) *top = highest->top;
  return 1;
}

void Cclashbox::Clear() {
  while (m_pFirst) {
    // The link is read before its box is deleted.
    Box* next = m_pFirst->next;
    delete m_pFirst;
    m_pFirst = next;
  }
}

void Cclashbox::ClearClientData() {
  // The boxes stay and still block later labels; only their keys go.
  for (Box* b = m_pFirst; b; b = b->next) b->data = nullptr;
}

void Cclashbox::GetContents(Box* box, int* left, int* right, int* top, int* bottom, const void** data) const {
  if (!box) return;
  if (left) *left = box->left;
  if (right) *right = box->right;
  if (top) *top = box->top;
  if (bottom) *bottom = box->bottom;
  if (data) *data = box->data;
}
