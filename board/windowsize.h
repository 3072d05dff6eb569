// The size of the window the program is shown in, as its terminal gives it.
//
// POSIX systems give it by TIOCGWINSZ, where 0 means unknown; Windows gives
// the visible part of the console (srWindow), not its buffer, which may be
// thousands of lines long. LINES and COLUMNS are not read: a shell sets them
// for itself, and seldom exports them.
#pragma once

struct WindowSize {
    int lines = 0;
    int columns = 0;
    // A line as wide as the window wraps, and its line end adds an empty
    // line: so does a Windows console without virtual-terminal processing.
    bool lastColumnWraps = false;
};

enum class WindowFound { known, noTerminal, sizeUnknown };

// Reads the window of the terminal that standard output is, or with anyStream
// also of standard error or standard input, the first of them that is one.
WindowFound readWindow(WindowSize& window, bool anyStream);
