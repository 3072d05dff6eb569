#include "dialogue/output.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <streambuf>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>

#include <ctime>
#endif

#include "dialogue/console.h"

namespace {

// The last character handed to standard output; nothing yet counts as a
// line that is ended.
char lastWritten = '\n';

class WatchedOutput : public std::streambuf {
 public:
    explicit WatchedOutput(std::streambuf* target) : target_(target) {}

 protected:
    int_type overflow(int_type ch) override {
        if (!traits_type::eq_int_type(ch, traits_type::eof()) &&
            traits_type::eq_int_type(target_->sputc(traits_type::to_char_type(ch)),
                                     traits_type::eof())) {
            fail();
        }
        if (!traits_type::eq_int_type(ch, traits_type::eof())) {
            lastWritten = traits_type::to_char_type(ch);
        }
        return traits_type::not_eof(ch);
    }

    std::streamsize xsputn(const char* text, std::streamsize count) override {
        if (target_->sputn(text, count) != count) {
            fail();
        }
        if (count > 0) {
            lastWritten = text[count - 1];
        }
        return count;
    }

    int sync() override {
        // Standard output's own buffer writes through the C library's
        // stdout, and not every C++ library passes on a write that stdout
        // could not make (libc++ does not, for a terminal that has hung
        // up): stdout's error flag says so either way.
        if (target_->pubsync() != 0 || std::ferror(stdout) != 0) {
            fail();
        }
        return 0;
    }

 private:
    [[noreturn]] static void fail() {
        const int error = errno;
        // Standard error is tied to standard output, which must not be
        // flushed again on the way out.
        std::cerr.tie(nullptr);
        std::cerr << "life: cannot write to standard output: " << std::strerror(error) << std::endl;
        restoreConsole();
        std::_Exit(1);
    }

    std::streambuf* target_;
};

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
    static auto* const watched = new WatchedOutput(std::cout.rdbuf());
    std::cout.rdbuf(watched);
}

void endOpenLine() {
    if (atTheKeyboard()) {
        // The ^C may stand after the program's own line end, or its line
        // end above the ^C: the terminal cannot be asked which.
        letTheTerminalTakeTheCtrlC();
        std::cout << std::endl;
    } else if (lastWritten != '\n') {
        std::cout << std::endl;
    }
}
