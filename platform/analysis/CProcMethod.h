// `CProcMethod`: the spectrum-enhancement part of a processing method: the
// switch, the mode, and the parameters of each mode.
#pragma once

class CProcMethod {
public:
  enum eEnhanceMode {
    eRefine = 0,     // clean the spectrum (CRefine)
    eCombine = 1,    // average across the enclosing peak, background subtracted
    eThreshold = 2,  // drop peaks below a share of the largest
  };

  bool m_bSpectrumEnhancement = false;  // the switch
  int m_nEnhanceMode = eRefine;         // an eEnhanceMode

  // Refine.
  double m_dRefineNoiseThreshold = 6.0;  // see CRefine
  double m_dRefineWindowSize = 3.0;      // scans; used as a whole number

  // Combine, in scans around the scan of the peak's apex (each used as a
  // whole number, and only while its switch is on).
  double m_dAveragedWidth = 2.0;  // scans averaged: this width + 1, centred
  bool m_bAveragedWidth = true;
  double m_dLeftBackground = 2.0;  // background scans before: this width + 1
  bool m_bLeftBackground = true;
  double m_dRightBackground = 2.0;  // background scans after: this width + 1
  bool m_bRightBackground = true;
  double m_dLeftGap = 0.0;  // scans left out between the average and each background
  bool m_bLeftGap = false;
  double m_dRightGap = 0.0;
  bool m_bRightGap = false;

  // Threshold: percent of the largest intensity below which peaks are dropped.
  double m_dThreshold = 1.0;

  // The combine widths as used: truncated, 0 while the switch is off.
  int AveragedWidth() const { return Used(m_bAveragedWidth, m_dAveragedWidth); }
  int LeftBackground() const { return Used(m_bLeftBackground, m_dLeftBackground); }
  int RightBackground() const { return Used(m_bRightBackground, m_dRightBackground); }
  int LeftGap() const { return Used(m_bLeftGap, m_dLeftGap); }
  int RightGap() const { return Used(m_bRightGap, m_dRightGap); }

private:
  static int Used(bool on, double width) { return on && width > 0.0 && width < 1e6 ? static_cast<int>(width) : 0; }
};
