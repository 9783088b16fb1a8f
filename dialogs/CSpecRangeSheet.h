// "Spectrum Ranges": the modal sheet with which the user edits the up to
// eight spectra of a raw spectrum display (raw file, detector, time range,
// scan or processing filter, background ranges or a formula per plot; mass
// range, averaging, fixed scale and automatic processing for all).  It
// works on eight per-plot working copies loaded when it is built; the
// pages' OK handlers write them back into the display and its traces.
// Files are looked up in the host's manager; a file browsed to here opens
// in the sheet's own manager, which closes it with the sheet.
#pragma once

#include "data/CRawFileManager.h"
#include "dialogs/CSpecProcessPage.h"
#include "dialogs/CSpecRangesPage.h"
#include "dialogs/SpecPlotSettings.h"
#include "platform/controls/CTR_PropSheet.h"
#include "platform/rawfile/VX_RngStruct.h"

class CRawfile;
class CSpecData;
class CspecRawDisplay;

class CSpecRangeSheet : public CTR_PropSheet {
  DECLARE_DYNAMIC(CSpecRangeSheet)

public:
  static constexpr int kPlots = 8;
  // Message to the main window for each switched-on simulated plot with a
  // formula when applying: wParam the plot, lParam the formula text.
  static constexpr UINT kSimulatedPlotMessage = 0x40AD;

  // The raw display builds it as (4748, itself, the host's manager, its
  // first plot, its processing-filters flag, 1, no parent, page 0).  The
  // display and the host's manager (which may be null) are not owned.
  // limitsSource 0: mass limits from the "Mass Range" registry value when it
  // is valid; otherwise from the display's GetMassLimits.
  CSpecRangeSheet(UINT nIDCaption, CspecRawDisplay* display, CRawFileManager* files, int firstPlot,
                  int processingFilterMode, int limitsSource, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
  ~CSpecRangeSheet() override;

  BOOL OnInitDialog() override;

  void LoadFromDisplay();
  // The Ranges page's OK; useProcessingFilter: its filter choice is
  // "&Process".
  void ApplyToDisplay(int useProcessingFilter);
  // The process page's OK.
  void StoreProcessPage();
  // Finds the file (host's manager, else opened in the sheet's own), takes
  // its filter texts into the plot and its run times as the limits of the
  // plot's three time ranges; false when it cannot be opened.  A plot
  // above 7 changes nothing and answers true.
  bool LoadPlotFile(const wchar_t* path, int plot);
  // The file of a path: the host's open one, else opened in the sheet's
  // own manager; null when there is none.
  CRawfile* FindPlotFile(const CString& path);
  // Whether the file at `path` has a stream of the type (controller), opened
  // for the test as a temporary raw file.
  static bool FileHasStream(const CString& path, VirtualDeviceType type, int controller = 1);
  // The filter mass precision of the file's stream of the type, else
  // `fallback`.
  static int FilterMassPrecision(CRawfile* file, VirtualDeviceType type, int fallback);

  CspecRawDisplay* m_pDisplay = nullptr;  // not owned
  CRawFileManager* m_pFiles = nullptr;    // the host's; not owned, may be null
  CRawFileManager m_OwnFiles;             // files browsed to here
  int m_nLimitsSource = 1;
  int m_bProcessingFilterMode = 0;
  int m_nFirstPlot = 0;                   // -1: the display's highlighted plot
  CSpecRangesPage m_RangesPage;
  CSpecProcessPage m_ProcessPage;
  int m_nRetentionTimeDecimals = 2;
  SpecPlotSettings m_Plots[kPlots];       // in trace order
  // Outer pair: the mass limits; list: the shown mass range with its open ends.
  VX_RngStruct<double> m_MassRange;

private:
  void LoadPlot(int plot);
  void LoadProcessPage();
  // Switches off plots whose file lacks the detector of the last enabled plot.
  void KeepOneDetector();
  void ApplyPlot(int plot, int useProcessingFilter);
  // The file a plot is given on OK: opened in the host's manager, or without
  // one the trace's own when it is the plot's; null when neither.
  CRawfile* KeptPlotFile(const CString& path, const CSpecData& data);
  void ApplyMassRange();
};
