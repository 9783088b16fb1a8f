// `CCorvidEventList`: the timed events that drive Sorrel peak detection.  Each
// event sets one detection parameter from its time on (until the next event
// of the same kind, or until its own end time when that is later than its
// start).  Layouts store an event as two 32-bit ints and three doubles in the
// order of the fields below.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// What an event sets.
enum eCorvidEvent : int32_t {
  eCorvidThreshold = 0,      // value: apex threshold, in noise units (S/N)
  eCorvidPeakWidth = 1,      // value: expected peak width, minutes
  eCorvidAreaReject = 2,     // value: peaks of smaller area are dropped
  eCorvidNegativePeaks = 3,  // on: negative peaks are found as well
  eCorvidInhibit = 4,        // on: no peak whose apex lies in the span is reported
  eCorvidValleys = 5,        // on: overlapping peaks are split at valleys
  eCorvidBunching = 6,       // value: boxcar points of the detection signal
};

struct CCorvidEvent {
  int32_t m_nEvent = eCorvidThreshold;  // an eCorvidEvent
  int32_t m_bOn = 1;                    // the state set by switch events
  double m_dTime = 0.0;                 // minutes
  double m_dValue = 0.0;                // the value set by value events
  double m_dEndTime = 0.0;              // minutes; not after m_dTime: lasts until the next event
};

class CCorvidEventList {
public:
  int GetSize() const { return static_cast<int>(m_events.size()); }
  bool IsEmpty() const { return m_events.empty(); }
  // Null when i is outside the list.
  const CCorvidEvent* GetAt(int i) const;
  const CCorvidEvent* operator[](int i) const { return GetAt(i); }
  void Add(const CCorvidEvent& event) { m_events.push_back(event); }
  void RemoveAt(int i);
  void RemoveAll() { m_events.clear(); }

  // Whether the event applies at time t (its kind's later events replace it).
  bool IsInEffect(int i, double t) const;
  // The value of the last event of this kind in effect at t, or fallback.
  double ValueAt(eCorvidEvent kind, double t, double fallback) const;
  // The state of the last switch event of this kind in effect at t, or fallback.
  bool SwitchAt(eCorvidEvent kind, double t, bool fallback) const;

  friend bool operator==(const CCorvidEventList&, const CCorvidEventList&);

private:
  const CCorvidEvent* LastInEffect(eCorvidEvent kind, double t) const;
  std::vector<CCorvidEvent> m_events;
};

bool operator==(const CCorvidEvent& a, const CCorvidEvent& b);
