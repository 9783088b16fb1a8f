// TraceType: what a cursor region shows, for the cursors that treat ion maps
// apart (their points are pairs of masses).
#pragma once

enum TraceType {
  TRACE_ORDINARY = 0,  // an ordinary trace or region
  TRACE_IONMAP = 1,    // a region of an ion map
};
