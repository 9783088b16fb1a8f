/*
 * Keeps the smallest y seen in each pixel column, starting from a common height. TraceHeight only
 * ever lowers a value, so traces may be added in any order, and Create starts over. Queries clip
 * their range to the columns, so a range wholly outside them meets no trace.
 */
#include "engine/Ccollision.h"

#include <algorithm>

Ccollision::Ccollision(int first, int last, int height) { Create(first, last, height); }

void Ccollision::Create(int first, int last, int height) {
  if (last < first) last = first;
  m_nFirst = first;
  m_nLast = last;
  m_nHeight = height;
  // Both ends count: columns 10..12 need three values.
  m_skyline.assign(static_cast<size_t>(last - first) + 1, height);
}

void Ccollision::TraceHeight(int x, int y) {
  if (x < m_nFirst || x > m_nLast) return;
  int& value = m_skyline[static_cast<size_t>(x - m_nFirst)];
  if (y < value) value = y;
}

void Ccollision::TraceHeight(int x0, int x1, int y) {
  for (int x = std::max(x0, m_nFirst); x <= std::min(x1, m_nLast); ++x) TraceHeight(x, y);
}

int Ccollision::Test(int x, int y) const {
  return x >= m_nFirst && x <= m_nLast && y >= Value(x) ? 1 : 0;
}

int Ccollision::Test(int x0, int x1, int y) const {
  for (int x = std::max(x0, m_nFirst); x <= std::min(x1, m_nLast); ++x)
    if (y >= Value(x)) return 1;
  return 0;
}

int Ccollision::Above(int x0, int x1) const {
  // Starting from the initial height covers a range with no columns: with height 100 the answer is
  // then 99.
  int top = m_nHeight;
  for (int x = std::max(x0, m_nFirst); x <= std::min(x1, m_nLast); ++x) top = std::min(top, Value(x));
  return top - 1;
}

void Ccollision::GetLimits(int* first, int* last, int* height) const {
  if (first) *first = m_nFirst;
  if (last) *last = m_nLast;
  if (height) *height = m_nHeight;
}
