#include "board/terminal.h"

#include <iostream>

#include "board/limits.h"

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace {

// The width of the terminal standard output shows, or 0 where it is none.
int terminalWidth() {
#ifdef _WIN32
    // Only a console answers this: a redirected handle may still look like
    // a character device, but it has no screen buffer.
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info) == 0) {
        return 0;
    }
    return info.dwSize.X;
#else
    winsize window{};
    if (isatty(STDOUT_FILENO) == 0 || ioctl(STDOUT_FILENO, TIOCGWINSZ, &window) != 0) {
        return 0;
    }
    return window.ws_col;
#endif
}

}  // namespace

void warnIfNarrower(int width) {
    static bool warned = false;
    if (warned || !runSizeSet()) {
        return;
    }
    const int columns = terminalWidth();
    if (columns > 0 && columns < width) {
        warned = true;
        std::cerr << "life: this board is " << width << " characters wide and the terminal "
                  << columns << "; its lines will wrap (a smaller --size fits the window)"
                  << std::endl;
    }
}
