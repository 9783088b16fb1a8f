// CList: the class library's doubly linked list template. A POSITION names
// one node; it stays valid until that node is removed. Asking for the head
// or tail of an empty list, or passing a null POSITION where a node is
// needed, raises CInvalidArgException (thrown as a pointer).
#pragma once

#include "platform/afx/CObject.h"
#include "platform/afx/CSimpleException.h"
#include "platform/afx/SerializeElements.h"
#include "platform/win32/wintypes.h"

struct KstrlListPosition;
using POSITION = KstrlListPosition*;

template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject {
public:
  CList() = default;
  CList(const CList& other) : CObject(other) { AddTail(&other); }
  CList& operator=(const CList& other) {
    if (&other != this) {
      RemoveAll();
      AddTail(&other);
    }
    return *this;
  }
  ~CList() override { RemoveAll(); }

  INT_PTR GetCount() const { return m_nCount; }
  INT_PTR GetSize() const { return m_nCount; }
  BOOL IsEmpty() const { return m_nCount == 0 ? TRUE : FALSE; }

  TYPE& GetHead() { return Existing(m_pHead)->data; }
  const TYPE& GetHead() const { return Existing(m_pHead)->data; }
  TYPE& GetTail() { return Existing(m_pTail)->data; }
  const TYPE& GetTail() const { return Existing(m_pTail)->data; }

  TYPE RemoveHead() {
    Node* node = Existing(m_pHead);
    TYPE value = node->data;
    Unlink(node);
    return value;
  }
  TYPE RemoveTail() {
    Node* node = Existing(m_pTail);
    TYPE value = node->data;
    Unlink(node);
    return value;
  }
  POSITION AddHead(ARG_TYPE newElement) { return Link(new Node{nullptr, m_pHead, newElement}); }
  POSITION AddTail(ARG_TYPE newElement) { return Link(new Node{m_pTail, nullptr, newElement}); }
  void AddHead(const CList* pNewList) {
    if (!pNewList) AfxThrowInvalidArgException();
    const CList copy(*pNewList);  // pNewList may be this list
    for (const Node* n = copy.m_pTail; n; n = n->prev) AddHead(n->data);
  }
  void AddTail(const CList* pNewList) {
    if (!pNewList) AfxThrowInvalidArgException();
    const INT_PTR count = pNewList->m_nCount;  // pNewList may be this list
    const Node* n = pNewList->m_pHead;
    for (INT_PTR i = 0; i < count; ++i, n = n->next) AddTail(n->data);
  }
  void RemoveAll() {
    while (m_pHead) Unlink(m_pHead);
  }

  POSITION GetHeadPosition() const { return ToPosition(m_pHead); }
  POSITION GetTailPosition() const { return ToPosition(m_pTail); }
  // The element at rPosition; rPosition moves to the next (null after the tail).
  TYPE& GetNext(POSITION& rPosition) {
    Node* node = Existing(rPosition);
    rPosition = ToPosition(node->next);
    return node->data;
  }
  const TYPE& GetNext(POSITION& rPosition) const {
    const Node* node = Existing(rPosition);
    rPosition = ToPosition(node->next);
    return node->data;
  }
  // The element at rPosition; rPosition moves to the previous (null before the head).
  TYPE& GetPrev(POSITION& rPosition) {
    Node* node = Existing(rPosition);
    rPosition = ToPosition(node->prev);
    return node->data;
  }
  const TYPE& GetPrev(POSITION& rPosition) const {
    const Node* node = Existing(rPosition);
    rPosition = ToPosition(node->prev);
    return node->data;
  }
  TYPE& GetAt(POSITION position) { return Existing(position)->data; }
  const TYPE& GetAt(POSITION position) const { return Existing(position)->data; }
  void SetAt(POSITION position, ARG_TYPE newElement) { Existing(position)->data = newElement; }
  void RemoveAt(POSITION position) { Unlink(Existing(position)); }

  // A null position inserts at the head (InsertBefore) or tail (InsertAfter).
  POSITION InsertBefore(POSITION position, ARG_TYPE newElement) {
    if (!position) return AddHead(newElement);
    Node* at = Existing(position);
    return Link(new Node{at->prev, at, newElement});
  }
  POSITION InsertAfter(POSITION position, ARG_TYPE newElement) {
    if (!position) return AddTail(newElement);
    Node* at = Existing(position);
    return Link(new Node{at, at->next, newElement});
  }

  // The first node after startAfter (from the head when null) whose element
  // equals searchValue; null when there is none.
  POSITION Find(ARG_TYPE searchValue, POSITION startAfter = nullptr) const {
    const Node* n = startAfter ? Existing(startAfter)->next : m_pHead;
    for (; n; n = n->next) {
      if (n->data == searchValue) return ToPosition(n);
    }
    return nullptr;
  }
  // The node of the nIndex-th element (from 0); null when out of range.
  POSITION FindIndex(INT_PTR nIndex) const {
    if (nIndex < 0 || nIndex >= m_nCount) return nullptr;
    const Node* n = m_pHead;
    while (nIndex-- > 0) n = n->next;
    return ToPosition(n);
  }

  // The element count (WriteCount) and each element (SerializeElements).
  void Serialize(CArchive& ar) override {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
      ar.WriteCount(static_cast<ULONGLONG>(m_nCount));
      for (Node* n = m_pHead; n; n = n->next) SerializeElements(ar, &n->data, 1);
      return;
    }
    const ULONGLONG count = ar.ReadCount();
    if constexpr (std::is_same_v<TYPE, CObject*>) {
      const INT_PTR before = m_nCount;  // loading appends
      try {
        LoadObjectElements(ar, count, [this](CObject* pOb) { AddTail(pOb); });
      } catch (...) {
        while (m_nCount > before) RemoveTail();
        throw;
      }
      return;
    }
    for (ULONGLONG i = 0; i < count; ++i) {
      TYPE element{};
      SerializeElements(ar, &element, 1);
      AddTail(element);
    }
  }

private:
  struct Node {
    Node* prev;
    Node* next;
    TYPE data;
  };

  static POSITION ToPosition(const Node* node) {
    return reinterpret_cast<POSITION>(const_cast<Node*>(node));
  }
  static Node* Existing(POSITION position) {
    if (!position) AfxThrowInvalidArgException();
    return reinterpret_cast<Node*>(position);
  }
  static Node* Existing(Node* node) {
    if (!node) AfxThrowInvalidArgException();
    return node;
  }
  // Links a node whose prev and next are set to its neighbours.
  POSITION Link(Node* node) {
    (node->prev ? node->prev->next : m_pHead) = node;
    (node->next ? node->next->prev : m_pTail) = node;
    ++m_nCount;
    return ToPosition(node);
  }
  void Unlink(Node* node) {
    (node->prev ? node->prev->next : m_pHead) = node->next;
    (node->next ? node->next->prev : m_pTail) = node->prev;
    --m_nCount;
    delete node;
  }

  Node* m_pHead = nullptr;  // nodes owned by the list
  Node* m_pTail = nullptr;
  INT_PTR m_nCount = 0;
};
