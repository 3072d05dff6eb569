#include "io/stdinbuffer.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <streambuf>
#include <string>
#ifdef _WIN32
#include <io.h>
#else
#include <termios.h>
#include <unistd.h>
#endif

#include "board/winapi.h"
#include "io/interrupt.h"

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

// Standard input as a source of bytes.
long readStandardInput(void* /*source*/, char* into, std::size_t size) {
    return readSome(into, static_cast<unsigned>(size));
}

// Where std::cin's bytes come from.
ReadBytes inputRead = readStandardInput;
void* inputSource = nullptr;

// What the input has, once what standard output holds is written out: a
// prompt is shown before the program waits for its answer, as std::cin's
// tie to std::cout would show it before every read, including the reads of
// answers already at hand.
long fetch(char* into, unsigned size) {
    std::cout.flush();
    return inputRead(inputSource, into, size);
}

class WatchedInput : public std::streambuf {
 public:
    // At least want bytes of what is still to be read, made one piece at
    // the front of the buffer where more must be read in.
    std::size_t peekAhead(const char*& first, std::size_t want) {
        for (;;) {
            const auto have = static_cast<std::size_t>(egptr() - gptr());
            first = gptr();
            // Never read past a line end: at a terminal that would wait for
            // the next line.
            if (have >= want || ended_ || std::memchr(gptr(), '\n', have) != nullptr) {
                return have;
            }
            std::memmove(buffer_, gptr(), have);
            const long got = fetch(buffer_ + have, static_cast<unsigned>(sizeof buffer_ - have));
            setg(buffer_, buffer_, buffer_ + have + (got > 0 ? got : 0));
            if (got <= 0) {
                // The end met here is the reader's to meet once it gets
                // there, without the system being asked again; a cancel is
                // not kept, as the reader meets it on its own.
                ended_ = !stepCancelled();
                first = gptr();
                return have;
            }
        }
    }

    // Forgets what was read and not yet used.
    void drop() {
        setg(buffer_, buffer_, buffer_);
        ended_ = false;
    }

 protected:
    int_type underflow() override {
        if (gptr() == egptr()) {
            if (ended_) {
                ended_ = false;
                return traits_type::eof();
            }
            const long got = fetch(buffer_, readBlock);
            if (got <= 0) {
                return traits_type::eof();
            }
            setg(buffer_, buffer_, buffer_ + got);
        }
        return traits_type::to_int_type(*gptr());
    }

 private:
    static constexpr unsigned readBlock = 4096;
    // Left as it comes, not cleared: the pages a look-ahead never reaches
    // are never touched.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init)
    char buffer_[readBlock + longestLookAhead];
    bool ended_ = false;  // a look-ahead met the end of the input
};

WatchedInput* watched = nullptr;

}  // namespace

void watchInput() { watchInput(readStandardInput, nullptr); }

void watchInput(ReadBytes read, void* source) {
    // Never destroyed, as std::cin itself is not.
    static auto* const input = new WatchedInput;
    watched = input;
    watched->drop();
    inputRead = read;
    inputSource = source;
    std::cin.rdbuf(input);
    std::cin.tie(nullptr);
    std::cin.clear();
}

std::size_t peekAhead(const char*& first, std::size_t want) {
    return watched->peekAhead(first, want < longestLookAhead ? want : longestLookAhead);
}

void dropTypedAhead() {
    std::cin.clear();
    if (watched != nullptr && atTerminal()) {
        watched->drop();
        flushTerminal();
    }
}
