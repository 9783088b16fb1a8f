// The data system's range types: VX_Pair, two values and two integers
// carried with them (the range dialogs keep "this end follows the file" in
// them), and VX_RngStruct, an overall range (the limits) with a list of
// ranges within it.  The dialogs empty the list and append one pair, and
// read the first pair back when the list holds one.
#pragma once

#include "platform/afx/CArray.h"
#include "platform/afx/CObject.h"

template <class T>
class VX_Pair : public CObject {
public:
  VX_Pair() = default;
  VX_Pair(T low, T high, int lowFlag = 0, int highFlag = 0)
      : first(low), second(high), nFirstFlag(lowFlag), nSecondFlag(highFlag) {}
  VX_Pair(const VX_Pair&) = default;
  VX_Pair& operator=(const VX_Pair&) = default;
  bool operator==(const VX_Pair& o) const {
    return first == o.first && second == o.second && nFirstFlag == o.nFirstFlag && nSecondFlag == o.nSecondFlag;
  }

  T first{};
  T second{};
  int nFirstFlag = 0;   // copied with the pair, not interpreted here
  int nSecondFlag = 0;
};

template <class T>
class VX_RngStruct : public CObject {
public:
  VX_RngStruct() = default;
  VX_RngStruct(T low, T high) : m_Limits(low, high) {}
  VX_RngStruct(const VX_RngStruct& o) : CObject(o), m_Limits(o.m_Limits) { m_Ranges.Copy(o.m_Ranges); }
  VX_RngStruct& operator=(const VX_RngStruct& o) {
    if (this != &o) {
      m_Limits = o.m_Limits;
      m_Ranges.Copy(o.m_Ranges);
    }
    return *this;
  }

  VX_Pair<T> m_Limits;             // the overall range
  CArray<VX_Pair<T>> m_Ranges;     // the ranges within it, in order
};
