#include "dialogue/instream.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <streambuf>
#include <string>
#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <termios.h>
#include <unistd.h>
#endif

#include "dialogue/interrupt.h"

namespace {

[[noreturn]] void readFailed(int error) {
    // The prompt's line is ended, as at the end of input.
    std::cout << std::endl;
    std::cerr << "life: cannot read standard input: " << std::strerror(error) << std::endl;
    std::exit(1);
}

#ifdef _WIN32

bool atTerminal() { return _isatty(0) != 0; }

// Reads what standard input has: 0 at its end or when a Ctrl-C cancels the step.
long readSome(char* into, unsigned size) {
    for (;;) {
        if (stepCancelled()) {
            return 0;
        }
        const unsigned before = interruptsSoFar();
        const int got = _read(0, into, size);
        if (got > 0) {
            return got;
        }
        if (got < 0) {
            readFailed(errno);
        }
        // A console read that Ctrl-C broke off gives nothing, as the end of
        // input does; the handler runs on a thread of its own and may come
        // a moment later.
        for (int waited = 0; waited < 20 && atTerminal() && interruptsSoFar() == before; ++waited) {
            Sleep(10);
        }
        if (interruptsSoFar() == before) {
            return 0;
        }
    }
}

void flushTerminal() { FlushConsoleInputBuffer(GetStdHandle(STD_INPUT_HANDLE)); }

#else

bool atTerminal() { return isatty(0) != 0; }

// At a terminal the end of input is Ctrl-D, or the terminal gone: Linux
// gives a hung-up terminal's reader the end of input too, but the terminal
// no longer answers (EIO). That is a failure, not the user's end.
void failIfHungUp() {
    termios settings{};
    if (tcgetattr(STDIN_FILENO, &settings) != 0 && errno == EIO) {
        readFailed(EIO);
    }
}

long readSome(char* into, unsigned size) {
    for (;;) {
        // Waiting in pselect(), never in read(): a Ctrl-C that cancels the
        // step ends the wait, whenever it comes, and a non-blocking
        // standard input is waited on like any other.
        if (!waitForInput(STDIN_FILENO)) {
            return 0;
        }
        const ssize_t got = read(STDIN_FILENO, into, size);
        if (got == 0) {
            failIfHungUp();
        }
        if (got >= 0) {
            return static_cast<long>(got);
        }
        if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) {
            readFailed(errno);
        }
    }
}

void flushTerminal() { tcflush(0, TCIFLUSH); }

#endif

class WatchedInput : public std::streambuf {
 public:
    // Puts text in front of what was read and not yet used.
    void giveBack(const std::string& text) {
        std::string held = text;
        held.append(gptr(), egptr());
        held_.swap(held);
        setg(held_.data(), held_.data(), held_.data() + held_.size());
    }

    // Forgets what was read and not yet used, given back or not.
    void drop() { setg(buffer_, buffer_, buffer_); }

 protected:
    int_type underflow() override {
        if (gptr() == egptr()) {
            const long got = readSome(buffer_, sizeof buffer_);
            if (got <= 0) {
                return traits_type::eof();
            }
            setg(buffer_, buffer_, buffer_ + got);
        }
        return traits_type::to_int_type(*gptr());
    }

 private:
    char buffer_[4096] = {};
    std::string held_;  // given back, and what followed it: read before buffer_ is read into again
};

WatchedInput* watched = nullptr;

}  // namespace

void watchInput() {
    // Never destroyed, as std::cin itself is not.
    static auto* const input = new WatchedInput;
    watched = input;
    std::cin.rdbuf(input);
}

void giveBack(const std::string& text) {
    std::streambuf* const in = std::cin.rdbuf();
    if (in == watched) {
        watched->giveBack(text);
    } else {
        // Any other buffer (a test's string) takes back the bytes it gave.
        for (auto back = text.rbegin(); back != text.rend(); ++back) {
            in->sputbackc(*back);
        }
    }
    std::cin.clear();
}

void dropTypedAhead() {
    std::cin.clear();
    if (watched != nullptr && atTerminal()) {
        watched->drop();
        flushTerminal();
    }
}
