/*
 * Classifies packet types by their low 16 bits alone; other kinds yield 0 from both functions.
 */
#include "platform/rawfile/ScanKinds.h"

#include "platform/rawfile/RawTypes.h"

int IsProfileScan(int packetType) {
  const int kind = packetType & 0xFFFF;
  return kind == PACKET_PROFILE || kind == PACKET_FT_PROFILE;
}

int IsCentroidScan(int packetType) { return (packetType & 0xFFFF) == PACKET_CENTROID; }
