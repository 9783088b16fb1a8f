#include "host/DemoPages.h"

const std::vector<DemoPage>& DemoPages() {
  static const std::vector<DemoPage> pages = {
      {"testcard", 800, 600, DrawTestCard},
      {"drawables", 800, 600, DrawDrawablesPage},
      {"traces", 1000, 700, DrawTracesPage},
  };
  return pages;
}
