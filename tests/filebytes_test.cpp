// Reading a file's descriptor: a read that fails is the end of the text and a
// failure, never a wait; a read that a signal interrupts is tried again.
// A fault here spins for ever, so these tests run with a time limit of their own.

#include "sources/filebytes.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <istream>
#include <string>
#include <thread>

#include "formats/characters.h"
#include "formats/decoder.h"

namespace {

// What the decoder made of a descriptor: the text it gave, and whether a read failed.
struct Decoded {
    std::string text;
    bool failed;
};

Decoded decode(int descriptor) {
    TextBuffer buffer(readDescriptor, &descriptor, fileBlock);
    std::istream in(&buffer);
    std::string text;
    for (int ch = in.get(); ch != eof; ch = in.get()) {
        text += static_cast<char>(ch);
    }
    return {text, buffer.failed()};
}

// Both ends of a pipe, closed when it goes.
class Pipe {
 public:
    Pipe() {
        if (pipe(ends_) != 0) {
            ends_[0] = ends_[1] = -1;
        }
    }
    ~Pipe() {
        closeEnd(0);
        closeEnd(1);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    [[nodiscard]] bool open() const { return ends_[0] >= 0; }
    [[nodiscard]] int readEnd() const { return ends_[0]; }
    // Writes all of text; false if it could not.
    bool write(const std::string& text) const {
        return ::write(ends_[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
    }
    void closeEnd(int end) {
        if (ends_[end] >= 0) {
            close(ends_[end]);
            ends_[end] = -1;
        }
    }

 private:
    int ends_[2] = {-1, -1};
};

// A pipe with nothing more to give yet fails its next read, without waiting:
// the text is what came before, and the read is a failure.
TEST(DescriptorRead, AReadThatFailsEndsTheTextAsAFailure) {
    for (const std::size_t size : {0U, 1U, 4096U, 4097U, 8192U}) {
        Pipe pipe;
        ASSERT_TRUE(pipe.open());
        ASSERT_EQ(fcntl(pipe.readEnd(), F_SETFL, O_NONBLOCK), 0);
        const std::string text(size, 'x');
        ASSERT_TRUE(pipe.write(text));
        const Decoded decoded = decode(pipe.readEnd());
        EXPECT_TRUE(decoded.failed) << size;
        EXPECT_EQ(decoded.text, text) << size;
    }
}

std::atomic<int> signals{0};

void onSignal(int /*signal*/) { ++signals; }

// A read interrupted by a signal whose handler does not restart it is tried
// again: nothing is lost, and the end of the file is still its end.
TEST(DescriptorRead, AReadThatASignalInterruptsIsTriedAgain) {
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    struct sigaction before {};
    ASSERT_EQ(sigaction(SIGUSR1, &action, &before), 0);
    signals = 0;
    Pipe pipe;
    ASSERT_TRUE(pipe.open());
    ASSERT_TRUE(pipe.write("1 2\n"));
    // While the decoder waits for more, it is sent signal after signal.
    const pthread_t reader = pthread_self();
    std::thread writer([&pipe, reader] {
        for (int n = 0; n < 50; ++n) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            pthread_kill(reader, SIGUSR1);
        }
        pipe.write("*-\n");
        pipe.closeEnd(1);
    });
    const Decoded decoded = decode(pipe.readEnd());
    writer.join();
    sigaction(SIGUSR1, &before, nullptr);
    EXPECT_GT(signals, 0);
    EXPECT_FALSE(decoded.failed);
    EXPECT_EQ(decoded.text, "1 2\n*-\n");
}

}  // namespace
