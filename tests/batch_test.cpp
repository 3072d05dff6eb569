// The program writing boards, run as a script runs it: --generations runs
// without the menus, against the plain generation; every example converted
// and back; --save at each way the game ends; and writes that fail or are
// stopped, which leave the old file as it was.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "board/limits.h"
#include "formats/boardfile.h"
#include "program.h"
#include "reference.h"
#include "temp_folder.h"
#include "test_util.h"

namespace {

// A run of the program: its output and errors so far, and how it ended.
struct Program {
    pid_t pid = -1;
    int in = -1;
    int out = -1;
    int err = -1;
    std::string outText;
    std::string errText;
    int status = -1;  // the exit status, or 128 and the signal that ended it
};

// Starts the program in folder with the arguments, its standard input, output and error on
// pipes, after prepare (if given) in its process.
Program begin(const std::string& folder, std::vector<std::string> arguments,
              const std::function<void()>& prepare = nullptr) {
    int in[2];
    int out[2];
    int err[2];
    Program run;
    // Close on exec, so that the program holds no end but its own three.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
        return run;
    }
    signal(SIGPIPE, SIG_IGN);
    arguments.insert(arguments.begin(), lifePath);
    run.pid = fork();
    if (run.pid == 0) {
        signal(SIGPIPE, SIG_DFL);
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        if (chdir(folder.c_str()) != 0) {
            _exit(126);
        }
        if (prepare) {
            prepare();
        }
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        execv(lifePath, argv.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    run.in = in[1];
    run.out = out[0];
    run.err = err[0];
    return run;
}

// Reads what the program writes for up to a tenth of a second; false once both pipes ended. A
// pipe that has ended is closed and no longer looked at.
bool readSome(Program& run) {
    pollfd ready[] = {{run.out, POLLIN, 0}, {run.err, POLLIN, 0}};
    if (poll(ready, 2, 100) > 0) {
        for (int k = 0; k < 2; ++k) {
            if ((ready[k].revents & (POLLIN | POLLHUP)) == 0) {
                continue;
            }
            char chunk[65536];
            const ssize_t got = read(ready[k].fd, chunk, sizeof chunk);
            if (got > 0) {
                (k == 0 ? run.outText : run.errText).append(chunk, static_cast<size_t>(got));
            } else {
                close(ready[k].fd);
                (k == 0 ? run.out : run.err) = -1;
            }
        }
    }
    return run.out >= 0 || run.err >= 0;
}

// How many times text stands in the output so far.
int timesShown(const Program& run, const std::string& text) {
    int times = 0;
    for (std::size_t at = run.outText.find(text); at != std::string::npos;
         at = run.outText.find(text, at + 1)) {
        ++times;
    }
    return times;
}

// Reads the output until text has come in it as many times, for up to twenty seconds.
bool awaitOutput(Program& run, const std::string& text, int times) {
    for (int tries = 0; tries < 200 && timesShown(run, text) < times; ++tries) {
        readSome(run);
    }
    return timesShown(run, text) >= times;
}

// Closes standard input after input, reads everything, and waits for the end.
void finish(Program& run, const std::string& input = "") {
    if (!input.empty()) {
        EXPECT_EQ(write(run.in, input.data(), input.size()), static_cast<ssize_t>(input.size()));
    }
    close(run.in);
    for (int tries = 0; tries < 1200 && readSome(run); ++tries) {
    }
    int status = 0;
    waitpid(run.pid, &status, 0);
    for (const int end : {run.out, run.err}) {
        if (end >= 0) {
            close(end);
        }
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Runs the program to its end.
Program runLife(const std::string& folder, const std::vector<std::string>& arguments,
                const std::string& input = "", const std::function<void()>& prepare = nullptr) {
    Program run = begin(folder, arguments, prepare);
    finish(run, input);
    return run;
}

std::string contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void put(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The names in folder.
std::vector<std::string> names(const std::string& folder) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        found.push_back(entry.path().filename().string());
    }
    std::sort(found.begin(), found.end());
    return found;
}

// The board a text holds, as the program's readers read it, as rows of text.
std::vector<std::string> boardOf(const std::string& text) {
    static Board board;
    int numRows = 0;
    int numCols = 0;
    std::istringstream in(text);
    std::string problem;
    Rule rule = conwayRule;
    EXPECT_EQ(readBoardFile(readStreamBlock, &in, board, numRows, numCols, rule, problem),
              FileRead::loaded)
        << problem << "\n"
        << text;
    return interior(board, numRows, numCols);
}

// A board of the program's own format, rows x cols, half live at random.
std::string randomBoardFile(int numRows, int numCols, BoardRow* board) {
    randomFill(board, numRows, numCols);
    std::string text = std::to_string(numRows) + " " + std::to_string(numCols) + "\n";
    for (int r = 1; r <= numRows; ++r) {
        for (int c = 1; c <= numCols; ++c) {
            text += board[r][c] == liveCell ? '*' : '-';
        }
        text += '\n';
    }
    return text;
}

TEST(Generations, ARunPlaysAsThePlainGenerationAndWritesOnlyThePattern) {
    const TempFolder folder;
    static Board board;
    static Board next;
    put(folder.path() + "/soup.txt", randomBoardFile(20, 40, board));
    const int generations = 123;
    for (int g = 0; g < generations; ++g) {
        referenceGeneration(board, next, 20, 40);
        copyBoard(board, next, 20, 40);
    }
    const std::vector<std::string> expected = interior(board, 20, 40);

    // To standard output as RLE, nothing else there and nothing on a standard error that is no
    // terminal; to a file in the format its extension names; the last -g counts.
    const Program piped = runLife(folder.path(), {"-g", "7", "--generations=123", "soup.txt"});
    EXPECT_EQ(piped.status, 0) << piped.errText;
    EXPECT_EQ(piped.errText, "");
    EXPECT_EQ(piped.outText.rfind("#C Written by life ", 0), 0U) << piped.outText;
    EXPECT_NE(piped.outText.find(" at generation 123\nx = 40, y = 20, rule = B3/S23:P40,20\n"),
              std::string::npos)
        << piped.outText;
    EXPECT_EQ(boardOf(piped.outText), expected);
    for (const char* name : {"out.txt", "out.cells", "out.rle"}) {
        const Program filed = runLife(folder.path(), {"-g", "123", "-o", name, "soup.txt"});
        EXPECT_EQ(filed.status, 0) << filed.errText;
        EXPECT_EQ(filed.outText + filed.errText, "");
        const std::string text = contents(folder.path() + "/" + name);
        EXPECT_EQ(boardOf(text).size(), name[4] == 'c' ? 20U : expected.size()) << text;
        if (name[4] != 'c') {
            EXPECT_EQ(boardOf(text), expected) << name;
        }
    }
    // Standard input, and the same file read and written in one run.
    const Program fromInput =
        runLife(folder.path(), {"-g", "123", "-"}, contents(folder.path() + "/soup.txt"));
    EXPECT_EQ(boardOf(fromInput.outText), expected);
    const Program inPlace = runLife(folder.path(), {"-g", "123", "-o", "soup.txt", "soup.txt"});
    EXPECT_EQ(inPlace.status, 0) << inPlace.errText;
    EXPECT_EQ(boardOf(contents(folder.path() + "/soup.txt")), expected);
}

TEST(Generations, EveryExampleConvertsToRleAndBack) {
    const TempFolder folder;
    const std::string examples = std::string(LIFE_TEST_DIR) + "/../examples";
    for (const auto& entry : std::filesystem::directory_iterator(examples)) {
        const std::string example = entry.path().string();
        const Program direct = runLife(folder.path(), {"-g", "0", "--format", "board", example});
        ASSERT_EQ(direct.status, 0) << example << ": " << direct.errText;
        const Program rle = runLife(folder.path(), {"-g", "0", "-o", "back.rle", example});
        ASSERT_EQ(rle.status, 0) << example << ": " << rle.errText;
        const Program back = runLife(folder.path(), {"-g", "0", "--format=board", "back.rle"});
        EXPECT_EQ(back.outText, direct.outText) << example;
        EXPECT_EQ(back.outText.rfind(direct.outText.substr(0, 6), 0), 0U) << back.outText;
    }
}

TEST(Generations, AWrongCommandLineOrAnUnwritableFileIsRefusedBeforeTheRun) {
    const TempFolder folder;
    put(folder.path() + "/glider.rle", "x = 3, y = 3\nbo$2bo$3o!\n");
    ASSERT_EQ(mkfifo((folder.path() + "/fifo").c_str(), 0600), 0);
    // A device of the test's own where it may make one (as root), so that a
    // fault that wrote over a device could never replace the system's
    // /dev/null; elsewhere /dev/null, whose folder such a user cannot write.
    const bool ownDevice =
        mknod((folder.path() + "/device").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    const std::string device = ownDevice ? "device" : "/dev/null";
    const std::string help = "; try 'life --help'\n";
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::string error;
    } cases[] = {
        {{"-g", "5"},
         2,
         "life: --generations plays the board of a FILE (- for standard input), and none is given" +
             help},
        {{"-g", "-1", "glider.rle"},
         2,
         "life: --generations takes a count from 0 to 1000000000000, not '-1'" + help},
        {{"-g", "1e3", "glider.rle"},
         2,
         "life: --generations takes a count from 0 to 1000000000000, not '1e3'" + help},
        {{"-g", "1000000000001", "glider.rle"},
         2,
         "life: --generations takes a count from 0 to 1000000000000, not '1000000000001'" + help},
        {{"-g"}, 2, "life: --generations takes a value, and none is given" + help},
        {{"--output", "a.rle", "glider.rle"},
         2,
         "life: --output names the file of a --generations run; the game writes to --save's" +
             help},
        {{"--format", "rle"}, 2, "life: --format goes with --generations or --save" + help},
        {{"-g", "1", "--format", "png", "glider.rle"},
         2,
         "life: --format takes rle, cells or board, not 'png'" + help},
        {{"-g", "1", "-o", "a.png", "glider.rle"},
         2,
         "life: the format of 'a.png' is not told by its extension (.rle, .cells, .txt or none): "
         "give --format" +
             help},
        {{"--save", "a.lif"},
         2,
         "life: the format of 'a.lif' is not told by its extension (.rle, .cells, .txt or none): "
         "give --format" +
             help},
        {{"-g", "1", "--cells", "braille", "glider.rle"},
         2,
         "life: --cells means nothing in a --generations run, which shows no board" + help},
        {{"-g", "1", "--save", "a.rle", "glider.rle"},
         2,
         "life: --save means nothing in a --generations run, which shows no board" + help},
        {{"-g", "1", "-o", "none/a.rle", "glider.rle"},
         1,
         "life: cannot write none/a.rle: its folder none: no such file or directory\n"},
        {{"-g", "1", "-o", ".", "--format", "rle", "glider.rle"},
         1,
         "life: cannot write .: it is a directory\n"},
        {{"-g", "1", "-o", "fifo", "--format", "rle", "glider.rle"},
         1,
         "life: cannot write fifo: it is not a regular file\n"},
        {{"-g", "1", "-o", device, "--format", "rle", "glider.rle"},
         1,
         "life: cannot write " + device + ": it is not a regular file\n"},
        {{"--save", "."}, 1, "life: cannot write .: it is a directory\n"},
        {{"-g", "1", "missing.rle"},
         1,
         "life: The file missing.rle could not be opened: no such file or directory.\n"},
    };
    for (const auto& test : cases) {
        const Program run = runLife(folder.path(), test.arguments);
        EXPECT_EQ(run.status, test.status) << test.arguments[0] << " " << run.errText;
        EXPECT_EQ(run.errText, test.error);
        EXPECT_EQ(run.outText, "");
    }
    std::vector<std::string> left{"fifo", "glider.rle"};
    if (ownDevice) {
        left.insert(left.begin(), "device");
    }
    EXPECT_EQ(names(folder.path()), left);
}

TEST(Generations, AWriteThatFailsMidwayLeavesTheOldFile) {
    const TempFolder folder;
    static Board board;
    put(folder.path() + "/big.txt", randomBoardFile(1000, 1000, board));
    put(folder.path() + "/out.txt", "old board\n");
    chmod((folder.path() + "/out.txt").c_str(), 0640);
    // A file size limit far below the board's million cells, with SIGXFSZ
    // ignored: the write itself fails.
    const Program run = runLife(
        folder.path(), {"--size", "1000x1000", "-g", "0", "-o", "out.txt", "big.txt"}, "", [] {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{100000, 100000};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errText, "life: cannot write out.txt: file too large\n");
    EXPECT_EQ(contents(folder.path() + "/out.txt"), "old board\n");
    EXPECT_EQ(names(folder.path()), (std::vector<std::string>{"big.txt", "out.txt"}));

    // Written whole, the file keeps its permissions, and a link its place.
    ASSERT_EQ(symlink("out.txt", (folder.path() + "/link.txt").c_str()), 0);
    const Program written =
        runLife(folder.path(), {"--size", "1000x1000", "-g", "1", "-o", "link.txt", "big.txt"});
    EXPECT_EQ(written.status, 0) << written.errText;
    struct stat info {};
    ASSERT_EQ(lstat((folder.path() + "/link.txt").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    ASSERT_EQ(stat((folder.path() + "/out.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777U, 0640U);
    EXPECT_EQ(contents(folder.path() + "/out.txt").rfind("1000 1000\n", 0), 0U);
    EXPECT_EQ(names(folder.path()), (std::vector<std::string>{"big.txt", "link.txt", "out.txt"}));
}

TEST(Generations, AFullDiskOnStandardOutputEndsWithStatusOne) {
    const TempFolder folder;
    put(folder.path() + "/glider.rle", "x = 3, y = 3\nbo$2bo$3o!\n");
    const Program run = runLife(folder.path(), {"-g", "4", "glider.rle"}, "", [] {
        const int full = open("/dev/full", O_WRONLY);
        dup2(full, STDOUT_FILENO);
    });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errText, "life: cannot write to standard output: No space left on device\n");
}

TEST(Generations, NoProgressReachesAPipeAndSigintStopsTheRunWritingNothing) {
    const TempFolder folder;
    static Board board;
    put(folder.path() + "/big.txt", randomBoardFile(1000, 1000, board));
    put(folder.path() + "/out.rle", "old\n");
    Program run = begin(folder.path(),
                        {"--size", "1000x1000", "-g", "1000000000000", "-o", "out.rle", "big.txt"});
    // Longer than the second after which a terminal would see progress.
    for (int tries = 0; tries < 20; ++tries) {
        readSome(run);
    }
    kill(run.pid, SIGINT);
    finish(run);
    EXPECT_EQ(run.status, 128 + SIGINT);
    EXPECT_EQ(run.errText.find('\r'), std::string::npos) << run.errText;
    EXPECT_EQ(run.errText.rfind("life: stopped by Ctrl-C at generation ", 0), 0U) << run.errText;
    EXPECT_NE(run.errText.find(" of 1000000000000; nothing written\n"), std::string::npos);
    EXPECT_EQ(contents(folder.path() + "/out.rle"), "old\n");
    EXPECT_EQ(names(folder.path()), (std::vector<std::string>{"big.txt", "out.rle"}));
}

// --- --save in the game --------------------------------------------------------

// The built-in board, four turns played, then Stop.
const char* const playFourThenStop = "3\nx\n1\n4\nx\nx\nx\nx\n6\n";

std::vector<std::string> predefinedAfter(int generations) {
    static Board board;
    static Board next;
    int numRows = 0;
    int numCols = 0;
    framedPredefined(board, numRows, numCols);
    for (int g = 0; g < generations; ++g) {
        referenceGeneration(board, next, numRows, numCols);
        copyBoard(board, next, numRows, numCols);
    }
    return interior(board, numRows, numCols);
}

TEST(Save, TheBoardIsWrittenAtStopAndTheGameIsShownAsWithoutIt) {
    const TempFolder folder;
    const Program plain = runLife(folder.path(), {}, playFourThenStop);
    for (const char* name : {"kept.rle", "kept.txt", "kept"}) {
        const Program saving =
            runLife(folder.path(), {std::string("--save=") + name}, playFourThenStop);
        EXPECT_EQ(saving.status, 0) << saving.errText;
        EXPECT_EQ(saving.errText, "");
        EXPECT_EQ(saving.outText, plain.outText);
        EXPECT_EQ(boardOf(contents(folder.path() + "/" + name)), predefinedAfter(4)) << name;
    }
    EXPECT_NE(contents(folder.path() + "/kept.rle").find(" at generation 4\n"), std::string::npos);
    // Restart and a new board count the generations from 0 again.
    runLife(folder.path(), {"--save", "kept.rle"}, "3\nx\n1\n2\nx\nx\n2\n6\n");
    EXPECT_NE(contents(folder.path() + "/kept.rle").find(" at generation 0\n"), std::string::npos);
    EXPECT_EQ(boardOf(contents(folder.path() + "/kept.rle")), predefinedAfter(0));
}

TEST(Save, TheBoardIsWrittenAtTheEndOfInputButNotBeforeTheFirstBoard) {
    const TempFolder folder;
    const Program ended = runLife(folder.path(), {"--save", "kept.txt"}, "3\nx\n1\n2\nx\nx\n");
    EXPECT_EQ(ended.status, 0) << ended.errText;
    EXPECT_EQ(boardOf(contents(folder.path() + "/kept.txt")), predefinedAfter(2));
    const Program early = runLife(folder.path(), {"--save", "early.rle"}, "");
    EXPECT_EQ(early.status, 0);
    EXPECT_EQ(names(folder.path()), std::vector<std::string>{"kept.txt"});
}

TEST(Save, ACtrlCAtTheMainMenuWritesTheBoardThenEndsTheProgram) {
    const TempFolder folder;
    Program run = begin(folder.path(), {"--save", "kept.rle"});
    const std::string answers = "3\nx\n1\n1\nx\n";
    ASSERT_EQ(write(run.in, answers.data(), answers.size()), static_cast<ssize_t>(answers.size()));
    // The main menu after the set-up and again after the turn.
    ASSERT_TRUE(awaitOutput(run, "[6] Stop the Program\n", 2)) << run.outText;
    kill(run.pid, SIGINT);
    finish(run);
    EXPECT_EQ(run.status, 128 + SIGINT) << run.errText;
    EXPECT_EQ(boardOf(contents(folder.path() + "/kept.rle")), predefinedAfter(1));
}

TEST(Save, ABoardItsFormatCannotHoldIsRefusedAtTheEnd) {
    const TempFolder folder;
    put(folder.path() + "/dot.txt", "2 2\n*.\n--\n");
    const Program run = runLife(folder.path(), {"--save", "kept.rle", "dot.txt"}, "x\n6\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errText,
              "life: kept.rle: cannot write the board as RLE: it holds a character other than a "
              "live or a dead cell, '.' on row 1, column 2, which only the board format (.txt) "
              "keeps\n");
    EXPECT_EQ(names(folder.path()), std::vector<std::string>{"dot.txt"});
}

}  // namespace
