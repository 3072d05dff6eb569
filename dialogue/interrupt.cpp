#include "dialogue/interrupt.h"

#include <atomic>
#include <csignal>

#include "dialogue/console.h"
#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#endif

namespace {

// The handler runs on a thread of its own on Windows, and between any two
// instructions on POSIX systems: everything it shares is a lock-free atomic.
std::atomic<bool> underway{false};
std::atomic<bool> cancelled{false};
std::atomic<unsigned> interrupts{0};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<unsigned>::is_always_lock_free,
              "a signal handler may only touch lock-free atomics");

// When the last Ctrl-C that was taken came, in milliseconds of a steady
// clock. Only the handler uses these (atomic for Windows, where two events
// may come on two threads).
std::atomic<long long> lastTaken{0};
std::atomic<bool> anyTaken{false};

constexpr long long graceMilliseconds = 500;

enum class Verdict { absorbed, cancels, ends };

// What a Ctrl-C that comes at now does.
Verdict judge(long long now) {
    ++interrupts;
    if (anyTaken && now - lastTaken < graceMilliseconds) {
        // Part of the press that was taken: a held key keeps it going.
        lastTaken = now;
        return Verdict::absorbed;
    }
    if (!underway) {
        return Verdict::ends;
    }
    lastTaken = now;
    anyTaken = true;
    cancelled = true;
    return Verdict::cancels;
}

#ifdef _WIN32

BOOL WINAPI onConsoleEvent(DWORD event) {
    if (event != CTRL_C_EVENT) {
        return FALSE;
    }
    // FALSE hands the event on to the default handler, which ends the
    // program as an interrupted one, and passes by exit's handlers.
    if (judge(static_cast<long long>(GetTickCount64())) != Verdict::ends) {
        return TRUE;
    }
    restoreConsole();
    return FALSE;
}

#else

// The ends of a pipe that the handler writes a byte into when it cancels a
// step; a wait for input watches the other end.
int wakeRead = -1;
int wakeWrite = -1;

long long steadyMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void onInterrupt(int /*signal*/) {
    const int savedErrno = errno;
    switch (judge(steadyMilliseconds())) {
        case Verdict::cancels: {
            // A full pipe already wakes the wait: a failed write loses nothing.
            const ssize_t written = write(wakeWrite, "!", 1);
            static_cast<void>(written);
            break;
        }
        case Verdict::ends:
            // SIGINT is blocked while its handler runs: the raised one comes
            // as soon as the handler returns, and ends the program.
            static_cast<void>(std::signal(SIGINT, SIG_DFL));
            static_cast<void>(std::raise(SIGINT));
            break;
        case Verdict::absorbed:
            break;
    }
    errno = savedErrno;
}

bool makeWakePipe() {
    int ends[2];
    if (pipe(ends) != 0) {
        return false;
    }
    for (int& end : ends) {
        // With standard input, output or error closed, the pipe would take
        // its number, and be read as standard input: it moves above them,
        // and they stay closed.
        if (end <= STDERR_FILENO) {
            const int moved = fcntl(end, F_DUPFD, STDERR_FILENO + 1);
            close(end);
            end = moved;
        }
        fcntl(end, F_SETFL, fcntl(end, F_GETFL) | O_NONBLOCK);
        fcntl(end, F_SETFD, FD_CLOEXEC);
    }
    if (ends[0] < 0 || ends[1] < 0) {
        return false;
    }
    wakeRead = ends[0];
    wakeWrite = ends[1];
    return true;
}

#endif

}  // namespace

void catchInterrupts() {
#ifdef _WIN32
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
#else
    struct sigaction action {};
    // A program started with SIGINT ignored (in the background of a shell
    // without job control) keeps it ignored, as every tool does.
    if (sigaction(SIGINT, nullptr, &action) != 0 || action.sa_handler == SIG_IGN ||
        !makeWakePipe()) {
        return;
    }
    action = {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    // Writes interrupted by Ctrl-C are resumed by the system; reads wait in
    // select(), which the wake pipe ends.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
#endif
}

void beginStep() { underway = true; }

bool stepCancelled() { return cancelled; }

bool endStep() {
    underway = false;
    const bool wasCancelled = cancelled.exchange(false);
#ifndef _WIN32
    char drained[64];
    while (wakeRead >= 0 && read(wakeRead, drained, sizeof drained) > 0) {
    }
#endif
    return wasCancelled;
}

int cancelWaker() {
#ifdef _WIN32
    return -1;
#else
    return wakeRead;
#endif
}

unsigned interruptsSoFar() { return interrupts; }
