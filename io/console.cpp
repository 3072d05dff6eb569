#include "io/console.h"

#ifdef _WIN32
#include <atomic>
#include <cstdlib>

#include "board/cellmode.h"
#include "board/winapi.h"

namespace {

// The code page the console had, or 0 while there is none to set back. The
// Ctrl-C handler runs on a thread of its own and may set it back too.
std::atomic<unsigned> ownCodePage{0};

}  // namespace

void setUpConsole() {
    const UINT own = GetConsoleOutputCP();
    if (cellMode() != CellMode::braille || own == 0 || own == CP_UTF8 ||
        SetConsoleOutputCP(CP_UTF8) == 0) {
        return;
    }
    ownCodePage = own;
    std::atexit(restoreConsole);
}

void restoreConsole() {
    const unsigned own = ownCodePage.exchange(0);
    if (own != 0) {
        SetConsoleOutputCP(own);
    }
}

#else

void setUpConsole() {}

void restoreConsole() {}

#endif
