# Turns the string table (resources/strings.txt) into a C++ source holding its
# text; the library parses it once, at the first string look-up.
file(READ ${IN} content)
file(WRITE ${OUT} "// Generated from resources/strings.txt; do not edit.\n"
     "extern const char kstrlStringTableText[];\n"
     "const char kstrlStringTableText[] = R\"KSTRL_TABLE(${content})KSTRL_TABLE\";\n")
