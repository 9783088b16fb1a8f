/*
 * Gives each peak a record of its own, so that changing a copy leaves the original alone.
 */
#include "platform/analysis/CPeak.h"

CPeak::CPeak() : pPeakInfo(std::make_unique<_peak_info>()) {}

CPeak::CPeak(const _peak_info& info) : pPeakInfo(std::make_unique<_peak_info>(info)) {}

CPeak::CPeak(const CPeak& other)
    : pPeakInfo(std::make_unique<_peak_info>(*other.pPeakInfo)), m_strKeyName(other.m_strKeyName) {}

// Writes into the existing record, so references from Info() stay valid.
CPeak& CPeak::operator=(const CPeak& other) {
  if (this != &other) {
    *pPeakInfo = *other.pPeakInfo;
    m_strKeyName = other.m_strKeyName;
  }
  return *this;
}

CPeak::~CPeak() = default;
