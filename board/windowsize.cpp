/*
 * Finds a terminal among the standard streams and reads its size, from the Windows console or by
 * ioctl. readWindow clears the result and hands it to the platform's findWindow, which settles on
 * the first stream that is a terminal and tries no other, even if that one's size cannot be read.
 */
#include "board/windowsize.h"

#ifdef _WIN32
#include "board/winapi.h"
#ifndef ENABLE_VIRTUAL_TERMINAL_PROCESSING
#define ENABLE_VIRTUAL_TERMINAL_PROCESSING 0x0004
#endif
#else
#include <sys/ioctl.h>
#include <unistd.h>

#include <initializer_list>
#endif

namespace {

#ifdef _WIN32

// The window of the console screen buffer that output is.
WindowFound consoleWindow(HANDLE output, WindowSize& window) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    DWORD mode = 0;
    if (GetConsoleScreenBufferInfo(output, &info) == 0 || GetConsoleMode(output, &mode) == 0) {
        return WindowFound::sizeUnknown;
    }
    // Both corners of srWindow lie inside the window, hence the + 1: Top 100 and Bottom 129 make
    // 30 lines.
    window.lines = info.srWindow.Bottom - info.srWindow.Top + 1;
    window.columns = info.srWindow.Right - info.srWindow.Left + 1;
    window.lastColumnWraps = (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) == 0;
    return window.lines > 0 && window.columns > 0 ? WindowFound::known : WindowFound::sizeUnknown;
}

WindowFound findWindow(WindowSize& window, bool anyStream) {
    const DWORD streams[] = {STD_OUTPUT_HANDLE, STD_ERROR_HANDLE, STD_INPUT_HANDLE};
    for (const DWORD stream : streams) {
        const HANDLE handle = GetStdHandle(stream);
        DWORD mode = 0;
        // A redirected handle may still be a character device, but only a
        // console has a console mode.
        if (handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
            if (stream != STD_INPUT_HANDLE) {
                return consoleWindow(handle, window);
            }
            // The console's input has no window: its screen buffer has.
            const HANDLE screen =
                CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
            if (screen == INVALID_HANDLE_VALUE) {
                return WindowFound::sizeUnknown;
            }
            // The handle was opened here, unlike those from GetStdHandle, so it is closed whether
            // or not the size could be read.
            const WindowFound found = consoleWindow(screen, window);
            CloseHandle(screen);
            return found;
        }
        if (!anyStream) {
            break;
        }
    }
    return WindowFound::noTerminal;
}

#else

WindowFound findWindow(WindowSize& window, bool anyStream) {
    // Standard output must stay first: without anyStream the loop ends after one stream.
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO, STDIN_FILENO}) {
        if (isatty(stream) != 0) {
            winsize size{};
            // The counts are checked before window is written, so an unknown size leaves it
            // cleared.
            if (ioctl(stream, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) {
                return WindowFound::sizeUnknown;
            }
            window.lines = size.ws_row;
            window.columns = size.ws_col;
            window.lastColumnWraps = false;
            return WindowFound::known;
        }
        if (!anyStream) {
            break;
        }
    }
    return WindowFound::noTerminal;
}

#endif

}  // namespace

WindowFound readWindow(WindowSize& window, bool anyStream) {
    // A size from an earlier call must not outlast a failed one, as findWindow can return without
    // writing to window.
    window = WindowSize{};
    return findWindow(window, anyStream);
}
