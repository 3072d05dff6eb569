// The work a run leaves for its end: whatever way the game ends (Stop, the
// end of input, a Ctrl-C at the main menu), it is done once, first.
#pragma once

// Gives the work to do before the program ends; it returns false if it failed, and then the
// program ends with status 1.
void setEnding(bool (*work)());

// Whether any work waits for the end.
bool endingSet();

// Does the work, once in the run: false if it failed. True, doing nothing, where there is none
// or it has been done.
bool runEnding();
