/*
 * Assignment between symbol traces; assigning one to itself leaves it untouched.
 */
#include "engine/CsymbolTrace.h"

CsymbolTrace& CsymbolTrace::operator=(const CsymbolTrace& other) {
  if (this == &other) return *this;
  CpeaksTrace::operator=(other);
  m_Symbol = other.m_Symbol;
  m_Color = other.m_Color;
  return *this;
}
