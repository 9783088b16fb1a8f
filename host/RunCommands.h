// The commands of `kstrl-host` that work on a run of the user's own:
//   render RUN.rawdb OUT.(png|pdf|svg) [--layout FILE | --filter TEXT] [--size WxH] [--page PAPER]
//   layout RUN.rawdb FILE [--filter TEXT]
//   filters RUN.rawdb
// Each returns the exit status (HostExit.h), with one line on stderr when
// it is not 0.
#pragma once

int RenderCommand(int argc, char** argv);
int LayoutCommand(int argc, char** argv);
int FiltersCommand(int argc, char** argv);
