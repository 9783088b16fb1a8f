// The dialog templates of the library: those compiled in from
// resources/dialogs/*.dlg with the ids of resources/DialogIds.h, and any a
// host or a test adds at run time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/afx/DialogTemplate.h"

// The template with this id, or null when there is none.
const DialogTemplate* AfxFindDialogTemplate(UINT id);

// The ids of every template, in order.
std::vector<UINT> AfxDialogTemplateIds();

// Faults found in the compiled-in templates (empty when they are sound).
const std::vector<std::string>& AfxDialogTemplateErrors();

// Adds templates from text, resolving names through the compiled-in id
// header and the given one.  Nothing is added when any fault is found (or
// when a template id is already taken); the faults go to `errors`.
bool AfxAddDialogTemplates(std::string_view idHeaderText, std::string_view templateText,
                           std::vector<std::string>* errors = nullptr);
