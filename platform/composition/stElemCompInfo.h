// stElemCompInfo: one elemental-composition candidate, a node of a singly
// linked chain in result order. The chain belongs to whoever holds its head
// and is released with DeleteElemCompInfoChain.
#pragma once

#include "platform/afx/CString.h"

struct stElemCompInfo {
  stElemCompInfo* next = nullptr;  // next candidate; null at the tail
  int count = 0;                   // number of candidates in the whole chain
  int number = 0;                  // 1-based position of this candidate
  double mass = 0.0;               // the candidate's mass
  double reserved1 = 0.0;          // 0.0
  double candidateMass = 0.0;      // the candidate's mass again
  CString formula;                 // formula text as labels show it
  double theoreticalMass = 0.0;    // the mass the labels print
  double rdbe = 0.0;               // ring-and-double-bond equivalent
  double error = 0.0;              // mass deviation, in the engine's unit
  double reserved2 = 0.0;          // 0.0
  int reserved3 = 0;               // 0
};

// Deletes every node of the chain (formula texts included); null is allowed.
void DeleteElemCompInfoChain(stElemCompInfo* head);

// A node-by-node copy of the chain in the same order; null for null. The
// caller owns the copy.
stElemCompInfo* CopyElemCompInfoChain(const stElemCompInfo* head);
