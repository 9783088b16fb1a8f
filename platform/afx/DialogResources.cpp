#include "platform/afx/DialogResources.h"

#include <map>

#include "platform/afx/DialogTemplateParser.h"

extern const char kstrlDialogIdHeaderText[];
extern const char kstrlDialogTemplateText[];

namespace {

struct Store {
  std::map<std::string, int> ids;
  std::map<UINT, DialogTemplate> templates;
  std::vector<std::string> errors;  // of the compiled-in text
};

// Parsed once, at the first look-up.
Store& TheStore() {
  static Store store = [] {
    Store s;
    s.ids = ParseDialogIdHeader(kstrlDialogIdHeaderText, s.errors);
    DialogTemplateParseResult parsed = ParseDialogTemplates(kstrlDialogTemplateText, s.ids);
    s.errors.insert(s.errors.end(), parsed.errors.begin(), parsed.errors.end());
    for (auto& t : parsed.templates) s.templates.emplace(t.id, std::move(t));
    return s;
  }();
  return store;
}

}  // namespace

const DialogTemplate* AfxFindDialogTemplate(UINT id) {
  const auto& templates = TheStore().templates;
  const auto it = templates.find(id);
  return it == templates.end() ? nullptr : &it->second;
}

std::vector<UINT> AfxDialogTemplateIds() {
  std::vector<UINT> ids;
  for (const auto& entry : TheStore().templates) ids.push_back(entry.first);
  return ids;
}

const std::vector<std::string>& AfxDialogTemplateErrors() { return TheStore().errors; }

bool AfxAddDialogTemplates(std::string_view idHeaderText, std::string_view templateText,
                           std::vector<std::string>* errors) {
  Store& store = TheStore();
  std::vector<std::string> faults;
  std::map<std::string, int> ids = ParseDialogIdHeader(idHeaderText, faults);
  for (const auto& [name, value] : store.ids) {
    const auto [it, added] = ids.emplace(name, value);
    if (!added && it->second != value) faults.push_back("id " + name + " differs from the library's");
  }
  DialogTemplateParseResult parsed = ParseDialogTemplates(templateText, ids);
  faults.insert(faults.end(), parsed.errors.begin(), parsed.errors.end());
  for (const auto& t : parsed.templates)
    if (store.templates.count(t.id)) faults.push_back("template id " + std::to_string(t.id) + " is already taken");
  if (errors) errors->insert(errors->end(), faults.begin(), faults.end());
  if (!faults.empty()) return false;
  for (auto& t : parsed.templates) store.templates.emplace(t.id, std::move(t));
  return true;
}
