#include "engine/CnominalMap.h"

#include <algorithm>
#include <memory>

#include "engine/CspecTrace.h"

void CnominalMap::Draw(CDC* dc) {
  if (m_ppTraces == nullptr || m_nTraces <= 0) return;
  auto* first = dynamic_cast<Cspec*>(m_ppTraces[0]);
  if (first == nullptr) return;
  // Every spectrum lays out its own bands and fills the table up to its own
  // band count: the table holds the largest count.
  int bands = 0;
  for (int t = 0; t < m_nTraces; ++t) {
    auto* spectrum = dynamic_cast<Cspec*>(m_ppTraces[t]);
    if (spectrum == nullptr) continue;
    spectrum->AllocateBandTable(dc, false);
    bands = std::max(bands, spectrum->GetBandCount());
  }
  auto table = std::make_unique<double[]>(static_cast<size_t>(bands));
  RECT all = first->GetRect();
  Cspec* last = first;
  for (int t = 0; t < m_nTraces; ++t) {
    auto* spectrum = dynamic_cast<Cspec*>(m_ppTraces[t]);
    if (spectrum == nullptr) continue;
    spectrum->AllocateBandTable(dc, false);
    spectrum->FillBandTable(table.get());
    const RECT r = spectrum->GetRect();
    all.top = std::min(all.top, r.top);
    all.bottom = std::max(all.bottom, r.bottom);
    last = spectrum;
  }
  last->SetRect(all);
  last->DrawBand(dc, table.get());
}
