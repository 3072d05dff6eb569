// The progress of a long run without the menus, on standard error when it
// is a terminal: a line redrawn in place, at most ten times a second, once
// the run has lasted a second, and cleared at the end. Nothing of it goes
// to a pipe or a file.
#pragma once

#include <chrono>
#include <string>

// A run's progress so far.
struct Progress {
    long long total;
    bool terminal;  // standard error is one
    std::chrono::steady_clock::time_point start;
    std::chrono::steady_clock::time_point drawn;  // when the line was last drawn
    std::size_t width;                            // of the line drawn, 0 for none
};

// Whether standard error is a terminal.
bool errorsAtTerminal();

// Starts the progress of a run of total generations, now.
void startProgress(Progress& progress, long long total);

// The seconds since the run started.
double secondsSoFar(const Progress& progress);

// Shows that done generations of the total are played, if it is time to.
void showProgress(Progress& progress, long long done);

// Clears the line, if one was drawn.
void clearProgress(Progress& progress);
