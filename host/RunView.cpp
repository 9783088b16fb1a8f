#include "host/RunView.h"

#include "host/RunFilter.h"

#include "lists/CrawDisplaySet.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CFile.h"
#include "platform/afx/CFileException.h"
#include "platform/afx/StoreDocument.h"

namespace {

std::string Message(CException* e) {
  const std::string text = e->GetErrorMessage().ToUtf8();
  e->Delete();
  return text;
}

// Every cell of the grid shows only the scans the filter passes.
void ApplyFilter(CrawDisplaySet& set, const CFilter& filter) {
  set.ChromatogramDisplay().SetFilter(filter, -1);
  set.RawSpectrumDisplay().SetFilter(&filter);
  set.MapDisplay().SetFilter(&filter);
  set.MassListDisplay().SetFilter(&filter);
}

// Every display of the set shows the run: the chromatogram its first
// stream, the scan-based displays a stream with scans.
void Attach(CrawDisplaySet& set, CRawfile& run) {
  CDataObj object(&run, CDataObj::GetDefaultDetectorType(&run));
  set.SetTheDataObjToPlot(object, 0, 0);
}

void AttachRun(Cgrid& grid, CRawfile& run) {
  Cgrid::Position at;
  for (CgridClient* client = grid.FirstClient(at); client != nullptr; client = grid.NextClient(at))
    if (auto* set = dynamic_cast<CrawDisplaySet*>(client)) Attach(*set, run);
}

}  // namespace

std::unique_ptr<CRawfile> OpenRun(const std::string& path, std::string& error) {
  auto run = std::make_unique<CRawfile>(Utf8ToWide(path).c_str(), 0);
  if (!run->IsError()) return run;
  error = "cannot open run " + path + ": " + run->GetErrorText().ToUtf8();
  return nullptr;
}

std::unique_ptr<Cgrid> DefaultRunGrid(CRawfile& run, const CFilter& filter) {
  auto grid = std::make_unique<Cgrid>(2, 2);
  const CrawDisplaySet::Report kinds[4] = {CrawDisplaySet::Chromatogram, CrawDisplaySet::RawSpectrum,
                                           CrawDisplaySet::Map, CrawDisplaySet::MassList};
  // The spectrum and mass list go to the best scan by its time, which a
  // layout keeps.
  const int best = BestScan(run, filter);
  const double apex = best > 0 ? ScanStream(run)->StartTime(best) : 0.0;
  for (int i = 0; i < 4; ++i) {
    auto* set = new CrawDisplaySet(kinds[i]);
    Attach(*set, run);
    if (!filter.AllScansPass()) ApplyFilter(*set, filter);
    if ((kinds[i] == CrawDisplaySet::RawSpectrum || kinds[i] == CrawDisplaySet::MassList) && best > 0)
      set->SetTimeRange(apex, apex);
    if (kinds[i] == CrawDisplaySet::Map) set->RangeFull();
    grid->SetClient(i / 2, i % 2, set);
  }
  return grid;
}

std::unique_ptr<Cgrid> LoadRunGrid(const std::string& path, CRawfile& run, std::string& error) {
  CFile file;
  CFileException opening;
  if (!file.Open(Utf8ToWide(path).c_str(), CFile::modeRead | CFile::typeBinary, &opening)) {
    error = "cannot open layout " + path + ": " + opening.GetErrorMessage().ToUtf8();
    return nullptr;
  }
  auto grid = std::make_unique<Cgrid>(1, 1);
  try {
    CArchive ar(&file, CArchive::load);
    grid->Serialize(ar);
    if (ar.GetBytesLeft() != 0) {
      error = "not a layout file: " + path;
      return nullptr;
    }
  } catch (CException* e) {
    error = "cannot read layout " + path + ": " + Message(e);
    return nullptr;
  }
  AttachRun(*grid, run);
  return grid;
}

bool SaveRunGrid(Cgrid& grid, const std::string& path, std::string& error) {
  // A layout is written whole or not at all: it goes into a file beside the
  // old one, which is renamed over it only when everything was written.
  CString reason;
  if (StoreDocument(Utf8ToWide(path).c_str(), [&grid](CArchive& ar) { grid.Serialize(ar); }, &reason)) return true;
  error = "cannot write layout " + path + ": " + reason.ToUtf8();
  return false;
}
