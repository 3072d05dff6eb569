// Ctrl-C: it cancels the step that a main-menu choice started, or ends the program.
//
// While a step is under way (Play, Display's pause, a new board, Animate), a
// Ctrl-C only records that it came; the step sees it, stops where it stands
// and the main menu comes back. At the main menu, and during the first
// set-up, there is nothing to go back to: Ctrl-C ends the program by the
// signal itself, so that a calling shell sees an interrupted program. The
// Ctrl-Cs that are plainly the same key pressed twice or held down (grace.h)
// belong to the one that stopped the step and do nothing more. Where work
// waits for the end (ending.h), a Ctrl-C that ends the program does it first.
//
// On POSIX systems a Ctrl-C breaks off a wait for input by the signal
// itself: SIGINT is let in only while pselect() waits, so one that comes
// just before the wait ends it too. The wait needs no descriptor of its
// own, and so a Ctrl-C cancels the step even where the program may open no
// more files (ulimit -n) or was started with standard error closed.
#pragma once

// Takes Ctrl-C from now on: on POSIX systems SIGINT, unless it was ignored
// when the program started; on Windows the console's Ctrl-C event.
void catchInterrupts();

// A main-menu choice starts its step: Ctrl-C now cancels it.
void beginStep();

// True once a Ctrl-C has cancelled the step under way.
bool stepCancelled();

// The step is over and the main menu comes next: Ctrl-C ends the program
// again. True if a Ctrl-C cancelled the step.
bool endStep();

#ifndef _WIN32
// Waits until the descriptor has something to read, its end or an error,
// unless a Ctrl-C cancels the step first: false if one has.
bool waitForInput(int descriptor);
#endif

// Ends the program as a Ctrl-C at the main menu ends it, by the signal itself.
[[noreturn]] void endByInterrupt();

// How many Ctrl-Cs have come so far, taken or not.
unsigned interruptsSoFar();
