// The two halves of bench/play_turn.sh's measurement, in processor time
// (user and system) so that other work on the machine does not count:
//
//   play_turn run TURNS PROGRAM ARGS...
//     starts the program with its standard output on /dev/null and its
//     answers from a pipe: a random board, then Play of TURNS turns (none
//     when TURNS is 0), then Stop; prints the program's seconds.
//   play_turn yardstick ROWS COLS TURNS [chars|braille]
//     writes the bytes of a Play turn at that size (in braille if asked)
//     to /dev/null in write(2) calls of 64 KiB, the least the program's
//     output buffer allows, and makes one generation of the engine of 64
//     cells per word, TURNS times; prints the seconds of one such turn.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/word_engine.h"

namespace {

// Static, as grids of a million cells would overflow the stack.
Board board;
WordBoard words;

double secondsOf(const rusage& usage) {
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// The answers of one run: a random board and its pause, the turns, Stop.
std::string answersFor(int turns) {
    std::string answers = "4\nx\n";
    if (turns > 0) {
        answers += "1\n" + std::to_string(turns) + "\n";
        if (turns >= 50) {
            answers += "y\n";
        }
        for (int turn = 0; turn < turns; ++turn) {
            answers += "x\n";
        }
    }
    return answers + "6\n";
}

int run(int turns, char** program) {
    int answerPipe[2];
    if (pipe(answerPipe) != 0) {
        std::perror("pipe");
        return 1;
    }
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(answerPipe[0], STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        close(answerPipe[0]);
        close(answerPipe[1]);
        close(null);
        execv(program[0], program);
        std::perror(program[0]);
        std::_Exit(127);
    }
    close(answerPipe[0]);
    const std::string answers = answersFor(turns);
    for (std::size_t sent = 0; sent < answers.size();) {
        const ssize_t wrote = write(answerPipe[1], answers.data() + sent, answers.size() - sent);
        if (wrote <= 0) {
            break;
        }
        sent += static_cast<std::size_t>(wrote);
    }
    close(answerPipe[1]);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "play_turn: %s did not end well\n", program[0]);
        return 1;
    }
    std::printf("%.6f\n", secondsOf(usage));
    return 0;
}

// A random board of that size, framed; gives its live cells.
int fillBoard(int numRows, int numCols) {
    int live = 0;
    for (int r = 0; r <= numRows + 1; ++r) {
        for (int c = 0; c <= numCols + 1; ++c) {
            const bool frame = r == 0 || r == numRows + 1 || c == 0 || c == numCols + 1;
            board[r][c] = frame ? borderCell : std::rand() % 2 == 1 ? liveCell : deadCell;
            live += board[r][c] == liveCell;
        }
    }
    return live;
}

// The framed board's lines, a character a cell.
void addCharLines(std::vector<std::string>& lines, int numRows, int numCols) {
    for (int r = 0; r <= numRows + 1; ++r) {
        lines.push_back(std::string(board[r], static_cast<std::size_t>(numCols + 2)) + '\n');
    }
}

// The framed board's lines in braille: a character of three bytes in UTF-8
// for each block of 4 rows by 2 columns (the bytes' values do not change
// what a write costs).
void addBrailleLines(std::vector<std::string>& lines, int numRows, int numCols) {
    const std::size_t blocks = static_cast<std::size_t>(numCols + 1) / 2;
    const std::string frame = std::string(blocks + 2, borderCell) + '\n';
    lines.push_back(frame);
    for (int top = 1; top <= numRows; top += 4) {
        std::string line(1, borderCell);
        for (std::size_t block = 0; block < blocks; ++block) {
            line += "\xE2\xA0\x80";
        }
        lines.push_back(line + borderCell + '\n');
    }
    lines.push_back(frame);
}

// The lines a Play turn prints at this size: the framed board and its
// empty line, the statistics line, the pause prompt with its line end.
std::vector<std::string> turnLines(int numRows, int numCols, bool braille) {
    std::vector<std::string> lines;
    const int live = fillBoard(numRows, numCols);
    if (braille) {
        addBrailleLines(lines, numRows, numCols);
    } else {
        addCharLines(lines, numRows, numCols);
    }
    lines.emplace_back("\n");
    char stats[128];
    std::snprintf(stats, sizeof stats, "Rows: %d,\tColumns: %d,\tLive: %d,\tPercent: %g\n", numRows,
                  numCols, live, static_cast<double>(live) / (numRows * numCols));
    lines.emplace_back(stats);
    lines.emplace_back("Enter any letter then press enter to continue: \n");
    return lines;
}

// The size of the program's output buffer, and so of its largest write(2).
constexpr std::size_t writeBytes = 65536;

int yardstick(int numRows, int numCols, int turns, bool braille) {
    std::string bytes;
    for (const std::string& line : turnLines(numRows, numCols, braille)) {
        bytes += line;
    }
    loadWords(words, board, numRows, numCols);
    const int null = open("/dev/null", O_WRONLY);
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    for (int turn = 0; turn < turns; ++turn) {
        for (std::size_t at = 0; at < bytes.size(); at += writeBytes) {
            const std::size_t size = std::min(writeBytes, bytes.size() - at);
            if (write(null, bytes.data() + at, size) < 0) {
                return 1;
            }
        }
        wordGeneration(words);
    }
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    // The cells must count, or the generations could be left out.
    int live = 0;
    for (int r = 1; r <= numRows; ++r) {
        for (int c = 1; c <= numCols; ++c) {
            live += liveWord(words, r, c);
        }
    }
    std::printf("%.9f %d\n", (secondsOf(after) - secondsOf(before)) / turns, live);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "run" && argc > 3) {
        return run(std::atoi(argv[2]), argv + 3);
    }
    const std::string cells = argc == 6 ? argv[5] : "chars";
    const bool braille = cells == "braille";
    if (mode == "yardstick" && (argc == 5 || argc == 6) && (braille || cells == "chars")) {
        const int numRows = std::atoi(argv[2]);
        const int numCols = std::atoi(argv[3]);
        const int turns = std::atoi(argv[4]);
        if (numRows >= 1 && numRows <= maxInteriorRows && numCols >= 1 &&
            numCols <= maxInteriorCols && turns > 0) {
            return yardstick(numRows, numCols, turns, braille);
        }
    }
    std::fprintf(stderr,
                 "usage: play_turn run TURNS PROGRAM [ARGS...]\n"
                 "       play_turn yardstick ROWS COLS TURNS [chars|braille]\n");
    return 2;
}
