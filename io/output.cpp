#include "io/output.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <streambuf>
#ifdef _WIN32
#include <io.h>

#include <cstdio>
#else
#include <unistd.h>

#include <ctime>
#endif

#include "io/console.h"

namespace {

// Says why standard output took no more, and ends the program.
[[noreturn]] void fail() {
    const int error = errno;
    // Standard error is tied to standard output, which must not be
    // flushed again on the way out.
    std::cerr.tie(nullptr);
    std::cerr << "life: cannot write to standard output: " << std::strerror(error) << std::endl;
    restoreConsole();
    std::_Exit(1);
}

#ifdef _WIN32

// The console needs the C library's text mode, which turns each line end
// into CR LF: every piece goes on to std::cout's own buffer, and through it
// to the C library's stdout.
class WatchedOutput : public std::streambuf {
 public:
    explicit WatchedOutput(std::streambuf* target) : target_(target) {}

    // The last character written.
    [[nodiscard]] char last() const { return lastWritten_; }

 protected:
    int_type overflow(int_type ch) override {
        if (!traits_type::eq_int_type(ch, traits_type::eof()) &&
            traits_type::eq_int_type(target_->sputc(traits_type::to_char_type(ch)),
                                     traits_type::eof())) {
            fail();
        }
        if (!traits_type::eq_int_type(ch, traits_type::eof())) {
            lastWritten_ = traits_type::to_char_type(ch);
        }
        return traits_type::not_eof(ch);
    }

    std::streamsize xsputn(const char* text, std::streamsize count) override {
        if (target_->sputn(text, count) != count) {
            fail();
        }
        if (count > 0) {
            lastWritten_ = text[count - 1];
        }
        return count;
    }

    int sync() override {
        // Not every C++ library passes on a write that stdout could not
        // make: stdout's error flag says so either way.
        if (target_->pubsync() != 0 || std::ferror(stdout) != 0) {
            fail();
        }
        return 0;
    }

 private:
    std::streambuf* target_;
    char lastWritten_ = '\n';  // nothing yet counts as a line that is ended
};

WatchedOutput* newWatchedOutput() { return new WatchedOutput(std::cout.rdbuf()); }

#else

// Enough for the widest board line with its line end, in braille too, so
// that a line and its std::endl leave in one write(2).
constexpr std::size_t outputBufferBytes = 8192;

// Holds what is written until a flush, then hands it to descriptor 1 with
// write(2) itself: the way through std::cout's own buffer and the C
// library's stdout cost as much again as the write. Nothing is held past a
// flush, and every way out flushes std::cout, so no byte is left behind.
class WatchedOutput : public std::streambuf {
 public:
    // byLine: flush at every line end, as the C library does for a terminal,
    // so every character comes to overflow. Elsewhere the buffer is the
    // stream's put area, which the stream fills itself with no call here.
    explicit WatchedOutput(bool byLine) : byLine_(byLine) { empty(); }

    // The last character written.
    [[nodiscard]] char last() const { return pptr() > pbase() ? pptr()[-1] : lastWritten_; }

 protected:
    int_type overflow(int_type ch) override {
        if (traits_type::eq_int_type(ch, traits_type::eof())) {
            return traits_type::not_eof(ch);
        }
        if (held() == outputBufferBytes) {
            drain();
        }
        const char character = traits_type::to_char_type(ch);
        append(&character, 1);
        if (byLine_ && character == '\n') {
            drain();
        }
        return ch;
    }

    std::streamsize xsputn(const char* text, std::streamsize count) override {
        if (count <= 0) {
            return 0;
        }
        const auto size = static_cast<std::size_t>(count);
        if (!byLine_ && count <= epptr() - pptr()) {
            std::memcpy(pptr(), text, size);
            pbump(static_cast<int>(count));
            return count;
        }
        if (size > outputBufferBytes - held()) {
            drain();
        }
        if (size >= outputBufferBytes) {
            lastWritten_ = text[size - 1];
            writeAll(text, size);
        } else {
            append(text, size);
        }
        if (byLine_ && std::memchr(text, '\n', size) != nullptr) {
            drain();
        }
        return count;
    }

    int sync() override {
        drain();
        return 0;
    }

 private:
    [[nodiscard]] std::size_t held() const {
        return byLine_ ? held_ : static_cast<std::size_t>(pptr() - pbase());
    }

    // Adds text that the buffer has room for.
    void append(const char* text, std::size_t size) {
        std::memcpy(buffer_ + held(), text, size);
        if (byLine_) {
            held_ += size;
            lastWritten_ = text[size - 1];
        } else {
            pbump(static_cast<int>(size));
        }
    }

    void empty() {
        held_ = 0;
        if (!byLine_) {
            setp(buffer_, buffer_ + outputBufferBytes);
        }
    }

    void drain() {
        const std::size_t size = held();
        if (size > 0) {
            lastWritten_ = buffer_[size - 1];
        }
        empty();
        writeAll(buffer_, size);
    }

    // A write to a pipe may take part of the bytes, or be broken off by a
    // signal before it takes any: it goes on until all are taken.
    static void writeAll(const char* bytes, std::size_t size) {
        while (size > 0) {
            const ssize_t wrote = write(STDOUT_FILENO, bytes, size);
            if (wrote < 0) {
                if (errno == EINTR) {
                    continue;
                }
                fail();
            }
            bytes += wrote;
            size -= static_cast<std::size_t>(wrote);
        }
    }

    char buffer_[outputBufferBytes]{};
    std::size_t held_ = 0;     // by line, what the buffer holds
    char lastWritten_ = '\n';  // drained: nothing yet counts as a line that is ended
    bool byLine_;
};

WatchedOutput* newWatchedOutput() { return new WatchedOutput(isatty(STDOUT_FILENO) != 0); }

#endif

WatchedOutput* watched = nullptr;

// True where the program reads from and writes to terminals: there a Ctrl-C
// is typed, and shown as ^C among the program's output.
bool atTheKeyboard() {
#ifdef _WIN32
    return _isatty(0) != 0 && _isatty(1) != 0;
#else
    return isatty(STDIN_FILENO) != 0 && isatty(STDOUT_FILENO) != 0;
#endif
}

// A terminal that takes a Ctrl-C signals the program first, and only then
// throws away the output that has not reached the screen and shows ^C:
// output that comes at once may be thrown away, or land above the ^C (on
// Linux, more often on a loaded machine). A moment's wait lets the terminal
// finish first.
void letTheTerminalTakeTheCtrlC() {
#ifndef _WIN32
    constexpr long settleNanoseconds = 50'000'000;
    timespec settle{0, settleNanoseconds};
    nanosleep(&settle, nullptr);
#endif
}

}  // namespace

void watchOutput() {
    // Never destroyed: std::cout is flushed once more after every static
    // object is gone, and it must still find its buffer then.
    static auto* const output = newWatchedOutput();
    watched = output;
    std::cout.rdbuf(output);
}

void endOpenLine() {
    if (atTheKeyboard()) {
        // The ^C may stand after the program's own line end, or its line
        // end above the ^C: the terminal cannot be asked which.
        letTheTerminalTakeTheCtrlC();
        std::cout << std::endl;
    } else if (watched != nullptr && watched->last() != '\n') {
        std::cout << std::endl;
    }
}
