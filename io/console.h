// The Windows console's output code page: UTF-8 while the run shows braille,
// and the console's own again on every way out, since the console outlives
// the program. Elsewhere the bytes are UTF-8 already and these do nothing.
#pragma once

// Where the run shows braille, sets the console to UTF-8 output and has the
// normal ways out (return from main, exit) set it back.
void setUpConsole();

// Sets the console's own code page back, if setUpConsole changed it; for
// the ways out that pass by exit's handlers. Safe to call more than once.
void restoreConsole();
