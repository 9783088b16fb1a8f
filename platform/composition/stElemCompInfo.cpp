/*
 * Frees and copies candidate chains with plain loops, so a long chain does not deepen the stack.
 */
#include "platform/composition/stElemCompInfo.h"

void DeleteElemCompInfoChain(stElemCompInfo* head) {
  while (head) {
    stElemCompInfo* next = head->next;
    delete head;
    head = next;
  }
}

stElemCompInfo* CopyElemCompInfoChain(const stElemCompInfo* head) {
  stElemCompInfo* copy = nullptr;
  // Points at the link to fill next, so the first node needs no special case.
  stElemCompInfo** tail = &copy;
  for (; head; head = head->next) {
    *tail = new stElemCompInfo(*head);
    (*tail)->next = nullptr;
    tail = &(*tail)->next;
  }
  return copy;
}
