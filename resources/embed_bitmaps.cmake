# Turns the bitmaps (resources/bitmaps/ID.png) into a C++ source holding their
# bytes, so the library carries its own pictures wherever it is installed.
file(GLOB files ${DIR}/*.png)
list(SORT files)
set(arrays "")
set(entries "")
foreach(f IN LISTS files)
  get_filename_component(id ${f} NAME_WE)
  file(READ ${f} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND arrays "const unsigned char kBitmap${id}[] = {${bytes}};\n")
  string(APPEND entries "    {${id}u, kBitmap${id}, sizeof kBitmap${id}},\n")
endforeach()
file(WRITE ${OUT} "// Generated from resources/bitmaps; do not edit.\n"
     "#include \"platform/afx/BitmapResources.h\"\n\n"
     "namespace {\n${arrays}\n"
     "const BitmapResource kBitmaps[] = {\n${entries}};\n"
     "}  // namespace\n\n"
     "const BitmapResource* AfxFindBitmapResource(unsigned id) {\n"
     "  for (const BitmapResource& b : kBitmaps)\n"
     "    if (b.id == id) return &b;\n"
     "  return nullptr;\n"
     "}\n")
