#include "io/interrupt.h"

#include <atomic>
#include <csignal>
#include <cstdlib>

#include "board/winapi.h"
#include "io/console.h"
#include "io/ending.h"
#include "io/grace.h"
#ifndef _WIN32
#include <sys/select.h>

#include <cerrno>
#include <ctime>
#endif

namespace {

// The handler runs on a thread of its own on Windows, and between any two
// instructions on POSIX systems: everything it shares is a lock-free atomic.
std::atomic<bool> underway{false};
std::atomic<bool> cancelled{false};
std::atomic<unsigned> interrupts{0};
// A Ctrl-C that ends the program while work waits for the end (see
// ending.h): that work cannot be done in a signal handler, so it is only
// recorded, and the next look for input ends the program.
std::atomic<bool> endAsked{false};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<unsigned>::is_always_lock_free,
              "a signal handler may only touch lock-free atomics");

// The presses after the last stop, as grace.h counts them. Only the handler
// changes them but for beginStep, which closes the grace (atomic for
// Windows, where two events may come on two threads).
std::atomic<bool> graceOpen{false};
std::atomic<bool> graceRepeated{false};
std::atomic<long long> lastPress{0};

enum class Verdict { absorbed, cancels, ends };

// What a Ctrl-C that comes at now does.
Verdict judge(long long now) {
    ++interrupts;
    Grace grace;
    grace.open = graceOpen;
    grace.repeated = graceRepeated;
    grace.lastPress = lastPress;
    const bool belongs = belongsToStop(grace, now);
    Verdict verdict = Verdict::absorbed;
    if (!belongs && !underway) {
        verdict = Verdict::ends;
    } else if (!belongs) {
        openGrace(grace, now);
        cancelled = true;
        verdict = Verdict::cancels;
    }
    graceRepeated = grace.repeated;
    lastPress = grace.lastPress;
    graceOpen = grace.open;
    return verdict;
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
    // The handler runs on a thread of its own, and the main thread waits for input.
    runEnding();
    restoreConsole();
    return FALSE;
}

#else

long long steadyMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void onInterrupt(int /*signal*/) {
    const int savedErrno = errno;
    const Verdict verdict = judge(steadyMilliseconds());
    if (verdict == Verdict::ends && endingSet()) {
        endAsked = true;
    } else if (verdict == Verdict::ends) {
        // SIGINT is blocked while its handler runs: the raised one comes as
        // soon as it is let in again, and ends the program.
        static_cast<void>(std::signal(SIGINT, SIG_DFL));
        static_cast<void>(std::raise(SIGINT));
    }
    errno = savedErrno;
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
    if (sigaction(SIGINT, nullptr, &action) != 0 || action.sa_handler == SIG_IGN) {
        return;
    }
    action = {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    // Writes interrupted by Ctrl-C are resumed by the system; reads wait in
    // pselect(), which a signal always ends.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
#endif
}

void beginStep() {
    // The choice that began it was answered after the stop: a Ctrl-C now is
    // a new press, not the old key still held.
    graceOpen = false;
    underway = true;
}

bool stepCancelled() { return cancelled; }

bool endStep() {
    underway = false;
    return cancelled.exchange(false);
}

#ifndef _WIN32
bool waitForInput(int descriptor) {
    sigset_t interrupt;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    sigset_t before;
    // Held back from the look at the flag to the wait: a Ctrl-C between the
    // two is let in by pselect() itself, and ends the wait at once.
    sigprocmask(SIG_BLOCK, &interrupt, &before);
    while (!cancelled && !endAsked) {
        // (macOS's poll() does not take terminals; its select() does.)
        fd_set ready;
        FD_ZERO(&ready);
        FD_SET(descriptor, &ready);
        // Input, its end or an error ends the wait, and the read that
        // follows tells them apart.
        if (pselect(descriptor + 1, &ready, nullptr, nullptr, nullptr, &before) >= 0 ||
            errno != EINTR) {
            break;
        }
    }
    sigprocmask(SIG_SETMASK, &before, nullptr);
    if (endAsked) {
        runEnding();
        endByInterrupt();
    }
    return !cancelled;
}
#endif

void endByInterrupt() {
#ifdef _WIN32
    restoreConsole();
    // The status the console's own handler gives an interrupted program.
    ExitProcess(STATUS_CONTROL_C_EXIT);
#else
    static_cast<void>(std::signal(SIGINT, SIG_DFL));
    static_cast<void>(std::raise(SIGINT));
    // SIGINT blocked or ignored by the caller's caller: end as a shell would report it.
    std::_Exit(128 + SIGINT);
#endif
}

unsigned interruptsSoFar() { return interrupts; }
