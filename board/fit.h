// A board against the window it is shown in: the room it takes, the largest
// board a window shows whole (--size fit), and the one warning of a run whose
// board the window cannot show whole.
//
// A board of the size --size set may be wider or taller than the window: its
// lines would wrap, or its top would scroll away. Before such a board is
// shown, a message on standard error says so, once in the run; the board is
// shown all the same, as output to a file or a pipe needs it whole.
#pragma once

#include "board/windowsize.h"

// The screen that takes the most lines is Animate's frame: the frame's top
// and bottom lines, the empty line after the board and three more, and the
// line the cursor then stands on. A board of R rows takes R + 7 lines, and
// with fewer its top scrolls away at every frame.
constexpr int linesBesideCells = 7;
// The frame's left and right columns.
constexpr int columnsBesideCells = 2;

// The lines of the window a board of numRows rows takes on its tallest
// screen, an Animate frame: its frame, the empty line and four more.
int boardLines(int numRows);

// The columns of the window a board of numCols columns takes with its frame.
int boardColumns(int numCols);

// The largest board the window shows whole, in the run's cell mode, each side
// at most largestSetSize; a side below leastSetSize means the window is too
// small.
void fitWindow(const WindowSize& window, int& rows, int& cols);

// True if standard output is a terminal whose window cannot show a board of
// numRows by numCols whole in the run's characters, but could in braille.
bool onlyBrailleShowsWhole(int numRows, int numCols);

// Before a board is shown: warns if --size set the run's size and standard
// output is a terminal too narrow or too short for it, unless it has warned
// already; the line offers braille where that would show the board whole,
// and --size fit where the window holds a board at all.
void warnIfLargerThanWindow(int numRows, int numCols);
