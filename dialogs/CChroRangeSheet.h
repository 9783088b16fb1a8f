// "Chromatogram Ranges": the modal sheet with which the user edits what the
// eight traces (plots) of a chromatogram display read from their raw files,
// the shared time range and the display's automatic processing.  It works on
// eight per-plot working copies loaded from the display when it is built;
// the Ranges page writes every change into the current plot's copy, and OK
// applies all copies to the display's traces and data objects.  Files are
// looked up in the host's manager; a file the user browses to is opened in
// the sheet's own manager, which closes it with the sheet.
#pragma once

#include "data/CRawFileManager.h"
#include "dialogs/CChroProcessPage.h"
#include "dialogs/CChroRangesPage.h"
#include "dialogs/CChroTraceInfo.h"
#include "platform/controls/CTR_PropSheet.h"
#include "platform/rawfile/VX_RngStruct.h"

class CRawfile;
class CchroData;
class CchroDisplay;

class CChroRangeSheet : public CTR_PropSheet {
  DECLARE_DYNAMIC(CChroRangeSheet)

public:
  static constexpr int kPlots = 8;

  // The display's OptionsRanges builds it as (4747, the display, the host's
  // manager, its mode, 1, no parent, page 0) and runs DoModal.  The display
  // and the host's manager (which may be null) are not owned.
  CChroRangeSheet(UINT nIDCaption, CchroDisplay* display, CRawFileManager* files, int plot, int limitsFromFile,
                  CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
  ~CChroRangeSheet() override;

  BOOL OnInitDialog() override;

  // Copies the display's plots and settings into the sheet.
  void LoadFromDisplay();
  // Finds the file (host's manager, else opened in the sheet's own) and
  // takes its filter texts and limits into the plot; false when it cannot
  // be opened.  A plot above 7 changes nothing.
  bool LoadPlotFile(const CString& path, int plot);
  // Whether the copy differs from the trace in anything that invalidates
  // its detected peaks.
  bool PlotChanged(CChroTraceInfo& block, CchroData& trace);
  // Writes the copies into the display (the Ranges page's OK).
  void ApplyToDisplay();
  // Writes the Automatic processing page into the display and its traces.
  void StoreProcessPage();

  // The file of a path: the host's open one, else opened in the sheet's
  // own manager; null when there is none.
  CRawfile* FindPlotFile(const CString& path);
  // The operator a plot's trace takes: none when its own detector has a
  // single channel, else the block's.
  int AppliedOperator(const CChroTraceInfo& block);
  // The filter mass precision of a file's mass-spectrometer stream, else
  // `fallback`.
  static int FilterMassPrecision(CRawfile* file, int fallback);

  CchroDisplay* m_pDisplay = nullptr;   // not owned
  CRawFileManager* m_pFiles = nullptr;  // the host's; not owned, may be null
  CRawFileManager m_OwnFiles;           // files browsed to here
  int m_bLimitsFromFile = 1;
  int m_nCurrentPlot = 0;               // 0 to 7
  CChroRangesPage m_RangesPage;
  CChroProcessPage m_ProcessPage;
  CChroTraceInfo m_Plots[kPlots];       // in trace order
  // Outer pair: the time limits (minutes); list: the shown time range, its
  // open ends following the files.
  VX_RngStruct<double> m_TimeRange;
  int m_nRetentionTimeDecimals = 2;

private:
  void LoadPlot(int i);
  void LoadProcessPage();
  // Whether the plot's row is ticked on the Ranges page.
  bool Ticked(int i) const;
};
