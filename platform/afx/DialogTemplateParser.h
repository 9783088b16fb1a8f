// Reads dialog templates from their text form (resources/dialogs/*.dlg) and
// the symbolic ids from the id header (resources/DialogIds.h).
//
// Template text, one item a line; blanks separate tokens, "#" starts a
// comment, strings are in double quotes with the escapes \" \\ \n \t:
//
//   dialog <id> "<caption>" <width> <height>     a dialog
//   page   <id> "<caption>" <width> <height>     a property page (caption = tab title)
//     <kind> <id> "<caption>" <x> <y> <width> <height> [flags...] [items "a" "b" ...]
//   end
//
// Controls are listed in tab order.  An id is a number or a name from the id
// header; IDOK, IDCANCEL, IDHELP (9) and IDC_STATIC (-1) are always known.
// Kinds: push defpush check check3 radio groupbox text rtext ctext edit combo
// list spin scroll custom:<window class>.  Flags: group notab hidden disabled
// sort lower upper dropdown droplist simple vscroll hscroll multiline readonly
// wantreturn autohscroll autovscroll number password right center report
// singlesel showselalways nosortheader checkboxes autobuddy setbuddyint wrap
// vert horz.  A combo box names exactly one of dropdown, droplist, simple;
// "items" (combo boxes only) ends the line with the initial strings.
// A line "@file <name>" names the file that the following lines come from.
//
// Id header lines: `inline constexpr UINT NAME = 4151;` or `#define NAME 4151`.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/afx/DialogTemplate.h"

struct DialogTemplateParseResult {
  std::vector<DialogTemplate> templates;
  std::vector<std::string> errors;  // "file:line: message", empty when all is well
};

// The names and values of an id header; errors name the offending lines.
std::map<std::string, int> ParseDialogIdHeader(std::string_view text, std::vector<std::string>& errors);

// Parses template text against the given symbolic ids.
DialogTemplateParseResult ParseDialogTemplates(std::string_view text, const std::map<std::string, int>& ids);
