// kstrl-host: the command-line host of the library.
//   kstrl-host demo OUTDIR   renders the demo pages into OUTDIR as PNG, PDF and SVG
//   kstrl-host render RUN.rawdb OUT.(png|pdf|svg) [--layout FILE | --filter TEXT] [--size WxH] [--page PAPER]
//                            draws a grid of display sets bound to the run: the
//                            default two by two grid of the scans the filter
//                            passes, or the layout in FILE; PNG and SVG at
//                            WxH pixels (1600x1000), PDF on the paper named
//                            (A4 landscape; A3, A5, letter, legal,
//                            NAME-portrait)
//   kstrl-host layout RUN.rawdb FILE [--filter TEXT]
//                            writes the default grid as a layout file
//   kstrl-host filters RUN.rawdb
//                            lists the run's distinct scan filters, one a line
// Exit status: 0 done, 1 a run, layout, picture or value refused, 2 a usage
// error; a status other than 0 comes with one line on stderr.
#include "host/HostMain.h"

int main(int argc, char** argv) { return HostMain(argc, argv); }
