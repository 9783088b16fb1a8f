// CrawDisplaySet forwarding: the display-interface operations of the list
// in CrawDisplaySetSlots.h go unchanged to the current display; with no
// display current they answer what the interface answers by default.
#include <type_traits>

#include "lists/CrawDisplaySet.h"

namespace {

template <class Result>
Result Unanswered() {
  if constexpr (std::is_same_v<Result, CursorInputType>)
    return CURSOR_NONE;
  else if constexpr (!std::is_void_v<Result>)
    return Result{};
}

}  // namespace

#define KSTRL_DEFINE_FORWARDER(result, name, parameters, arguments)             \
  result CrawDisplaySet::name parameters {                                      \
    if (m_pCurrentDisplay == nullptr) return Unanswered<result>();              \
    return m_pCurrentDisplay->name arguments;                                   \
  }
KSTRL_DISPLAY_SET_FORWARDED(KSTRL_DEFINE_FORWARDER)
#undef KSTRL_DEFINE_FORWARDER

int CrawDisplaySet::OptionsRanges(int useFileLimits, CRawFileManager* manager, int mode) {
  if (m_pCurrentDisplay == nullptr) return 0;
  m_pCurrentDisplay->SetProcessingFiltersFlag(GetProcessingFiltersFlag());
  m_pCurrentDisplay->SetProcessingFilters(GetProcessingFilters());
  return m_pCurrentDisplay->OptionsRanges(useFileLimits, manager, mode);
}
