// The program at a pseudo-terminal, driven as a person at a terminal would:
// wait until each prompt is on the screen, then type the answer.

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#if defined(__APPLE__)
#include <util.h>
#elif defined(__FreeBSD__)
#include <libutil.h>
#else
#include <pty.h>
#endif

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <utility>

namespace {

const char* lifePath = nullptr;

struct Session {
    pid_t pid = -1;
    int fd = -1;
    std::string screen;  // everything the program has shown so far
    size_t seen = 0;     // where the last awaited text ended
};

Session start() {
    Session session;
    session.pid = forkpty(&session.fd, nullptr, nullptr, nullptr);
    if (session.pid == 0) {
        execl(lifePath, lifePath, static_cast<char*>(nullptr));
        _exit(127);
    }
    return session;
}

// Reads the terminal until text has appeared after the last awaited text.
bool waitFor(Session& session, const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (;;) {
        const size_t found = session.screen.find(text, session.seen);
        if (found != std::string::npos) {
            session.seen = found + text.size();
            return true;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        pollfd ready{session.fd, POLLIN, 0};
        if (poll(&ready, 1, 100) <= 0) {
            continue;
        }
        char chunk[4096];
        const ssize_t got = read(session.fd, chunk, sizeof chunk);
        if (got <= 0) {
            return false;
        }
        session.screen.append(chunk, static_cast<size_t>(got));
    }
}

// Waits for the prompt, then types the keys.
void answer(Session& session, const std::string& prompt, const std::string& keys) {
    ASSERT_TRUE(waitFor(session, prompt)) << "never saw: " << prompt << "\n" << session.screen;
    ASSERT_EQ(write(session.fd, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
}

int exitStatus(Session& session) {
    int status = 0;
    for (int waited = 0; waited < 200; ++waited) {
        if (waitpid(session.pid, &status, WNOHANG) == session.pid) {
            close(session.fd);
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        usleep(50000);
    }
    kill(session.pid, SIGKILL);
    waitpid(session.pid, &status, 0);
    close(session.fd);
    return -2;
}

const char* const setUpMenu = "[4] Generate Random Board\r\n";
const char* const mainMenu = "[6] Stop the Program\r\n";
const char* const pause = "Enter any letter then press enter to continue: ";

TEST(Terminal, PlayAndStop) {
    Session session = start();
    ASSERT_GT(session.pid, 0);
    answer(session, setUpMenu, "3\n");
    answer(session, pause, "x\n");
    answer(session, mainMenu, "1\n");
    answer(session, "How many turns do you want to play for? ", "1\n");
    answer(session, "Live: 72,\tPercent: 0.24\r\n", "");
    answer(session, pause, "g\n");
    answer(session, mainMenu, "3\n");
    answer(session, "Live: 64,\tPercent: 0.213333\r\n", "");
    answer(session, pause, "q\n");
    answer(session, mainMenu, "6\n");
    EXPECT_EQ(exitStatus(session), 0);
}

TEST(Terminal, EndOfInputAtAPromptEndsTheProgram) {
    Session session = start();
    ASSERT_GT(session.pid, 0);
    answer(session, setUpMenu, "3\n");
    answer(session, pause, "x\n");
    answer(session, mainMenu, "1\n");
    // Ctrl-D at the start of a line: the terminal's end of input.
    answer(session, "How many turns do you want to play for? ", "\x04");
    EXPECT_EQ(exitStatus(session), 0);
}

// Runs the program with one argument, its standard output a terminal whose
// other end has already hung up, and gives its exit status and standard error.
std::pair<int, std::string> runHungUp(const char* argument) {
    int master = -1;
    int terminal = -1;
    int errors[2] = {-1, -1};
    if (openpty(&master, &terminal, nullptr, nullptr, nullptr) != 0 || pipe(errors) != 0) {
        return {-3, "no terminal or pipe"};
    }
    close(master);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(terminal, STDOUT_FILENO);
        dup2(errors[1], STDERR_FILENO);
        close(terminal);
        close(errors[0]);
        close(errors[1]);
        execl(lifePath, lifePath, argument, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(terminal);
    close(errors[1]);
    std::string text;
    char chunk[256];
    for (ssize_t got = 0; (got = read(errors[0], chunk, sizeof chunk)) > 0;) {
        text.append(chunk, static_cast<size_t>(got));
    }
    close(errors[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
}

// A terminal that has hung up takes no output: each write fails at once, not
// only when the output is flushed at the end, as into a full disk.
TEST(Terminal, HelpAndVersionToAHungUpTerminalSayTheyCannotWrite) {
    const std::string cannot =
        std::string("life: cannot write to standard output: ") + std::strerror(EIO) + "\n";
    for (const char* argument : {"--help", "--version"}) {
        const auto [status, errors] = runHungUp(argument);
        EXPECT_EQ(status, 1) << argument;
        EXPECT_EQ(errors, cannot) << argument;
    }
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc < 2) {
        return 2;
    }
    lifePath = argv[1];
    return RUN_ALL_TESTS();
}
