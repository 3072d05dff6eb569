// The command line: the figures the usage text and the refusals state are
// the limits the options are checked against, and --cells.

#include "dialogue/options.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "board/cellmode.h"
#include "board/grid.h"
#include "board/limits.h"
#include "sources/keyboard.h"
#include "test_util.h"

namespace {

// What handleArguments made of a command line.
struct Answer {
    // startTheGame where the options are taken, 2 where they are refused.
    int status;
    std::string out;
    std::string err;
};

// Runs handleArguments on the arguments after the program's name, then sets
// the run back as it was.
Answer handle(std::vector<const char*> arguments) {
    // The vector is a by-value copy, so the program's name goes in without changing the caller's
    // list.
    arguments.insert(arguments.begin(), "life");
    std::ostringstream errors;
    // The old buffer must go back before errors is destroyed, or std::cerr would be left writing
    // to a dead one.
    std::streambuf* const oldErrors = std::cerr.rdbuf(errors.rdbuf());
    Answer answer{};
    {
        CoutCapture out;
        const char* file = nullptr;
        answer.status = handleArguments(static_cast<int>(arguments.size()), arguments.data(), file);
        answer.out = out.text();
    }
    std::cerr.rdbuf(oldErrors);
    answer.err = errors.str();
    // The size and cell mode outlive the call, so without these resets one command line would
    // colour the next.
    setRunSize(0, 0);
    setCellMode(CellMode::chars);
    return answer;
}

// Spaced as the usage text writes a size, "20 x 40", unlike the "20x40" that --size takes.
std::string by(int rows, int cols) { return std::to_string(rows) + " x " + std::to_string(cols); }

// The counts --size takes are the ones the usage text and the refusal name.
TEST(CommandLine, TheSizesStatedAreTheSizesTaken) {
    // Built from the constants, so a limit changed without its wording fails here.
    const std::string range =
        std::to_string(leastSetSize) + " to " + std::to_string(largestSetSize);
    // Stops at the opening quote; the refused size and the closing quote are added where it is
    // compared.
    const std::string refusal = "life: --size takes ROWSxCOLS, each from " + range + ", not '";
    const std::string help = handle({"--help"}).out;
    EXPECT_NE(help.find(" " + range + " (without it"), std::string::npos) << help;
    // The search includes the line end, so rewrapping this part of the usage text also fails.
    EXPECT_NE(help.find(by(maxRows, maxCols) + " typed in, " +
                        by(defaultBoardRows, defaultBoardCols) + " from a\n"),
              std::string::npos)
        << help;
    EXPECT_NE(help.find(std::to_string(brailleBlockRows) + " rows by " +
                        std::to_string(brailleBlockCols) + " columns of cells"),
              std::string::npos)
        << help;
    // Both sides of both limits: were they 5 and 1000, the counts would be 4, 5, 1000 and 1001.
    for (const int count : {leastSetSize - 1, leastSetSize, largestSetSize, largestSetSize + 1}) {
        const bool taken = count >= leastSetSize && count <= largestSetSize;
        // The count is tried as rows, then as columns, each time beside a valid limit, so it alone
        // decides the answer.
        for (const std::string& size :
             {std::to_string(count) + "x" + std::to_string(leastSetSize),
              std::to_string(largestSetSize) + "x" + std::to_string(count)}) {
            const Answer answer = handle({"--size", size.c_str()});
            EXPECT_EQ(answer.status, taken ? startTheGame : 2) << size;
            EXPECT_EQ(answer.err, taken ? "" : refusal + size + "'; try 'life --help'\n") << size;
        }
    }
}

TEST(CommandLine, CellsIsCharsOrBrailleAndTheLastOneCounts) {
    // Covers the default, both spellings of the option, and a repeat with another option in
    // between.
    const struct {
        std::vector<const char*> arguments;
        CellMode mode;
    } cases[] = {
        {{}, CellMode::chars},
        {{"--cells", "braille"}, CellMode::braille},
        {{"--cells=braille"}, CellMode::braille},
        {{"--cells=chars"}, CellMode::chars},
        {{"--cells", "braille", "--cells", "chars"}, CellMode::chars},
        {{"--cells=chars", "--size", "8x8", "--cells=braille"}, CellMode::braille},
    };
    for (const auto& test : cases) {
        std::vector<const char*> arguments = test.arguments;
        arguments.insert(arguments.begin(), "life");
        const char* file = nullptr;
        // Called directly because handle() resets the cell mode before it returns, which would
        // hide the result read below.
        EXPECT_EQ(handleArguments(static_cast<int>(arguments.size()), arguments.data(), file),
                  startTheGame);
        EXPECT_EQ(cellMode(), test.mode) << arguments.size();
        setRunSize(0, 0);
        setCellMode(CellMode::chars);
    }
}

TEST(CommandLine, ABadCellsValueIsRefusedInOneLine) {
    // err holds only the part that varies. A missing value differs from an empty one, case
    // matters, a tab is spelled out, and "--size" right after --cells is taken as its value.
    const struct {
        std::vector<const char*> arguments;
        const char* err;
    } cases[] = {
        {{"--cells"}, "and none is given"},
        {{"--cells="}, "not ''"},
        {{"--cells", "dots"}, "not 'dots'"},
        {{"--cells=Braille"}, "not 'Braille'"},
        {{"--cells", "braille\t"}, "not 'braille<tab>'"},
        {{"--cells", "--size", "8x8"}, "not '--size'"},
    };
    for (const auto& test : cases) {
        const Answer answer = handle(test.arguments);
        EXPECT_EQ(answer.status, 2) << test.err;
        EXPECT_EQ(answer.out, "");
        // The std::string lets the pieces be joined, giving for "dots": life: --cells takes chars
        // or braille, not 'dots'; try 'life --help'.
        EXPECT_EQ(answer.err, std::string("life: --cells takes chars or braille, ") + test.err +
                                  "; try 'life --help'\n");
    }
}

}  // namespace
