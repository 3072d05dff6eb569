// Playing a number of generations one at a time, and animating them.
#pragma once

#include "board/grid.h"
#include "board/lifelike.h"

// Turn counts from this one up ask the user to confirm.
constexpr int confirmThreshold = 50;
// The number of generations that Animate shows.
constexpr int animationTurns = 100;
// The busy countdown between two animation frames. A build may set a shorter
// one (fuzzing, tests under an emulator); by default it is the full count.
#ifdef LIFE_ANIMATION_DELAY
constexpr double animationDelay = LIFE_ANIMATION_DELAY;
#else
constexpr double animationDelay = 50000000;
#endif

// Counts the animation delay down in full, as Animate does after every frame, unless a Ctrl-C
// cancels the step.
void delayFrame();

// Asks for a positive turn count, confirming large ones, and returns it; 0 if a Ctrl-C cancelled.
int getNumTurns();

// Shows the board, its statistics and the pause prompt, then advances it under rule, numTurns
// times, or until a Ctrl-C cancels the step; returns the generations it advanced.
int playGame(BoardRow* board, int numRows, int numCols, const Rule& rule, int numTurns);

// Shows and advances the board under rule numTurns times, with a busy delay between frames, or
// until a Ctrl-C cancels the step; returns the generations it advanced.
int animateGame(BoardRow* board, int numRows, int numCols, const Rule& rule, int numTurns);
