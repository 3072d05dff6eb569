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

#include <chrono>
#include <string>
#include <vector>

namespace {

const char* lifePath = nullptr;

struct Session {
    pid_t pid = -1;
    int fd = -1;
    std::string screen;  // everything the program has shown so far
    size_t seen = 0;     // where the last awaited text ended
};

// Starts the program with the arguments, in a window of 24 lines by width columns.
Session start(std::vector<const char*> arguments = {}, unsigned short width = 80) {
    Session session;
    winsize window{};
    window.ws_row = 24;
    window.ws_col = width;
    arguments.insert(arguments.begin(), lifePath);
    arguments.push_back(nullptr);
    session.pid = forkpty(&session.fd, nullptr, nullptr, &window);
    if (session.pid == 0) {
        execv(lifePath, const_cast<char* const*>(arguments.data()));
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

// A board wider than the window is still shown whole, after one line that
// says so; only once in the run, and only where --size set the size.
TEST(Terminal, ABoardWiderThanTheWindowIsShownAfterOneWarning) {
    const std::string warning =
        "life: this board is 62 characters wide and the terminal 40; its lines will wrap (a "
        "smaller --size fits the window)\r\n";
    Session session = start({"--size", "30x60"}, 40);
    ASSERT_GT(session.pid, 0);
    answer(session, setUpMenu, "4\n");
    answer(session, warning + std::string(62, '|') + "\r\n", "");
    answer(session, "Rows: 30,\tColumns: 60,", "");
    answer(session, pause, "x\n");
    answer(session, mainMenu, "3\n");
    answer(session, pause, "x\n");
    answer(session, mainMenu, "6\n");
    EXPECT_EQ(exitStatus(session), 0);
    EXPECT_EQ(session.screen.find(warning), session.screen.rfind(warning)) << session.screen;
}

TEST(Terminal, NoWarningWhereTheBoardFitsOrNoSizeWasSet) {
    const std::pair<std::vector<const char*>, unsigned short> runs[] = {{{"--size", "30x60"}, 62},
                                                                        {{}, 20}};
    for (const auto& [arguments, width] : runs) {
        Session session = start(arguments, width);
        ASSERT_GT(session.pid, 0);
        answer(session, setUpMenu, "4\n");
        answer(session, pause, "x\n");
        answer(session, mainMenu, "6\n");
        EXPECT_EQ(exitStatus(session), 0);
        EXPECT_EQ(session.screen.find("life: "), std::string::npos) << session.screen;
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
