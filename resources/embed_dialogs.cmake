# Turns the dialog templates (resources/dialogs/*.dlg) and their id header
# (resources/DialogIds.h) into a C++ source holding both texts; the library
# parses them once, at the first template look-up.  Each file's text starts
# with an "@file" line so that faults name the file they come from.
file(GLOB dialog_files ${DIR}/*.dlg)
list(SORT dialog_files)
set(templates "")
foreach(f IN LISTS dialog_files)
  get_filename_component(name ${f} NAME)
  file(READ ${f} text)
  string(APPEND templates "@file ${name}\n${text}\n")
endforeach()
file(READ ${IDS} ids)
file(WRITE ${OUT} "// Generated from resources/dialogs/*.dlg and resources/DialogIds.h; do not edit.\n"
     "extern const char kstrlDialogIdHeaderText[];\n"
     "extern const char kstrlDialogTemplateText[];\n"
     "const char kstrlDialogIdHeaderText[] = R\"KSTRL_IDS(${ids})KSTRL_IDS\";\n"
     "const char kstrlDialogTemplateText[] = R\"KSTRL_DLG(${templates})KSTRL_DLG\";\n")
