// The commands of `kstrl-host` that work on a run of the user's own:
//   render RUN.rawdb OUT.(png|pdf|svg) [--layout FILE] [--size WxH] [--page PAPER]
//   layout RUN.rawdb FILE
// Each returns the exit status: 0, or 1 after one line on stderr.
#pragma once

int RenderCommand(int argc, char** argv);
int LayoutCommand(int argc, char** argv);
