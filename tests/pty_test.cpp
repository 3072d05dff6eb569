// The program at a pseudo-terminal, driven as a person at a terminal would:
// wait until each prompt is on the screen, then type the answer.

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#if defined(__APPLE__)
#include <util.h>
#elif defined(__FreeBSD__)
#include <libutil.h>
#else
#include <pty.h>
#endif

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "board/generation.h"
#include "board/render.h"
#include "dialogue/play.h"
#include "program.h"
#include "sources/predefined.h"
#include "temp_folder.h"

namespace {

struct Session {
    pid_t pid = -1;
    int fd = -1;
    std::string screen;  // everything the program has shown so far
    size_t seen = 0;     // where the last awaited text ended
    int shown = -1;      // where its output is read, if not at the terminal
    int errors = -1;     // its standard error, where that is a pipe
};

// Starts the program with the arguments, in a window of height lines by width columns, after
// prepare (if given) in its process.
Session start(std::vector<const char*> arguments = {}, unsigned short width = 80,
              unsigned short height = 24, const std::function<void()>& prepare = nullptr) {
    Session session;
    winsize window{};
    window.ws_row = height;
    window.ws_col = width;
    arguments.insert(arguments.begin(), lifePath);
    arguments.push_back(nullptr);
    session.pid = forkpty(&session.fd, nullptr, nullptr, &window);
    if (session.pid == 0) {
        if (prepare) {
            prepare();
        }
        execv(lifePath, const_cast<char* const*>(arguments.data()));
        _exit(127);
    }
    return session;
}

// Adds what the terminal shows within a tenth of a second to the screen;
// false once the program has closed it.
bool readMore(Session& session) {
    pollfd ready{session.shown >= 0 ? session.shown : session.fd, POLLIN, 0};
    if (poll(&ready, 1, 100) <= 0) {
        return true;
    }
    char chunk[4096];
    const ssize_t got = read(ready.fd, chunk, sizeof chunk);
    if (got <= 0) {
        return false;
    }
    session.screen.append(chunk, static_cast<size_t>(got));
    return true;
}

const auto patience = std::chrono::seconds(20);

// Reads the terminal until text has appeared after the last awaited text.
bool waitFor(Session& session, const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        const size_t found = session.screen.find(text, session.seen);
        if (found != std::string::npos) {
            session.seen = found + text.size();
            return true;
        }
        if (std::chrono::steady_clock::now() > deadline || !readMore(session)) {
            return false;
        }
    }
}

// Reads what the program shows until it ends (or patience runs out).
void readToEnd(Session& session) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < deadline && readMore(session)) {
    }
}

// Waits for the prompt, then types the keys.
void answer(Session& session, const std::string& prompt, const std::string& keys) {
    ASSERT_TRUE(waitFor(session, prompt)) << "never saw: " << prompt << "\n" << session.screen;
    ASSERT_EQ(write(session.fd, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
}

// How the program ended: its exit status, or 128 and the signal that ended it.
int exitStatus(Session& session) {
    int status = 0;
    for (int waited = 0; waited < 200; ++waited) {
        if (waitpid(session.pid, &status, WNOHANG) == session.pid) {
            close(session.fd);
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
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
const char* const turnsPrompt = "How many turns do you want to play for? ";
const char* const ctrlC = "\x03";
// Ended by Ctrl-C: by SIGINT itself, as a shell sees an interrupted program.
const int endedByCtrlC = 128 + SIGINT;

// The predefined board's statistics as set up, and one generation on.
const char* const setUpStats = "Rows: 15,\tColumns: 20,\tLive: 72,\tPercent: 0.24\r\n";
const char* const nextStats = "Rows: 15,\tColumns: 20,\tLive: 64,\tPercent: 0.213333\r\n";

// Starts the program and sets up the predefined board.
Session startWithPredefined() {
    Session session = start();
    answer(session, setUpMenu, "3\n");
    answer(session, pause, "x\n");
    return session;
}

// Shows the board with choice 3 of the main menu; returns what was shown, up
// to and with the pause prompt, which is then answered.
std::string display(Session& session) {
    answer(session, mainMenu, "3\n");
    const size_t from = session.seen;
    EXPECT_TRUE(waitFor(session, pause)) << session.screen;
    const std::string shown = session.screen.substr(from, session.seen - from);
    answer(session, "", "x\n");
    return shown;
}

// After a Ctrl-C that cancelled a step, typed after the last awaited text:
// the main menu comes, at the left margin on a line below the ^C that the
// terminal showed. The terminal may show the program's own line end, written
// as the Ctrl-C came, above the ^C or throw it away, so one or two line ends
// follow the ^C; in Animate the rest of a frame may follow it too, unless
// onlyLineEnds.
void expectMenuBelowCtrlC(Session& session, bool onlyLineEnds = true) {
    const size_t from = session.seen;
    const std::string menu = "Please select an option:\r\n";
    ASSERT_TRUE(waitFor(session, menu)) << session.screen;
    const std::string before = session.screen.substr(from, session.seen - menu.size() - from);
    const size_t shown = before.rfind("^C");
    ASSERT_NE(shown, std::string::npos) << before;
    const std::string after = before.substr(shown + 2);
    EXPECT_TRUE(after.size() >= 2 && after.compare(after.size() - 2, 2, "\r\n") == 0) << before;
    if (onlyLineEnds) {
        EXPECT_TRUE(after == "\r\n" || after == "\r\n\r\n") << before;
    }
}

// One answer in a dialogue: the prompt to wait for, and the keys to type.
struct Step {
    const char* prompt;
    const char* keys;
};

TEST(Terminal, PlayAndStop) {
    Session session = start();
    ASSERT_GT(session.pid, 0);
    answer(session, setUpMenu, "3\n");
    answer(session, pause, "x\n");
    answer(session, mainMenu, "1\n");
    answer(session, "How many turns do you want to play for? ", "1\n");
    answer(session, "Live: 72,\tPercent: 0.24\r\n", "");
    answer(session, pause, "g\n");
    // An empty line first: a read of a single byte is a line, not the end of input.
    answer(session, mainMenu, "\n3\n");
    answer(session, "Live: 64,\tPercent: 0.213333\r\n", "");
    answer(session, pause, "q\n");
    answer(session, mainMenu, "6\n");
    EXPECT_EQ(exitStatus(session), 0);
}

// Ctrl-C at each prompt of a step, and while the turns run: the step ends
// there, a line end after the ^C brings the main menu to the left margin,
// and the board stands where the step left it, never half advanced.
TEST(Terminal, CtrlCCancelsTheStepUnderWayAndTheMenuComesBack) {
    const struct {
        const char* name;
        std::vector<Step> steps;  // from the main menu; Ctrl-C follows the last prompt
        const char* stats;        // what Display then shows
    } cases[] = {
        {"turn count", {{mainMenu, "1\n"}, {turnsPrompt, ""}}, setUpStats},
        {"confirmation",
         {{mainMenu, "1\n"}, {turnsPrompt, "60\n"}, {"through 60 turns. ", ""}},
         setUpStats},
        {"a complaint, then the count again",
         {{mainMenu, "1\n"}, {turnsPrompt, "0\n"}, {turnsPrompt, ""}},
         setUpStats},
        // The second turn's pause: the board stays as that turn showed it.
        {"a pause of Play",
         {{mainMenu, "1\n"}, {turnsPrompt, "5\n"}, {pause, "g\n"}, {nextStats, ""}, {pause, ""}},
         nextStats},
        {"Display's pause", {{mainMenu, "3\n"}, {pause, ""}}, setUpStats},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Session session = startWithPredefined();
        for (const Step& step : test.steps) {
            answer(session, step.prompt, step.keys);
        }
        const auto pressed = std::chrono::steady_clock::now();
        ASSERT_EQ(write(session.fd, ctrlC, 1), 1);
        expectMenuBelowCtrlC(session);
        // At once: the moment the program gives the terminal is not felt.
        EXPECT_LT(std::chrono::steady_clock::now() - pressed, std::chrono::milliseconds(900));
        EXPECT_NE(display(session).find(test.stats), std::string::npos) << session.screen;
        answer(session, mainMenu, "6\n");
        EXPECT_EQ(exitStatus(session), 0);
    }
}

// A new board's set-up, cancelled at any of its steps, leaves the current
// board, the set-up board and their size as they were.
TEST(Terminal, CtrlCCancelsANewBoardAndLeavesBothBoards) {
    const char* const rows = "Enter the number of rows (5-20): ";
    const char* const liveRow = "Enter a row number for a live cell: ";
    const struct {
        const char* name;
        std::vector<Step> steps;  // after choice 4; Ctrl-C follows the last prompt
    } cases[] = {
        {"set-up menu", {{setUpMenu, ""}}},
        {"a complaint, then the set-up menu", {{setUpMenu, "9\n"}, {setUpMenu, ""}}},
        {"rows", {{setUpMenu, "1\n"}, {rows, ""}}},
        {"columns", {{setUpMenu, "1\n"}, {rows, "5\n"}, {"columns (5-40): ", ""}}},
        {"a cell's row", {{setUpMenu, "1\n"}, {rows, "5\n"}, {"(5-40): ", "6\n"}, {liveRow, ""}}},
        {"a cell's column",
         {{setUpMenu, "1\n"},
          {rows, "5\n"},
          {"(5-40): ", "6\n"},
          {liveRow, "2\n"},
          {"Enter a column number for the cell: ", ""}}},
        {"another cell?",
         {{setUpMenu, "1\n"},
          {rows, "5\n"},
          {"(5-40): ", "6\n"},
          {liveRow, "2\n"},
          {"for the cell: ", "3\n"},
          {"another live cell? (y/n) ", ""}}},
        {"the entered board's pause",
         {{setUpMenu, "1\n"},
          {rows, "5\n"},
          {"(5-40): ", "6\n"},
          {liveRow, "2\n"},
          {"for the cell: ", "3\n"},
          {"(y/n) ", "n\n"},
          {pause, ""}}},
        {"path", {{setUpMenu, "2\n"}, {"name and extension: ", ""}}},
        {"a refused path, then the set-up menu",
         {{setUpMenu, "2\n"}, {"name and extension: ", "/no/such/file\n"}, {setUpMenu, ""}}},
        {"the random board's pause", {{setUpMenu, "4\n"}, {pause, ""}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Session session = startWithPredefined();
        // One turn played: the current board differs from the set-up board.
        answer(session, mainMenu, "1\n");
        answer(session, turnsPrompt, "1\n");
        answer(session, pause, "x\n");
        answer(session, mainMenu, "4\n");
        for (const Step& step : test.steps) {
            answer(session, step.prompt, step.keys);
        }
        ASSERT_EQ(write(session.fd, ctrlC, 1), 1);
        // Whether the program's own last line was left open (a prompt) or
        // ended (the set-up menu).
        expectMenuBelowCtrlC(session);
        EXPECT_NE(display(session).find(nextStats), std::string::npos) << session.screen;
        answer(session, mainMenu, "2\n");  // Restart: the set-up board is the old one
        EXPECT_NE(display(session).find(setUpStats), std::string::npos) << session.screen;
        answer(session, mainMenu, "6\n");
        EXPECT_EQ(exitStatus(session), 0);
    }
}

// With no step to go back to, Ctrl-C ends the program by SIGINT.
TEST(Terminal, CtrlCAtTheMainMenuOrTheFirstSetUpEndsTheProgram) {
    for (const char* prompt : {setUpMenu, pause}) {
        Session session = start();
        if (prompt == pause) {
            answer(session, setUpMenu, "3\n");
        }
        answer(session, prompt, ctrlC);
        EXPECT_EQ(exitStatus(session), endedByCtrlC) << prompt;
    }
    Session session = startWithPredefined();
    answer(session, mainMenu, ctrlC);
    EXPECT_EQ(exitStatus(session), endedByCtrlC);
}

// Starts Animate from the main menu and waits for its first frames.
void startAnimate(Session& session) {
    answer(session, mainMenu, "5\n");
    ASSERT_TRUE(waitFor(session, "||||||||||||||||||||||\r\n\r\n\r\n\r\n\r\n")) << session.screen;
}

// Animate stops at once, in a frame or in the delay. The Ctrl-Cs of a key
// held down belong to the one that stopped it: its first repeat after the
// keyboard's repeat delay, and the quick repeats after that. Once the key is
// let go, a Ctrl-C at the main menu ends the program.
TEST(Terminal, CtrlCStopsAnimateAndAKeyHeldDownDoesNotEndTheGame) {
    const struct {
        useconds_t firstRepeat;  // after the press that stops
        useconds_t repeats;      // between the repeats after it
    } keyboards[] = {{40000, 40000}, {500000, 30000}, {660000, 40000}};
    for (const auto& keyboard : keyboards) {
        SCOPED_TRACE(keyboard.firstRepeat);
        Session session = startWithPredefined();
        startAnimate(session);
        const auto pressed = std::chrono::steady_clock::now();
        ASSERT_EQ(write(session.fd, ctrlC, 1), 1);
        usleep(keyboard.firstRepeat);
        for (int press = 0; press < 15; ++press) {
            ASSERT_EQ(write(session.fd, ctrlC, 1), 1);
            usleep(keyboard.repeats);
        }
        ASSERT_TRUE(waitFor(session, "Please select an option:\r\n")) << session.screen;
        // Well within the animation's hundred frames.
        EXPECT_LT(std::chrono::steady_clock::now() - pressed, std::chrono::seconds(5));
        usleep(300000);
        EXPECT_NE(display(session).find("Rows: 15,"), std::string::npos) << session.screen;
        answer(session, mainMenu, ctrlC);
        EXPECT_EQ(exitStatus(session), endedByCtrlC);
    }
}

// A step begun after a stop is cancelled by the next Ctrl-C, however soon
// after the stop it comes: a new press, not the old key. Presses a third
// of a second apart are pressed again, not held: at the main menu the
// second after the stop ends the program.
TEST(Terminal, AfterAStopTheNextStepIsCancelledByTheNextPress) {
    Session session = startWithPredefined();
    startAnimate(session);
    const auto stopped = std::chrono::steady_clock::now();
    ASSERT_EQ(write(session.fd, ctrlC, 1), 1);
    ASSERT_TRUE(waitFor(session, "Please select an option:\r\n")) << session.screen;
    startAnimate(session);
    std::this_thread::sleep_until(stopped + std::chrono::milliseconds(300));
    const auto pressed = std::chrono::steady_clock::now();
    ASSERT_EQ(write(session.fd, ctrlC, 1), 1);
    ASSERT_TRUE(waitFor(session, "Please select an option:\r\n")) << session.screen;
    EXPECT_LT(std::chrono::steady_clock::now() - pressed, std::chrono::seconds(2));
    for (int press = 0; press < 2; ++press) {
        usleep(300000);
        ASSERT_EQ(write(session.fd, ctrlC, 1), 1);
    }
    EXPECT_EQ(exitStatus(session), endedByCtrlC);
}

// The predefined board and the generations after it, each as Display shows
// it at the terminal.
std::vector<std::string> predefinedGenerations(int count) {
    Board board;
    int numRows = 0;
    int numCols = 0;
    predefinedBoard(board, numRows, numCols);
    drawBorder(board, numRows, numCols);
    std::vector<std::string> shown;
    for (int generation = 0; generation < count; ++generation) {
        std::string text;
        for (int r = 0; r <= numRows + 1; ++r) {
            text += std::string(board[r], static_cast<size_t>(numCols) + 2) + "\r\n";
        }
        shown.push_back(text);
        nextGeneration(board, numRows, numCols, conwayRule);
    }
    return shown;
}

// Animate interrupted again and again, at moments spread over frames and
// delays: the board Display shows afterwards is always a whole generation.
TEST(Terminal, AnimateInterruptedAnyWhenLeavesAWholeGeneration) {
    const std::vector<std::string> generations = predefinedGenerations(animationTurns * 12 + 2);
    Session session = startWithPredefined();
    for (int attempt = 0; attempt < 12; ++attempt) {
        SCOPED_TRACE(attempt);
        answer(session, mainMenu, "5\n");
        ASSERT_TRUE(waitFor(session, "||||\r\n\r\n")) << session.screen;
        usleep(static_cast<useconds_t>(attempt) * 37000);
        ASSERT_EQ(write(session.fd, ctrlC, 1), 1);
        // Also where the terminal showed the ^C after a frame's last line end.
        expectMenuBelowCtrlC(session, false);
        const std::string shown = display(session);
        const size_t top = shown.find("||||");
        const size_t end = shown.find("\r\nRows: ");
        ASSERT_NE(top, std::string::npos) << shown;
        ASSERT_NE(end, std::string::npos) << shown;
        const std::string board = shown.substr(top, end - top);
        EXPECT_NE(std::find(generations.begin(), generations.end(), board), generations.end())
            << board;
        // Past the half second in which a Ctrl-C would belong to this one.
        usleep(600000);
    }
    answer(session, mainMenu, "6\n");
    EXPECT_EQ(exitStatus(session), 0);
}

// Interrupts the animation that answers typed ahead started, and checks that
// none of the answers after it is used: Stop answers the menu that comes back.
// The keys go with the Ctrl-C.
void expectTypedAheadDropped(Session& session, const std::string& keys = ctrlC) {
    ASSERT_TRUE(waitFor(session, "||||\r\n\r\n\r\n\r\n\r\n")) << session.screen;
    ASSERT_EQ(write(session.fd, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    ASSERT_TRUE(waitFor(session, mainMenu)) << session.screen;
    const size_t menu = session.seen;
    answer(session, "", "6\n");
    readToEnd(session);
    EXPECT_EQ(exitStatus(session), 0);
    EXPECT_EQ(session.screen.find("Rows:", menu), std::string::npos) << session.screen;
}

// What was typed ahead and is waiting in the program's buffer when Ctrl-C
// comes is dropped: the rest of "5 3 x" does not go on to show the board. So
// is what is typed right after the Ctrl-C, before the animation has stopped,
// and still waits at the terminal.
TEST(Terminal, CtrlCDropsTheAnswersTypedAhead) {
    const struct {
        const char* name;
        const char* choice;
        const char* withCtrlC;
    } cases[] = {
        {"in the buffer", "5 3 x\n", ctrlC},
        {"at the terminal", "5\n",
         "\x03"
         "3 x\n"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Session session = startWithPredefined();
        answer(session, mainMenu, test.choice);
        expectTypedAheadDropped(session, test.withCtrlC);
    }
}

// The same for answers typed after a path that the reader looked ahead along
// for a closing quote that never came: the bytes it gave back to read again
// are dropped with the rest.
TEST(Terminal, CtrlCDropsTheAnswersTypedAfterAPath) {
    const TempFolder folder;
    ASSERT_FALSE(folder.path().empty());
    const std::string file = folder.path() + "/it's.rle";
    FILE* written = std::fopen(file.c_str(), "w");
    ASSERT_NE(written, nullptr);
    std::fputs("x = 3, y = 3\nbo$2bo$3o!\n", written);
    std::fclose(written);
    Session session = startWithPredefined();
    answer(session, mainMenu, "4\n");
    answer(session, setUpMenu, "2\n");
    answer(session, "name and extension: ", file + " x 5 3 x\n");
    expectTypedAheadDropped(session);
}

// Ctrl-C while a large file is read for a new board breaks the read off:
// the set-up is dropped without a word about the file, and both boards stay
// as they were.
TEST(Terminal, CtrlCWhileAFileIsReadCancelsTheNewBoard) {
    const TempFolder folder;
    ASSERT_FALSE(folder.path().empty());
    // As large as a board file may be, and a comment that runs on through
    // all of it: reading it takes a while.
    const std::string file = folder.path() + "/large.rle";
    FILE* written = std::fopen(file.c_str(), "w");
    ASSERT_NE(written, nullptr);
    std::fputs("#C", written);
    ASSERT_EQ(ftruncate(fileno(written), off_t{64} << 20), 0);
    std::fclose(written);
    Session session = startWithPredefined();
    answer(session, mainMenu, "1\n");
    answer(session, turnsPrompt, "1\n");
    answer(session, pause, "x\n");
    answer(session, mainMenu, "4\n");
    answer(session, setUpMenu, "2\n");
    answer(session, "name and extension: ", file + "\n");
    const size_t typed = session.seen;
    if (!waitUntilOpen(session.pid, file)) {
        usleep(20000);
    }
    ASSERT_EQ(write(session.fd, ctrlC, 1), 1);
    ASSERT_TRUE(waitFor(session, "Please select an option:\r\n")) << session.screen;
    EXPECT_EQ(session.screen.find("The file", typed), std::string::npos) << session.screen;
    EXPECT_NE(display(session).find(nextStats), std::string::npos) << session.screen;
    answer(session, mainMenu, "2\n");  // Restart: the set-up board is the old one
    EXPECT_NE(display(session).find(setUpStats), std::string::npos) << session.screen;
    answer(session, mainMenu, "6\n");
    EXPECT_EQ(exitStatus(session), 0);
}

// A new board of another rule, cancelled at its pause after its rule line
// and board were shown, leaves the old board its own rule: Conway's next
// generation, not the new rule's, under which every cell dies.
TEST(Terminal, CtrlCCancelsANewBoardsRuleWithIt) {
    const TempFolder folder;
    ASSERT_FALSE(folder.path().empty());
    const std::string file = folder.path() + "/dies.rle";
    FILE* written = std::fopen(file.c_str(), "w");
    ASSERT_NE(written, nullptr);
    std::fputs("x = 3, y = 1, rule = B/S:T6,6\n3o!\n", written);
    std::fclose(written);
    Session session = startWithPredefined();
    answer(session, mainMenu, "4\n");
    answer(session, setUpMenu, "2\n");
    answer(session, "name and extension: ", file + "\n");
    ASSERT_TRUE(waitFor(session, "Rule: B/S, on a torus of 6 rows by 6 columns\r\n"))
        << session.screen;
    ASSERT_TRUE(waitFor(session, pause)) << session.screen;
    ASSERT_EQ(write(session.fd, ctrlC, 1), 1);
    expectMenuBelowCtrlC(session);
    answer(session, "", "1\n");
    answer(session, turnsPrompt, "1\n");
    answer(session, pause, "x\n");
    EXPECT_NE(display(session).find(nextStats), std::string::npos) << session.screen;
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

// Ctrl-D while a path's inner quote waits for the rest of its line: the
// path is the line so far, refused, and a second Ctrl-D at the set-up menu
// ends the program. No third is needed.
TEST(Terminal, CtrlDWhileAnInnerQuoteWaitsEndsThePath) {
    Session session = start();
    answer(session, setUpMenu, "2\n");
    answer(session, "including its name and extension: ", "x'y");
    // The first Ctrl-D hands over what is typed of the line; the second is
    // the end of the input.
    answer(session, "x'y", "\x04\x04");
    EXPECT_TRUE(waitFor(session, "The file x'y could not be opened")) << session.screen;
    EXPECT_TRUE(waitFor(session, setUpMenu)) << session.screen;
    EXPECT_EQ(exitStatus(session), 0) << session.screen;
}

// Starts the program at a terminal with its standard output and error on
// pipes that the session reads, as `life > out.txt 2> err.txt` typed there,
// after prepare (if given) in its process.
Session startOutputAside(const std::function<void()>& prepare = nullptr) {
    int out[2] = {-1, -1};
    int err[2] = {-1, -1};
    if (pipe(out) != 0 || pipe(err) != 0) {
        return {};
    }
    Session session = start({}, 80, 24, [&] {
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        for (const int end : {out[0], out[1], err[0], err[1]}) {
            close(end);
        }
        if (prepare) {
            prepare();
        }
    });
    close(out[1]);
    close(err[1]);
    session.shown = out[0];
    session.errors = err[0];
    return session;
}

// What the program wrote to standard error, once it has ended; closes the
// pipes that startOutputAside made.
std::string errorsWritten(Session& session) {
    std::string text;
    char chunk[256];
    for (ssize_t got = 0; (got = read(session.errors, chunk, sizeof chunk)) > 0;) {
        text.append(chunk, static_cast<size_t>(got));
    }
    close(session.errors);
    close(session.shown);
    return text;
}

// The set-up menu and the main menu as they reach a file, with no CR.
const char* const setUpMenuInAFile = "[4] Generate Random Board\n";
const char* const mainMenuInAFile = "[6] Stop the Program\n";

// Where standard input is a terminal, Ctrl-D is the end of input (status 0),
// while a terminal that hangs up (its window closed with SIGHUP ignored, as
// under nohup) is a failure: one line on standard error and status 1. The
// output goes to a file, here a pipe, which outlives the terminal.
TEST(Terminal, AHungUpTerminalIsAReadFailureWhereCtrlDIsTheEnd) {
    const struct {
        const char* name;
        bool hangUp;  // else Ctrl-D
        int status;
        std::string errors;
    } cases[] = {
        {"Ctrl-D", false, 0, ""},
        {"hung up", true, 1,
         std::string("life: cannot read standard input: ") + std::strerror(EIO) + "\n"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Session session = startOutputAside([] { signal(SIGHUP, SIG_IGN); });
        ASSERT_GT(session.pid, 0);
        answer(session, setUpMenuInAFile, "3\n");
        answer(session, pause, "x\n");
        answer(session, mainMenuInAFile, "1\n");
        answer(session, turnsPrompt, test.hangUp ? "" : "\x04");
        if (test.hangUp) {
            close(session.fd);
            session.fd = -1;
        }
        readToEnd(session);
        EXPECT_EQ(exitStatus(session), test.status);
        EXPECT_EQ(errorsWritten(session), test.errors);
        // The prompt's line is ended either way.
        EXPECT_EQ(session.screen.substr(session.seen), "\n");
    }
}

// With the output to a file at a terminal (life > out.txt), the keys typed
// with a Ctrl-C during Animate wait at the terminal, and are dropped all the
// same: the menu waits for new ones. The file gets no line end for the ^C
// that only the terminal showed.
TEST(Terminal, WithTheOutputToAFileCtrlCDropsTheKeysTypedWithIt) {
    Session session = startOutputAside();
    ASSERT_GT(session.pid, 0);
    answer(session, setUpMenuInAFile, "3\n");
    answer(session, pause, "x\n");
    answer(session, mainMenuInAFile, "5\n");
    answer(session, "||||\n\n\n\n\n",
           "\x03"
           "3\nx\n");
    answer(session, mainMenuInAFile, "");
    const size_t menu = session.seen;
    usleep(600000);  // past the half second that belongs to that Ctrl-C
    answer(session, "", "4\n");
    answer(session, setUpMenuInAFile, ctrlC);
    const size_t cancelled = session.seen;
    ASSERT_TRUE(waitFor(session, mainMenuInAFile)) << session.screen;
    EXPECT_EQ(session.screen.find("Please select an option:\n", cancelled), cancelled)
        << session.screen;
    answer(session, "", "6\n");
    readToEnd(session);
    EXPECT_EQ(exitStatus(session), 0);
    errorsWritten(session);
    EXPECT_EQ(session.screen.find("Rows:", menu), std::string::npos) << session.screen;
}

// A terminal that is not read for a while holds up the program's writes;
// a SIGINT that breaks one off, part written, does not cut or repeat its
// line: the write goes on from where it stopped, and every board line of
// Animate is whole.
TEST(Terminal, AWriteBrokenOffBySigintGoesOnWhereItStopped) {
    Session session = start({"--size", "20x1000"});
    answer(session, setUpMenu, "4\n");
    answer(session, pause, "x\n");
    answer(session, mainMenu, "5\n");
    const size_t from = session.seen;
    // Unread, the terminal fills up and the frame's writes wait on it.
    sleep(2);
    kill(session.pid, SIGINT);
    ASSERT_TRUE(waitFor(session, "Please select an option:\r\n")) << "Animate did not stop";
    answer(session, mainMenu, "6\n");
    readToEnd(session);
    EXPECT_EQ(exitStatus(session), 0);
    int lines = 0;
    for (size_t at = from, end = 0; (end = session.screen.find("\r\n", at)) != std::string::npos;
         at = end + 2) {
        const std::string line = session.screen.substr(at, end - at);
        if (line.rfind('|', 0) == 0) {
            ++lines;
            EXPECT_TRUE(line.size() == 1002 && line.back() == '|')
                << "a line of " << line.size() << " characters: " << line.substr(0, 60) << "...";
        }
    }
    EXPECT_GE(lines, 22) << "less than a frame was shown";
}

// With the answers piped in, in one piece, and the output at a terminal: a
// SIGINT while a file is read for a new board ends the path prompt's line,
// which no answer ended, before the main menu.
TEST(Terminal, WithTheAnswersPipedInASigintDuringALoadEndsThePromptsLine) {
    const TempFolder folder;
    const std::string file = folder.path() + "/slow.txt";
    ASSERT_TRUE(writeSlowBoardFile(file));
    int in[2];
    ASSERT_EQ(pipe(in), 0);
    const std::string answers = "3\nx\n4\n2\n" + file + "\n";
    ASSERT_EQ(write(in[1], answers.data(), answers.size()), static_cast<ssize_t>(answers.size()));
    Session session = start({}, 80, 24, [&in] {
        dup2(in[0], STDIN_FILENO);
        close(in[0]);
        close(in[1]);
    });
    close(in[0]);
    ASSERT_TRUE(waitUntilOpen(session.pid, file)) << "the file was never opened";
    kill(session.pid, SIGINT);
    ASSERT_EQ(write(in[1], "6\n", 2), 2);
    close(in[1]);
    readToEnd(session);
    EXPECT_NE(session.screen.find("name and extension: \r\nPlease select an option:\r\n"),
              std::string::npos)
        << session.screen;
    EXPECT_EQ(exitStatus(session), 0);
}

// With the answers piped in and the output at a terminal, a SIGINT (kill)
// cancels the step and drops nothing: the answers after it, read already or
// still in the pipe, are used. No line end is added for a ^C that no
// terminal showed.
TEST(Terminal, WithTheAnswersPipedInASigintDropsNothing) {
    const struct {
        const char* name;
        const char* before;              // in the pipe at the start
        std::vector<const char*> await;  // shown in turn, then the SIGINT
        const char* after;               // in the pipe after the SIGINT
        std::string cancelled;           // shown from the SIGINT on
    } cases[] = {
        {"in Animate, all read already",
         "3\nx\n5\n3\nx\n6\n",
         {"||||\r\n\r\n\r\n\r\n\r\n"},
         "",
         "Please select an option:\r\n"},
        {"at the set-up menu",
         "3\nx\n4\n",
         {mainMenu, setUpMenu},
         "3\nx\n6\n",
         std::string(setUpMenu) + "Please select an option:\r\n"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        int in[2];
        ASSERT_EQ(pipe(in), 0);
        ASSERT_EQ(write(in[1], test.before, std::strlen(test.before)),
                  static_cast<ssize_t>(std::strlen(test.before)));
        Session session = start({}, 80, 24, [&in] {
            dup2(in[0], STDIN_FILENO);
            close(in[0]);
            close(in[1]);
        });
        close(in[0]);
        for (const char* text : test.await) {
            ASSERT_TRUE(waitFor(session, text)) << session.screen;
        }
        const size_t from = session.seen;
        kill(session.pid, SIGINT);
        ASSERT_EQ(write(in[1], test.after, std::strlen(test.after)),
                  static_cast<ssize_t>(std::strlen(test.after)));
        close(in[1]);
        session.seen = from - std::strlen(test.await.back());
        EXPECT_TRUE(waitFor(session, test.cancelled)) << session.screen;
        // Display, from the answers after the SIGINT.
        EXPECT_TRUE(waitFor(session, "Rows: 15,\tColumns: 20,")) << session.screen;
        readToEnd(session);
        EXPECT_EQ(exitStatus(session), 0);
    }
}

// The sanitizers' runtime opens descriptors of its own (a pipe, to test
// that memory can be read): under it a program with none to spare fails
// for that alone.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#elif defined(__has_feature)
constexpr bool sanitized = __has_feature(address_sanitizer);
#else
constexpr bool sanitized = false;
#endif

// In the program's process: only standard input, output and error stay
// open, and it may have count descriptors open in all.
void allowDescriptors(rlim_t count) {
    for (int descriptor = STDERR_FILENO + 1; descriptor < 1024; ++descriptor) {
        close(descriptor);
    }
    const rlimit limit{count, count};
    setrlimit(RLIMIT_NOFILE, &limit);
}

// A Ctrl-C at a prompt needs no descriptor of the program's own: with
// standard error closed, and where the program may open no more files
// (ulimit -n 4), it cancels the step and the menu comes back at once.
TEST(Terminal, CtrlCCancelsAStepWithNoDescriptorToSpare) {
    const struct {
        const char* name;
        void (*prepare)();
        bool limited;  // descriptors limited
    } cases[] = {
        {"standard error closed", [] { close(STDERR_FILENO); }, false},
        {"four descriptors", [] { allowDescriptors(4); }, true},
        {"four descriptors, standard error closed",
         [] {
             allowDescriptors(4);
             close(STDERR_FILENO);
         },
         true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        if (sanitized && test.limited) {
            continue;
        }
        Session session = start({}, 80, 24, test.prepare);
        answer(session, setUpMenu, "3\n");
        answer(session, pause, "x\n");
        answer(session, mainMenu, "1\n");
        answer(session, turnsPrompt, ctrlC);
        expectMenuBelowCtrlC(session);
        EXPECT_NE(display(session).find(setUpStats), std::string::npos) << session.screen;
        answer(session, mainMenu, "6\n");
        EXPECT_EQ(exitStatus(session), 0);
    }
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

// A board wider or taller than the window is still shown whole, after one
// line that says so and names both sizes, broken to fit 80 columns; only
// once in the run, and only where --size set the size. It offers braille
// where that would show the board whole, and --size fit where the window
// holds a board at all.
TEST(Terminal, ABoardLargerThanTheWindowIsShownAfterOneWarning) {
    const std::string larger = " characters, larger than\r\nthe window's ";
    const std::string braille = " (--cells braille shows it whole in this window)";
    const std::string fit = " (--size fit gives a board that fits)";
    const struct {
        std::vector<const char*> arguments;
        unsigned short height;
        unsigned short width;  // 1 is the narrowest there is; 0 would mean no width known
        std::string board;     // what the board and the window take
        const char* stats;
    } cases[] = {
        {{"--size", "30x60"},
         40,
         40,
         "30 x 60 cells takes 37 lines of 62" + larger + "40 lines of 40" + braille,
         "Rows: 30,\tColumns: 60,"},
        // No board at all fits a window of one column.
        {{"--size", "30x60"},
         40,
         1,
         "30 x 60 cells takes 37 lines of 62" + larger + "40 lines of 1",
         "Rows: 30,\tColumns: 60,"},
        {{"--size", "30x60"},
         34,
         62,
         "30 x 60 cells takes 37 lines of 62" + larger + "34 lines of 62" + braille,
         "Rows: 30,\tColumns: 60,"},
        // Too narrow for it in braille too (32 columns).
        {{"--size", "30x60"},
         20,
         20,
         "30 x 60 cells takes 37 lines of 62" + larger + "20 lines of 20" + fit,
         "Rows: 30,\tColumns: 60,"},
        // In braille a character holds 4 rows by 2 columns of cells.
        {{"--size", "77x156", "--cells", "braille"},
         24,
         80,
         "77 x 156 cells takes 27 lines of 80" + larger + "24 lines of 80" + fit,
         "Rows: 77,\tColumns: 156,"},
        {{"--cells=braille", "--size=76x157"},
         24,
         80,
         "76 x 157 cells takes 26 lines of 81" + larger + "24 lines of 80" + fit,
         "Rows: 76,\tColumns: 157,"},
    };
    for (const auto& test : cases) {
        const std::string warning = "life: this board of " + test.board + "\r\n";
        SCOPED_TRACE(warning);
        Session session = start(test.arguments, test.width, test.height);
        ASSERT_GT(session.pid, 0);
        answer(session, setUpMenu, "4\n");
        answer(session, warning + "|||", "");
        answer(session, test.stats, "");
        answer(session, pause, "x\n");
        answer(session, mainMenu, "3\n");
        answer(session, pause, "x\n");
        answer(session, mainMenu, "6\n");
        EXPECT_EQ(exitStatus(session), 0);
        EXPECT_EQ(session.screen.find(warning), session.screen.rfind(warning)) << session.screen;
    }
}

// A refused file's --size loads it; where the window then shows it whole
// only in braille, the refusal says that too, and not where it shows it in
// characters already or where standard output is no terminal.
TEST(Terminal, ARefusalOffersBrailleWhereOnlyBrailleShowsTheBoardWhole) {
    const TempFolder folder;
    ASSERT_FALSE(folder.path().empty());
    const std::string file = folder.path() + "/wide.txt";
    FILE* written = std::fopen(file.c_str(), "w");
    ASSERT_NE(written, nullptr);
    std::fputs("25 45\n", written);
    for (int row = 0; row < 25; ++row) {
        std::fputs((std::string(45, '*') + "\n").c_str(), written);
    }
    std::fclose(written);
    const std::string refused =
        " gives 25 rows and 45 columns; this run's board holds at most 23 "
        "rows by 43 columns: use --size 25x45 to load it";
    const struct {
        unsigned short height;
        std::string after;
    } cases[] = {
        {24, " or --size 25x45 --cells braille to see it whole in this window."},
        {32, "."},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.height);
        Session session = start({file.c_str()}, 80, test.height);
        ASSERT_GT(session.pid, 0);
        answer(session, "The file " + file, "");
        const size_t from = session.seen;
        answer(session, "\r\nYou have the following options:", "");
        // The message's words, wherever its lines break.
        std::string words = session.screen.substr(from, session.seen - from);
        for (size_t end = words.find("\r\n"); end != std::string::npos; end = words.find("\r\n")) {
            words.replace(end, 2, " ");
        }
        EXPECT_EQ(words, refused + test.after + " You have the following options:");
        answer(session, setUpMenu, "3\n");
        answer(session, pause, "x\n");
        answer(session, mainMenu, "6\n");
        EXPECT_EQ(exitStatus(session), 0);
    }
}

TEST(Terminal, NoWarningWhereTheBoardFitsOrNoSizeWasSet) {
    const struct {
        std::vector<const char*> arguments;
        unsigned short height;
        unsigned short width;
    } runs[] = {
        {{"--size", "30x60"}, 37, 62},
        {{"--size", "68x156", "--cells", "braille"}, 24, 80},
        {{}, 24, 20},
        {{"--cells", "braille"}, 5, 5},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.width);
        Session session = start(run.arguments, run.width, run.height);
        ASSERT_GT(session.pid, 0);
        answer(session, setUpMenu, "4\n");
        answer(session, pause, "x\n");
        answer(session, mainMenu, "6\n");
        EXPECT_EQ(exitStatus(session), 0);
        EXPECT_EQ(session.screen.find("life: "), std::string::npos) << session.screen;
    }
}

// --size fit: the largest board that every screen shows whole, Animate's
// frame with the lines after it included (the window's lines - 7 by its
// columns - 2 cells, or four times the rows and twice the columns in
// braille), each side at most 1000. The random board is of that size, and
// no warning comes before it.
TEST(Terminal, SizeFitGivesTheLargestBoardTheWindowShowsWhole) {
    const struct {
        unsigned short height;
        unsigned short width;
        const char* cells;
        const char* stats;
        int frameWidth;  // the characters of the frame's top line
    } cases[] = {
        {24, 80, "chars", "Rows: 17,\tColumns: 78,", 80},
        {24, 80, "braille", "Rows: 68,\tColumns: 156,", 80},
        {300, 1100, "chars", "Rows: 293,\tColumns: 1000,", 1002},
        {300, 1100, "braille", "Rows: 1000,\tColumns: 1000,", 502},
        // Just large enough for a board of 5 x 5.
        {12, 7, "chars", "Rows: 5,\tColumns: 5,", 7},
        // Too small for a board of 5 x 5 at one character a cell, not in braille.
        {11, 6, "braille", "Rows: 16,\tColumns: 8,", 6},
        {9, 5, "braille", "Rows: 8,\tColumns: 6,", 5},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.stats);
        Session session = start({"--cells", test.cells, "--size=fit"}, test.width, test.height);
        ASSERT_GT(session.pid, 0);
        answer(session, setUpMenu, "4\n");
        answer(session, "\r\n" + std::string(static_cast<size_t>(test.frameWidth), '|') + "\r\n",
               "");
        answer(session, test.stats, "");
        answer(session, pause, "x\n");
        answer(session, mainMenu, "6\n");
        EXPECT_EQ(exitStatus(session), 0);
        EXPECT_EQ(session.screen.find("life: "), std::string::npos) << session.screen;
    }
}

// A window that shrinks under --size fit: the next board shown is larger
// than the new window, and the line names that window, not the one the
// run was measured in.
TEST(Terminal, AWindowThatShrinksUnderSizeFitIsNamedAsItIsNow) {
    Session session = start({"--size", "fit"}, 80, 24);
    ASSERT_GT(session.pid, 0);
    answer(session, setUpMenu, "4\n");
    answer(session, "Rows: 17,\tColumns: 78,", "");
    winsize smaller{};
    smaller.ws_row = 20;
    smaller.ws_col = 80;
    ASSERT_EQ(ioctl(session.fd, TIOCSWINSZ, &smaller), 0);
    answer(session, pause, "x\n");
    answer(session, mainMenu, "3\n");
    answer(session,
           "life: this board of 17 x 78 cells takes 24 lines of 80 characters, larger than\r\n"
           "the window's 20 lines of 80 (--cells braille shows it whole in this window)\r\n",
           "");
    answer(session, pause, "x\n");
    answer(session, mainMenu, "6\n");
    EXPECT_EQ(exitStatus(session), 0);
}

// A window too small for the smallest board is refused in a message that
// gives its size and the room that board takes, and so is a terminal that
// gives no size (0 is unknown); the program ends with 2.
TEST(Terminal, SizeFitInAWindowTooSmallOrOfNoSizeIsRefused) {
    const std::string tooSmall = "--size fit: a window of ";
    const std::string unknown =
        "--size fit takes the size of the window, and the terminal does "
        "not give it";
    const struct {
        unsigned short height;
        unsigned short width;
        const char* cells;
        std::string refusal;
    } cases[] = {
        {11, 6, "chars",
         tooSmall + "11 lines by 6 columns is too small for a board of\r\n"
                    "5 x 5, which takes 12 lines by 7 columns"},
        {24, 6, "chars",
         tooSmall + "24 lines by 6 columns is too small for a board of\r\n"
                    "5 x 5, which takes 12 lines by 7 columns"},
        {8, 80, "braille",
         tooSmall + "8 lines by 80 columns is too small for a board of\r\n"
                    "5 x 5, which takes 9 lines by 5 columns"},
        {1, 1, "chars",
         tooSmall + "1 line by 1 column is too small for a board of\r\n"
                    "5 x 5, which takes 12 lines by 7 columns"},
        {24, 4, "braille",
         tooSmall + "24 lines by 4 columns is too small for a board of\r\n"
                    "5 x 5, which takes 9 lines by 5 columns"},
        {0, 0, "chars", unknown},
        {24, 0, "braille", unknown},
        {0, 80, "chars", unknown},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.refusal);
        Session session = start({"--size", "fit", "--cells", test.cells}, test.width, test.height);
        ASSERT_GT(session.pid, 0);
        readToEnd(session);
        EXPECT_EQ(exitStatus(session), 2);
        EXPECT_EQ(session.screen, "life: " + test.refusal + "\r\n");
    }
}

// With standard output and standard error a pipe, the window is that of the
// terminal standard input is.
TEST(Terminal, SizeFitMeasuresTheTerminalOfStandardInput) {
    int output[2] = {-1, -1};
    ASSERT_EQ(pipe(output), 0);
    winsize window{};
    window.ws_row = 30;
    window.ws_col = 50;
    int terminal = -1;
    const pid_t pid = forkpty(&terminal, nullptr, nullptr, &window);
    if (pid == 0) {
        dup2(output[1], STDOUT_FILENO);
        dup2(output[1], STDERR_FILENO);
        close(output[0]);
        close(output[1]);
        execl(lifePath, lifePath, "--size", "fit", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(output[1]);
    ASSERT_GT(pid, 0);
    const std::string keys = "4\nx\n6\n";
    ASSERT_EQ(write(terminal, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    std::string shown;
    char chunk[4096];
    for (ssize_t got = 0; (got = read(output[0], chunk, sizeof chunk)) > 0;) {
        shown.append(chunk, static_cast<size_t>(got));
    }
    close(output[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    close(terminal);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_NE(shown.find("\nRows: 23,\tColumns: 48,"), std::string::npos) << shown;
}

// --- Runs without the menus at a terminal ---------------------------------------

// A file of the program's own format: rows x cols, every third cell live.
void putBoardFile(const std::string& path, int numRows, int numCols) {
    std::string text = std::to_string(numRows) + " " + std::to_string(numCols) + "\n";
    for (int r = 0; r < numRows; ++r) {
        for (int c = 0; c < numCols; ++c) {
            text += (r * numCols + c) % 3 == 0 ? '*' : '-';
        }
        text += '\n';
    }
    FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs(text.c_str(), file);
    std::fclose(file);
}

std::string fileText(const std::string& path) {
    std::string text;
    FILE* file = std::fopen(path.c_str(), "r");
    for (int ch = 0; file != nullptr && (ch = std::fgetc(file)) != EOF;) {
        text += static_cast<char>(ch);
    }
    if (file != nullptr) {
        std::fclose(file);
    }
    return text;
}

std::vector<std::string> folderNames(const std::string& path) {
    std::vector<std::string> names;
    DIR* folder = opendir(path.c_str());
    for (dirent* entry = nullptr; folder != nullptr && (entry = readdir(folder)) != nullptr;) {
        if (entry->d_name[0] != '.' || std::strlen(entry->d_name) > 2) {
            names.emplace_back(entry->d_name);
        }
    }
    if (folder != nullptr) {
        closedir(folder);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A long run shows its progress on the terminal, redrawn in place; Ctrl-C stops it at once,
// clears the line, says where it stopped, writes nothing and ends by SIGINT.
TEST(Terminal, CtrlCStopsALongRunShowingItsProgressAndWritesNothing) {
    const TempFolder folder;
    const std::string board = folder.path() + "/big.txt";
    const std::string out = folder.path() + "/out.rle";
    putBoardFile(board, 1000, 1000);
    FILE* old = std::fopen(out.c_str(), "w");
    ASSERT_NE(old, nullptr);
    std::fputs("old\n", old);
    std::fclose(old);
    Session session =
        start({"--size", "1000x1000", "-g", "1000000000000", "-o", out.c_str(), board.c_str()});
    ASSERT_TRUE(waitFor(session, "\rgeneration ")) << session.screen;
    ASSERT_TRUE(waitFor(session, " of 1000000000000 [")) << session.screen;
    ASSERT_TRUE(waitFor(session, " generations/s, ")) << session.screen;
    ASSERT_TRUE(waitFor(session, "\rgeneration ")) << session.screen;  // drawn again
    const auto pressed = std::chrono::steady_clock::now();
    ASSERT_EQ(write(session.fd, ctrlC, 1), 1);
    int status = 0;
    while (waitpid(session.pid, &status, WNOHANG) != session.pid) {
        usleep(2000);
    }
    const auto took = std::chrono::steady_clock::now() - pressed;
    // A tenth of a second at most in a plain build; a sanitizer build's
    // generations are many times slower.
    EXPECT_LT(took, std::chrono::milliseconds(500));
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
    readToEnd(session);
    close(session.fd);
    EXPECT_NE(session.screen.find("\rlife: stopped by Ctrl-C at generation "), std::string::npos)
        << session.screen;
    EXPECT_EQ(fileText(out), "old\n");
    EXPECT_EQ(folderNames(folder.path()), (std::vector<std::string>{"big.txt", "out.rle"}));
}

// A short run shows no progress, but a closing line: the generations, the live cells, the time.
TEST(Terminal, AShortRunEndsWithItsClosingLine) {
    const TempFolder folder;
    const std::string board = folder.path() + "/small.txt";
    putBoardFile(board, 3, 3);
    Session session = start({"-g", "12", board.c_str()});
    readToEnd(session);
    EXPECT_EQ(exitStatus(session), 0);
    const std::string closing =
        "x = 3, y = 3, rule = B3/S23:P3,3\r\n!\r\n"
        "life: 12 generations played, 0 live cells, ";
    const std::size_t at = session.screen.find(closing);
    ASSERT_NE(at, std::string::npos) << session.screen;
    // The time to a hundredth of a second: a board that is still after two generations takes 0.00.
    EXPECT_EQ(session.screen.substr(at + closing.size(), 7), "0.00 s;") << session.screen;
    EXPECT_EQ(session.screen.find("generation 12 of"), std::string::npos) << session.screen;
}

// A board that stands still ends the longest run at once, and the closing line says from when.
TEST(Terminal, AStillBoardEndsTheLongestRunAtOnce) {
    const TempFolder folder;
    const std::string board = folder.path() + "/block.txt";
    FILE* file = std::fopen(board.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs("4 4\n----\n-**-\n-**-\n----\n", file);
    std::fclose(file);
    Session session = start({"-g", "1000000000000", board.c_str()});
    readToEnd(session);
    EXPECT_EQ(exitStatus(session), 0);
    EXPECT_NE(session.screen.find("life: 1000000000000 generations played, 4 live cells, "),
              std::string::npos)
        << session.screen;
    EXPECT_NE(session.screen.find(" s; the board stood still from generation 0\r\n"),
              std::string::npos)
        << session.screen;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc < 2 && !testing::GTEST_FLAG(list_tests)) {
        return 2;
    }
    lifePath = argc < 2 ? nullptr : argv[1];
    return RUN_ALL_TESTS();
}
