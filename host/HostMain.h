// What `kstrl-host` does with its command line: the command named by the
// first word, or its usage (exit 2) without one. A file-size limit makes a
// write fail (exit 1 with its cause) instead of ending the program.
#pragma once

int HostMain(int argc, char** argv);
