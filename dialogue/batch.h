// A run without the menus (--generations N): the board of a file played N
// generations on and written out, with no banner, no menu and no board
// shown. Standard output holds the written pattern alone, if anything; all
// else goes to standard error.
#pragma once

// Runs the board of boardFile ("-" for standard input) as --generations asks, and returns the
// status to exit with. A Ctrl-C ends the program by the signal, nothing written.
int runWithoutMenus(const char* boardFile);
