// The program with its standard input and output on pipes, a directory or
// nothing at all, and SIGINT sent by kill, as scripts and other programs
// run it.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "io/output.h"
#include "program.h"
#include "temp_folder.h"

namespace {

struct Child {
    pid_t pid = -1;
    int out = -1;          // the program's standard output
    int err = -1;          // its standard error
    std::string outSoFar;  // what readUntil has read of the output
};

// How the program is started, beyond its standard input.
struct Start {
    bool sigintIgnored = false;
    int output = -1;                       // its standard output, or a pipe if -1
    std::vector<const char*> arguments;    // after the program's path
    std::vector<std::string> environment;  // NAME=VALUE, added to the test's own
};

// Starts the program with input as its standard input (closed if -1), a
// pipe for its standard error, and as how says.
Child start(int input, Start how = {}) {
    int out[2];
    int err[2];
    if (pipe(out) != 0 || pipe(err) != 0) {
        return {};
    }
    // A program that ends early is reported by its status; writing to it
    // must not end the test by SIGPIPE. The program keeps SIGPIPE's default.
    signal(SIGPIPE, SIG_IGN);
    Child run;
    run.pid = fork();
    if (run.pid == 0) {
        signal(SIGPIPE, SIG_DFL);
        if (input >= 0) {
            dup2(input, STDIN_FILENO);
        } else {
            close(STDIN_FILENO);
        }
        dup2(how.output >= 0 ? how.output : out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        if (how.sigintIgnored) {
            signal(SIGINT, SIG_IGN);
        }
        for (std::string& setting : how.environment) {
            putenv(setting.data());
        }
        how.arguments.insert(how.arguments.begin(), lifePath);
        how.arguments.push_back(nullptr);
        execv(lifePath, const_cast<char* const*>(how.arguments.data()));
        _exit(127);
    }
    close(out[1]);
    close(err[1]);
    run.out = out[0];
    run.err = err[0];
    return run;
}

std::string readAll(int fd) {
    std::string text;
    char chunk[4096];
    for (ssize_t got = 0; (got = read(fd, chunk, sizeof chunk)) > 0;) {
        text.append(chunk, static_cast<size_t>(got));
    }
    close(fd);
    return text;
}

// Reads the program's output until text has come (or the output ends).
void readUntil(Child& run, const std::string& text) {
    char chunk[4096];
    while (run.outSoFar.find(text) == std::string::npos) {
        const ssize_t got = read(run.out, chunk, sizeof chunk);
        if (got <= 0) {
            return;
        }
        run.outSoFar.append(chunk, static_cast<size_t>(got));
    }
}

// What the program wrote, and how it ended: its exit status, or 128 and a signal.
struct Ended {
    std::string out;
    std::string err;
    int status;
};

Ended finish(Child& run) {
    Ended ended{run.outSoFar + readAll(run.out), readAll(run.err), -1};
    int status = 0;
    waitpid(run.pid, &status, 0);
    ended.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return ended;
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

int lineCount(const std::string& text, const std::string& line) {
    int count = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) {
        ++count;
    }
    return count;
}

// Standard input that cannot be read is not the end of input: one line on
// standard error says why, and the status is 1.
TEST(Streams, StandardInputThatCannotBeReadEndsWithStatusOne) {
    const TempFolder folder;
    const int directory = open(folder.path().c_str(), O_RDONLY);
    ASSERT_GE(directory, 0);
    const struct {
        const char* name;
        int input;
        const char* reason;
    } cases[] = {
        {"a directory", directory, "Is a directory"},
        {"closed", -1, "Bad file descriptor"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Child run = start(test.input);
        const Ended ended = finish(run);
        EXPECT_EQ(ended.status, 1);
        EXPECT_EQ(ended.err,
                  std::string("life: cannot read standard input: ") + test.reason + "\n");
        // The set-up menu, and the line end that ends its prompt, as at the
        // end of input.
        EXPECT_TRUE(endsWith(ended.out, "[4] Generate Random Board\n\n")) << ended.out;
    }
    close(directory);
}

// With standard output and error both closed, nothing the program writes
// lands anywhere, not even in a descriptor of its own: the status says so.
TEST(Streams, ClosedOutputAndErrorEndWithStatusOne) {
    int in[2];
    ASSERT_EQ(pipe(in), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], STDIN_FILENO);
        close(in[0]);
        close(in[1]);
        close(STDOUT_FILENO);
        close(STDERR_FILENO);
        execl(lifePath, lifePath, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(in[0]);
    // The program may have ended at its first write before the answers
    // arrive: a write that finds the pipe closed must not end the test.
    signal(SIGPIPE, SIG_IGN);
    const std::string script = "3\nx\n6\n";
    const ssize_t written = write(in[1], script.data(), script.size());
    EXPECT_TRUE(written == static_cast<ssize_t>(script.size()) || errno == EPIPE);
    close(in[1]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

// A standard input left non-blocking by another program gives "no data yet"
// before anything is written to it: that is waited out, not taken as its end.
TEST(Streams, ANonBlockingInputIsWaitedOn) {
    int in[2];
    ASSERT_EQ(pipe(in), 0);
    ASSERT_EQ(fcntl(in[0], F_SETFL, fcntl(in[0], F_GETFL) | O_NONBLOCK), 0);
    Child run = start(in[0]);
    close(in[0]);
    pollfd output{run.out, POLLIN, 0};
    ASSERT_EQ(poll(&output, 1, 10000), 1);  // the banner is out, and the menu waits
    usleep(200000);
    int status = 0;
    EXPECT_EQ(waitpid(run.pid, &status, WNOHANG), 0) << "the program did not wait for input";
    const std::string script = "3\nx\n6\n";
    ASSERT_EQ(write(in[1], script.data(), script.size()), static_cast<ssize_t>(script.size()));
    close(in[1]);
    const Ended ended = finish(run);
    EXPECT_EQ(ended.status, 0);
    EXPECT_EQ(ended.err, "");
    EXPECT_EQ(lineCount(ended.out, "Rows: 15,\tColumns: 20,\tLive: 72,\tPercent: 0.24\n"), 1);
    EXPECT_TRUE(endsWith(ended.out, "[6] Stop the Program\n")) << ended.out;
}

// Started with SIGINT ignored (in the background of a shell without job
// control), the program keeps it ignored, as every tool does: SIGINT at the
// main menu does not end it. A step after it leaves the input that follows
// to the main menu.
TEST(Streams, ASigintIgnoredAtTheStartStaysIgnored) {
    int in[2];
    ASSERT_EQ(pipe(in), 0);
    // The program alone holds the input open: once closed here, it ends.
    ASSERT_EQ(fcntl(in[1], F_SETFD, FD_CLOEXEC), 0);
    Child run = start(in[0], {true, -1, {}, {}});
    close(in[0]);
    const std::string setUp = "3\nx\n";
    ASSERT_EQ(write(in[1], setUp.data(), setUp.size()), static_cast<ssize_t>(setUp.size()));
    readUntil(run, "[6] Stop the Program\n");
    kill(run.pid, SIGINT);
    usleep(100000);
    ASSERT_EQ(write(in[1], "3\n", 2), 2);
    readUntil(run, "Live: 72,\tPercent: 0.24\nEnter any letter");
    ASSERT_EQ(write(in[1], "x\n", 2), 2);
    usleep(100000);
    ASSERT_EQ(write(in[1], "6\n", 2), 2);
    usleep(100000);
    close(in[1]);
    const Ended ended = finish(run);
    EXPECT_EQ(ended.status, 0);
    EXPECT_TRUE(endsWith(ended.out, "[6] Stop the Program\n")) << ended.out;
}

// After a SIGINT (kill) cancels a step, the piped input goes on: what comes
// after it answers the main menu, and the board is shown again. A line end
// goes before the menu only where the program's own line was left open, as
// no terminal showed a ^C.
TEST(Streams, AfterASigintThePipedInputGoesOn) {
    const struct {
        const char* name;
        const char* before;  // piped in first; then the SIGINT
        const char* await;   // shown when the SIGINT comes
        const char* ended;   // what the program adds before the menu
    } cases[] = {
        {"at the turn prompt", "3\nx\n1\n", "How many turns do you want to play for? ", "\n"},
        {"at the set-up menu", "3\nx\n4\n",
         "[6] Stop the Program\nYou have the following options:\n"
         "[1] Enter New Board via Keyboard\n[2] Load Board from Data File\n"
         "[3] Use Predefined Board\n[4] Generate Random Board\n",
         ""},
        // The path reader is looking past the blank for the quote's close,
        // waiting for the rest of the line: the Ctrl-C is not taken for the
        // end of the input, and "c" then answers the main menu.
        {"in a path's look-ahead", "3\nx\n4\n2\na'b c ",
         "Please enter the entire file path to the file including its name and extension: ", "\n"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        int in[2];
        ASSERT_EQ(pipe(in), 0);
        ASSERT_EQ(fcntl(in[1], F_SETFD, FD_CLOEXEC), 0);
        Child run = start(in[0]);
        close(in[0]);
        const std::string before = test.before;
        ASSERT_EQ(write(in[1], before.data(), before.size()), static_cast<ssize_t>(before.size()));
        readUntil(run, test.await);
        kill(run.pid, SIGINT);
        const std::string after = "3\nx\n6\n";
        ASSERT_EQ(write(in[1], after.data(), after.size()), static_cast<ssize_t>(after.size()));
        close(in[1]);
        const Ended ended = finish(run);
        EXPECT_EQ(ended.status, 0);
        EXPECT_EQ(ended.err, "");
        const std::string cancelled =
            std::string(test.await) + test.ended + "Please select an option:\n";
        EXPECT_NE(ended.out.find(cancelled), std::string::npos) << ended.out;
        EXPECT_EQ(lineCount(ended.out, "Rows: 15,\tColumns: 20,\tLive: 72,"), 2) << ended.out;
        EXPECT_TRUE(endsWith(ended.out, "[6] Stop the Program\n")) << ended.out;
    }
}

// A path whose inner quote is still open when the piped answers pause: the
// rest of its line, sent after the pause, is the rest of the name, and the
// answers after it are read in their turn.
TEST(Streams, APathWhoseRestComesAfterAPauseIsReadWhole) {
    int in[2];
    ASSERT_EQ(pipe(in), 0);
    ASSERT_EQ(fcntl(in[1], F_SETFD, FD_CLOEXEC), 0);
    Child run = start(in[0]);
    close(in[0]);
    const std::string first = "2\nx'y";
    ASSERT_EQ(write(in[1], first.data(), first.size()), static_cast<ssize_t>(first.size()));
    // The prompt comes out as the program waits for the rest of the line.
    readUntil(run, "including its name and extension: ");
    usleep(500000);
    const std::string rest = "z\n3\nx\n6\n";
    ASSERT_EQ(write(in[1], rest.data(), rest.size()), static_cast<ssize_t>(rest.size()));
    close(in[1]);
    const Ended ended = finish(run);
    EXPECT_EQ(ended.status, 0);
    EXPECT_NE(ended.out.find("extension: The file x'yz could not be opened: no such file or "
                             "directory.\nYou have the following options:\n"),
              std::string::npos)
        << ended.out;
    EXPECT_EQ(lineCount(ended.out, "Rows: 15,\tColumns: 20,\tLive: 72,\tPercent: 0.24\n"), 1);
    EXPECT_TRUE(endsWith(ended.out, "[6] Stop the Program\n")) << ended.out;
}

// What the file at path holds.
std::string fileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Waits until text is in the file at path count times, or twenty seconds
// have passed.
bool waitForInFile(const std::string& path, const std::string& text, int count) {
    for (int waited = 0; waited < 2000; ++waited) {
        if (lineCount(fileText(path), text) >= count) {
            return true;
        }
        usleep(10000);
    }
    return false;
}

// The program with its answers piped in and its output to a file, sent
// SIGINT after prepare(pid) sees the moment come; then "6" answers the main
// menu. Gives the file's text.
std::string cancelledIntoAFile(const std::string& answers, std::vector<const char*> arguments,
                               const std::function<void(pid_t, const std::string&)>& prepare) {
    const TempFolder folder;
    const std::string shown = folder.path() + "/out.txt";
    const int output = open(shown.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int in[2];
    if (output < 0 || pipe(in) != 0) {
        ADD_FAILURE() << "no file or pipe";
        return "";
    }
    fcntl(in[1], F_SETFD, FD_CLOEXEC);
    EXPECT_EQ(write(in[1], answers.data(), answers.size()), static_cast<ssize_t>(answers.size()));
    Child run = start(in[0], {false, output, std::move(arguments), {}});
    close(in[0]);
    close(output);
    prepare(run.pid, shown);
    kill(run.pid, SIGINT);
    EXPECT_EQ(write(in[1], "6\n", 2), 2);
    close(in[1]);
    const Ended ended = finish(run);
    EXPECT_EQ(ended.status, 0) << ended.err;
    return fileText(shown);
}

// Output to a file: after a SIGINT that cancels a step, the main menu starts
// on a line of its own, after exactly one line end where the program's line
// was left open. There no terminal showed a ^C.
TEST(Streams, IntoAFileTheMenuAfterASigintStartsOnItsOwnLine) {
    // Display's pause: the prompt is written out as the program waits.
    const std::string paused =
        cancelledIntoAFile("3\nx\n3\n", {}, [](pid_t, const std::string& shown) {
            EXPECT_TRUE(waitForInFile(shown, "continue: ", 2)) << fileText(shown);
        });
    const std::string menu = "continue: \nPlease select an option:\n";
    const size_t pause = paused.rfind("continue: ");
    ASSERT_NE(pause, std::string::npos) << paused;
    EXPECT_EQ(paused.substr(pause, menu.size()), menu) << paused;
    // A file read for a new board, with the path prompt still in the buffer,
    // after a board whose lines are as long as the prompt is.
    const TempFolder folder;
    const std::string file = folder.path() + "/slow.txt";
    ASSERT_TRUE(writeSlowBoardFile(file));
    const std::string loading = cancelledIntoAFile(
        "4\nx\n4\n2\n" + file + "\n", {"--size", "20x78"}, [&file](pid_t pid, const std::string&) {
            EXPECT_TRUE(waitUntilOpen(pid, file)) << "the file was never opened";
        });
    EXPECT_NE(loading.find("name and extension: \nPlease select an option:\n"), std::string::npos)
        << loading;
}

// The program with calls that fail on request (see fault_shim.cpp), its
// answers from a pipe, the environment given: what it wrote, and how it ended.
Ended runFaulted(const std::string& answers, std::vector<std::string> environment) {
    int in[2];
    if (pipe(in) != 0 ||
        write(in[1], answers.data(), answers.size()) != static_cast<ssize_t>(answers.size())) {
        ADD_FAILURE() << "no pipe for the answers";
    }
    close(in[1]);
    environment.push_back(std::string("LD_PRELOAD=") + LIFE_FAULT_SHIM);
    Child run = start(in[0], {false, -1, {}, std::move(environment)});
    close(in[0]);
    return finish(run);
}

// A board file that opens but whose open descriptor cannot be checked (an
// input/output error) is not opened, and its reason is told as the system
// gives it, with a capital letter made small and anything else kept.
TEST(Faults, AnOpenedFileThatCannotBeCheckedIsNotOpened) {
    if (*LIFE_FAULT_SHIM == '\0') {
        GTEST_SKIP() << "no call can be made to fail: " << LIFE_NO_FAULT_SHIM;
    }
    const TempFolder folder;
    const std::string file = folder.path() + "/glider.txt";
    std::ofstream(file) << "3 3\n.*.\n..*\n***\n";
    const struct {
        const char* reason;  // what strerror gives, if not the system's own
        const char* shown;
    } cases[] = {
        {nullptr, "input/output error"},
        {"i/o fault", "i/o fault"},
        {".fault", ".fault"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.shown);
        std::vector<std::string> environment{"LIFE_FAULT_FSTAT=" + std::to_string(EIO)};
        if (test.reason != nullptr) {
            environment.push_back(std::string("LIFE_FAULT_STRERROR=") + test.reason);
        }
        const Ended ended = runFaulted("2\n" + file + "\n3\nx\n6\n", environment);
        EXPECT_EQ(ended.status, 0) << ended.err;
        // A message longer than 80 columns goes on on the next line.
        std::string joined = ended.out;
        std::replace(joined.begin(), joined.end(), '\n', ' ');
        EXPECT_NE(joined.find("extension: The file " + file + " could not be opened: " +
                              test.shown + ". You have the following options: "),
                  std::string::npos)
            << ended.out;
    }
}

// A write to standard output that takes nothing is no error: it is tried
// again, and the output is as it would have been.
TEST(Faults, AWriteThatTakesNothingIsTriedAgain) {
    if (*LIFE_FAULT_SHIM == '\0') {
        GTEST_SKIP() << "no call can be made to fail: " << LIFE_NO_FAULT_SHIM;
    }
    const std::string answers = "3\nx\n6\n";
    const Ended plain = runFaulted(answers, {});
    const Ended faulted = runFaulted(answers, {"LIFE_FAULT_WRITE_ZERO=3"});
    EXPECT_EQ(faulted.status, 0);
    EXPECT_EQ(faulted.err, "");
    EXPECT_EQ(faulted.out, plain.out);
    EXPECT_TRUE(endsWith(plain.out, "[6] Stop the Program\n")) << plain.out;
}

// SIGINT sent again and again while the program waits for a full pipe to
// take its output: the writes are resumed and no line is lost or cut; Play
// stops, and what follows in the input, which a pipe does not drop, answers
// the main menu.
TEST(Streams, SigintWhileWritingToAFullPipeLosesNothing) {
    const int turns = 200;  // far more output than a pipe holds
    std::string script = "3\nx\n1\n" + std::to_string(turns) + "\ny\n";
    for (int turn = 0; turn < turns; ++turn) {
        script += "x\n";
    }
    script += "6\n";
    int in[2];
    ASSERT_EQ(pipe(in), 0);
    ASSERT_EQ(write(in[1], script.data(), script.size()), static_cast<ssize_t>(script.size()));
    close(in[1]);
    Child run = start(in[0]);
    close(in[0]);
    // Once the first turn is shown, no more is read: the rest of the turns
    // fill the pipe, and the program waits on it.
    readUntil(run, "Percent: 0.24\nEnter any letter");
    usleep(200000);
    for (int signal = 0; signal < 20; ++signal) {
        kill(run.pid, SIGINT);
        usleep(5000);
    }
    const Ended ended = finish(run);
    ASSERT_EQ(ended.status, 0) << ended.err;
    EXPECT_EQ(ended.err, "");
    // Every line is whole: a frame line, a statistics line, a menu line, a
    // prompt with its answer's line end (the first turn's board follows the
    // confirmation on its line), or empty.
    std::istringstream lines(ended.out);
    int shown = 0;
    for (std::string line; std::getline(lines, line);) {
        const bool boardLine = line.size() == 22 && line.front() == '|' && line.back() == '|';
        const bool known = line.empty() || line.rfind("Rows: 15,\tColumns: 20,\tLive: ", 0) == 0 ||
                           line.rfind("[", 0) == 0 || line.rfind("Please ", 0) == 0 ||
                           line.rfind("You have", 0) == 0 || line.rfind("Conway's", 0) == 0 ||
                           line.rfind("This program", 0) == 0 ||
                           line == "Enter any letter then press enter to continue: " ||
                           line ==
                               "How many turns do you want to play for? Are you sure? (y/n) It "
                               "may take awhile to go through 200 turns. "
                               "||||||||||||||||||||||";
        EXPECT_TRUE(boardLine || known) << "a cut line: \"" << line << "\"";
        shown += line.rfind("Rows: ", 0) == 0 ? 1 : 0;
    }
    EXPECT_LT(shown, turns) << "Play was not stopped";
    // The answers left over reached the main menu, each a complaint there.
    EXPECT_GT(lineCount(ended.out, "Please enter an option from 1 to 6.\n"), 0);
    EXPECT_TRUE(endsWith(ended.out, "[6] Stop the Program\n")) << ended.out;
}

// Standard output and error on one pipe, as with 2>&1: what the program
// wrote before a message on standard error comes out before it, whole.
TEST(Streams, OutputAndErrorOnOnePipeKeepTheirOrder) {
    const TempFolder folder;
    const int directory = open(folder.path().c_str(), O_RDONLY);
    ASSERT_GE(directory, 0);
    int both[2];
    ASSERT_EQ(pipe(both), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(directory, STDIN_FILENO);
        dup2(both[1], STDOUT_FILENO);
        dup2(both[1], STDERR_FILENO);
        execl(lifePath, lifePath, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(both[1]);
    close(directory);
    const std::string text = readAll(both[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    EXPECT_EQ(text.rfind("Conway's Game of Life\n", 0), 0U) << text;
    EXPECT_TRUE(endsWith(text,
                         "[4] Generate Random Board\n\nlife: cannot read standard input: Is a "
                         "directory\n"))
        << text;
}

// Standard output's buffer, in a process of its own on a pipe: pieces
// larger than the buffer, runs far longer than it with no flush, single
// characters between them; all arrive whole and in order, and what is still
// held when the process exits is written then.
TEST(Streams, LongUnflushedOutputArrivesWholeAndInOrder) {
    std::string expected;
    for (int piece = 0; piece < 40; ++piece) {
        const auto size = static_cast<size_t>(piece % 4 == 0 ? 20000 : 1 + piece * 397);
        expected += std::string(size, static_cast<char>('a' + piece % 26));
        expected += static_cast<char>('0' + piece % 10);
    }
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        watchOutput();
        for (size_t at = 0; at < expected.size();) {
            const size_t run = expected.find_first_of("0123456789", at) - at;
            std::cout.write(expected.data() + at, static_cast<std::streamsize>(run));
            std::cout.put(expected[at + run]);
            at += run + 1;
        }
        std::exit(0);
    }
    close(out[1]);
    const std::string text = readAll(out[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(text.size(), expected.size());
    EXPECT_TRUE(text == expected) << "the output differs from what was written";
}

// Standard output written as a packet socket takes it, one packet a write:
// ten Play turns at 1000 x 1000 leave each board in whole 64 KiB writes, the
// last of them with its statistics line, where each line was a write of its
// own before.
TEST(Streams, ABoardLeavesInWholeBuffersWithItsStatisticsLine) {
    constexpr size_t bufferBytes = 65536;
    int packets[2];
    int answers[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, packets), 0);
    ASSERT_EQ(pipe(answers), 0);
    std::string typed = "4\nx\n1\n10\n";
    for (int turn = 0; turn < 10; ++turn) {
        typed += "x\n";
    }
    typed += "6\n";
    ASSERT_EQ(write(answers[1], typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
    close(answers[1]);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(answers[0], STDIN_FILENO);
        dup2(packets[1], STDOUT_FILENO);
        execl(lifePath, lifePath, "--size", "1000x1000", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(answers[0]);
    close(packets[1]);
    static char packet[bufferBytes + 1];
    int boardWrites = 0;
    int boards = 0;
    for (ssize_t got = 0; (got = recv(packets[0], packet, sizeof packet, 0)) > 0;) {
        const std::string text(packet, static_cast<size_t>(got));
        if (text.find('|') == std::string::npos) {
            continue;  // a menu or a prompt
        }
        ++boardWrites;
        const size_t stats = text.rfind("\nRows: ");
        const bool last =
            stats != std::string::npos && text.find('\n', stats + 1) == text.size() - 1;
        boards += last ? 1 : 0;
        EXPECT_TRUE(text.size() == bufferBytes || last) << "a write of " << text.size() << " bytes";
    }
    close(packets[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The set-up board and ten turns, each some 1,005,000 bytes.
    EXPECT_EQ(boards, 11);
    EXPECT_LE(boardWrites, 11 * 16);
}

}  // namespace
