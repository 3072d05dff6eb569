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

// Room for a whole board of the default size many times over, and for a
// good part of the largest: what is written leaves in as few write(2) calls
// as the flushes allow, and at a terminal a frame is drawn whole.
constexpr std::size_t outputBufferBytes = 65536;

// Holds what is written until a flush, then hands it to descriptor 1 with
// write(2) itself: the way through std::cout's own buffer and the C
// library's stdout cost as much again as the write. The buffer is the
// stream's put area, which takes single characters with no call here. It
// is written out when it is full and at a flush, never at a line end: the
// program flushes where a reader must see what it wrote (a board with its
// statistics line, a prompt before the wait). Nothing is held past a
// flush, and every way out flushes std::cout, so no byte is left behind.
class WatchedOutput : public std::streambuf {
 public:
    WatchedOutput() { setp(buffer_, buffer_ + outputBufferBytes); }

    // The last character written.
    [[nodiscard]] char last() const { return pptr() > pbase() ? pptr()[-1] : lastWritten_; }

 protected:
    int_type overflow(int_type ch) override {
        if (traits_type::eq_int_type(ch, traits_type::eof())) {
            return traits_type::not_eof(ch);
        }
        drain();
        *pptr() = traits_type::to_char_type(ch);
        pbump(1);
        return ch;
    }

    // The buffer is filled to its end before it is written out, so that
    // every write(2) of a flush but its last takes a whole buffer.
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        for (std::streamsize left = count; left > 0;) {
            if (pptr() == epptr()) {
                drain();
            }
            const std::streamsize room = epptr() - pptr();
            const std::streamsize taken = left < room ? left : room;
            std::memcpy(pptr(), text, static_cast<std::size_t>(taken));
            pbump(static_cast<int>(taken));
            text += taken;
            left -= taken;
        }
        return count < 0 ? 0 : count;
    }

    int sync() override {
        drain();
        return 0;
    }

 private:
    // Writes out what the buffer holds, and empties it.
    void drain() {
        const auto size = static_cast<std::size_t>(pptr() - pbase());
        if (size == 0) {
            return;
        }
        lastWritten_ = buffer_[size - 1];
        setp(buffer_, buffer_ + outputBufferBytes);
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

    // Left as it comes, not cleared: a run that writes little never touches
    // the pages it does not fill.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init)
    char buffer_[outputBufferBytes];
    char lastWritten_ = '\n';  // drained: nothing yet counts as a line that is ended
};

WatchedOutput* newWatchedOutput() { return new WatchedOutput; }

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
