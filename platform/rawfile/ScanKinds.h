// What a scan index's packet type says about the scan's peaks.
#pragma once

// Non-zero for profile points (ordinary or Fourier-transform profile).
int IsProfileScan(int packetType);
// Non-zero for centroided peaks.
int IsCentroidScan(int packetType);
