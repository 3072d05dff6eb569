// The four board sources: built-in, keyboard entry, data file and random.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "board/generation.h"
#include "board/render.h"
#include "formats/boardfile.h"
#include "formats/messages.h"
#include "refusal.h"
#include "sources/datafile.h"
#include "sources/keyboard.h"
#include "sources/predefined.h"
#include "sources/random.h"
#include "temp_folder.h"
#include "test_util.h"

namespace {

using Rows = std::vector<std::string>;

std::string statsOf(const BoardRow* board, int numRows, int numCols) {
    CoutCapture out;
    displayStats(board, numRows, numCols);
    return out.text();
}

// --- The built-in board -----------------------------------------------------

TEST(Predefined, FiguresOfTheBoardAndItsFuture) {
    Board board;
    fillGrid(board, '*');  // whatever the grid held before
    int numRows = 0;
    int numCols = 0;
    predefinedBoard(board, numRows, numCols);
    drawBorder(board, numRows, numCols);
    EXPECT_EQ(statsOf(board, numRows, numCols),
              "Rows: 15,\tColumns: 20,\tLive: 72,\tPercent: 0.24\n");
    for (int r = 1; r <= numRows; ++r) {
        EXPECT_EQ(board[r][5], deadCell);
        EXPECT_EQ(board[r][6], deadCell);
        EXPECT_EQ(board[8][r], deadCell);
    }

    nextGeneration(board, numRows, numCols, conwayRule);
    EXPECT_EQ(statsOf(board, numRows, numCols),
              "Rows: 15,\tColumns: 20,\tLive: 64,\tPercent: 0.213333\n");

    for (int generation = 2; generation <= 87; ++generation) {
        nextGeneration(board, numRows, numCols, conwayRule);
    }
    Board settled;
    copyBoard(settled, board, numRows, numCols);
    nextGeneration(board, numRows, numCols, conwayRule);
    EXPECT_EQ(interior(board, numRows, numCols), interior(settled, numRows, numCols));
    EXPECT_EQ(statsOf(board, numRows, numCols),
              "Rows: 15,\tColumns: 20,\tLive: 8,\tPercent: 0.0266667\n");
    // Two blocks: rows 2 and 3 at columns 18 and 19, rows 11 and 12 at 3 and 4.
    const std::pair<int, int> blocks[] = {{2, 18}, {2, 19}, {3, 18}, {3, 19},
                                          {11, 3}, {11, 4}, {12, 3}, {12, 4}};
    for (const auto& [r, c] : blocks) {
        EXPECT_EQ(board[r][c], liveCell) << r << "," << c;
    }
}

TEST(Predefined, EightySixGenerationsStillChange) {
    Board board;
    int numRows = 0;
    int numCols = 0;
    framedPredefined(board, numRows, numCols);
    for (int generation = 1; generation <= 86; ++generation) {
        nextGeneration(board, numRows, numCols, conwayRule);
    }
    Board before;
    copyBoard(before, board, numRows, numCols);
    nextGeneration(board, numRows, numCols, conwayRule);
    EXPECT_NE(interior(board, numRows, numCols), interior(before, numRows, numCols));
}

// --- Keyboard entry ---------------------------------------------------------

struct KeyboardCase {
    const char* name;
    const char* input;
    const char* output;
    int rows;
    int cols;
    std::vector<std::pair<int, int>> live;
};

void PrintTo(const KeyboardCase& param, std::ostream* out) {
    *out << param.name << ": " << readable(param.input);
}

class KeyboardTest : public testing::TestWithParam<KeyboardCase> {};

TEST_P(KeyboardTest, Dialogue) {
    const KeyboardCase& param = GetParam();
    Board board;
    fillGrid(board, '*');
    int numRows = 0;
    int numCols = 0;
    std::string output;
    {
        CinFeed in(param.input);
        CoutCapture out;
        enterBoard(board, numRows, numCols);
        output = out.text();
    }
    EXPECT_EQ(output, param.output);
    ASSERT_EQ(numRows, param.rows);
    ASSERT_EQ(numCols, param.cols);
    for (int r = 0; r <= numRows + 1; ++r) {
        for (int c = 0; c <= numCols + 1; ++c) {
            bool live = false;
            for (const auto& cell : param.live) {
                live = live || cell == std::pair{r, c};
            }
            EXPECT_EQ(board[r][c], live ? liveCell : deadCell) << r << "," << c;
        }
    }
    // Beyond the frame the grid is left alone: at the largest --size the
    // frame is the grid's last row and column.
    for (int r = 0; r < checkedRows(); ++r) {
        for (int c = 0; c < checkedCols(); ++c) {
            if (r > numRows + 1 || c > numCols + 1) {
                ASSERT_EQ(board[r][c], '*') << r << "," << c;
            }
        }
    }
}

#define ROWS_PROMPT "Enter the number of rows (5-20): "
#define COLS_PROMPT "Enter the number of columns (5-40): "
#define ROW_PROMPT "Enter a row number for a live cell: "
#define COL_PROMPT "Enter a column number for the cell: "
#define ANOTHER "Do you want to enter another live cell? (y/n) "

INSTANTIATE_TEST_SUITE_P(
    Entry, KeyboardTest,
    testing::Values(
        KeyboardCase{
            "SizeRanges",
            "4 21 5 4 41 5 1 1 n",
            ROWS_PROMPT
            "Please enter a value from 5 to 20.\n" ROWS_PROMPT
            "Please enter a value from 5 to 20.\n" ROWS_PROMPT COLS_PROMPT
            "Please enter a value from 5 to 40.\n" COLS_PROMPT
            "Please enter a value from 5 to 40.\n" COLS_PROMPT ROW_PROMPT COL_PROMPT ANOTHER "\n",
            5,
            5,
            {{1, 1}}},
        KeyboardCase{"LargestSizeAndFarCorner",
                     "20 40 20 40 N",
                     ROWS_PROMPT COLS_PROMPT ROW_PROMPT COL_PROMPT ANOTHER "\n",
                     20,
                     40,
                     {{20, 40}}},
        KeyboardCase{"WrongColumnKeepsTheRow",
                     "5 7 0 6 2 0 8 7 n",
                     ROWS_PROMPT COLS_PROMPT ROW_PROMPT
                     "Please enter a row from 1 to 5.\n" ROW_PROMPT
                     "Please enter a row from 1 to 5.\n" ROW_PROMPT COL_PROMPT
                     "Please enter a column from 1 to 7.\n" COL_PROMPT
                     "Please enter a column from 1 to 7.\n" COL_PROMPT ANOTHER "\n",
                     5,
                     7,
                     {{2, 7}}},
        KeyboardCase{"SameCellTwiceAndTheAnotherCheck",
                     "6 6 3 4 k y 3 4 Y 6 6 yes 1 1 n",
                     ROWS_PROMPT COLS_PROMPT ROW_PROMPT COL_PROMPT ANOTHER
                     "Please enter either a y or an n.\n" ANOTHER ROW_PROMPT COL_PROMPT ANOTHER
                         ROW_PROMPT COL_PROMPT ANOTHER
                             // "yes": y answers, and "es" is the next answer, a word
                             // at the row prompt.
                             ROW_PROMPT
                     "Please enter a row from 1 to 6.\n" ROW_PROMPT COL_PROMPT ANOTHER "\n",
                     6,
                     6,
                     {{3, 4}, {6, 6}, {1, 1}}},
        KeyboardCase{"WordsWhereNumbersBelong",
                     "five 99999999999 5 5x row 3 3 n",
                     ROWS_PROMPT "Please enter a value from 5 to 20.\n" ROWS_PROMPT
                                 "Please enter a value from 5 to 20.\n" ROWS_PROMPT COLS_PROMPT
                                     // "5x": 5 answers, then x is a word that is no number.
                                     ROW_PROMPT "Please enter a row from 1 to 5.\n" ROW_PROMPT
                                 "Please enter a row from 1 to 5.\n" ROW_PROMPT COL_PROMPT ANOTHER
                                 "\n",
                     5,
                     5,
                     {{3, 3}}}),
    [](const testing::TestParamInfo<KeyboardCase>& test) { return test.param.name; });

// --- Board data file --------------------------------------------------------

std::string fixture(const std::string& name) {
    std::ifstream in(std::string(LIFE_TEST_DIR) + "/boards/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const Rows blinker = {"     ", "     ", " *** ", "     ", "     "};

TEST(DataFile, TheThreeLayoutsGiveOneBoard) {
    for (const char* name : {"blinker.txt", "blinker_one_line.txt", "blinker_blanks.txt"}) {
        const Loaded loaded = read(fixture(name));
        ASSERT_TRUE(loaded.ok) << name << ": " << loaded.problem;
        EXPECT_EQ(loaded.numRows, 5);
        EXPECT_EQ(loaded.numCols, 5);
        EXPECT_EQ(interior(loaded.board, 5, 5), blinker) << name;
        // The frame is the set-up sequence's to draw.
        EXPECT_EQ(loaded.board[0][0], '#');
        EXPECT_EQ(loaded.board[6][6], '#');
    }
}

TEST(DataFile, OtherCharactersAreKeptAndTheRestIsNotRead) {
    const Loaded dots = read(fixture("inert_dot.txt"));
    ASSERT_TRUE(dots.ok) << dots.problem;
    EXPECT_EQ(interior(dots.board, dots.numRows, dots.numCols),
              (Rows{"     ", " *.* ", "  *  ", "     ", "     "}));

    // Digits as cells, after white space that ends the column count.
    const Loaded digits = read("3\t4\n1234\n5678\n9*-0 and whatever follows");
    ASSERT_TRUE(digits.ok) << digits.problem;
    EXPECT_EQ(interior(digits.board, 3, 4), (Rows{"1234", "5678", "9* 0"}));

    const Loaded followed = read("1 2 ** rest");
    ASSERT_TRUE(followed.ok) << followed.problem;
    EXPECT_EQ(interior(followed.board, 1, 2), (Rows{"**"}));
}

TEST(DataFile, TheLargestBoardWithoutASize) {
    const Loaded loaded = read(fixture("largest.txt"));
    ASSERT_TRUE(loaded.ok) << loaded.problem;
    EXPECT_EQ(loaded.numRows, defaultBoardRows);
    EXPECT_EQ(loaded.numCols, defaultBoardCols);
    EXPECT_EQ(loaded.board[1][1], liveCell);
    EXPECT_EQ(loaded.board[23][43], liveCell);
    EXPECT_EQ(loaded.board[23][44], '#');
    EXPECT_EQ(loaded.board[24][43], '#');
}

TEST_P(Refusal, Untouched) {
    const Loaded loaded = read(GetParam().text);
    EXPECT_FALSE(loaded.ok);
    EXPECT_EQ(loaded.problem, GetParam().problem);
    EXPECT_TRUE(untouched(loaded));
}

const char* const countsMissing = "does not begin with a row count and a column count";
const char* const endsEarly = "ends before its last cell";

// What a refusal of a board too large for the run says of the run.
#define AT_MOST "; this run's board holds at most 23 rows by 43 columns"

INSTANTIATE_TEST_SUITE_P(
    Own, Refusal,
    testing::Values(
        RefusalCase{"Empty", "", "does not hold a board"},
        RefusalCase{"OnlyOneCount", "5", countsMissing},
        RefusalCase{"CountIsAWord", "five 5 *****", "does not hold a board"},
        RefusalCase{"SignWithoutACount", "+x 5 *****", countsMissing},
        RefusalCase{"CountBeyondAnInt", "2147483648 5 *",
                    "gives 2147483648 rows and 5 columns" AT_MOST
                    ", and no board is larger than 1000 by 1000"},
        RefusalCase{"LongCountsAreCut", "-000123456789012345678901234 +007 *",
                    "gives -12345678901234567890... rows and 7 columns; a board holds 1 to 23 rows "
                    "and 1 to 43 columns"},
        RefusalCase{"ZerosWithinACount", "100 5 *",
                    "gives 100 rows and 5 columns" AT_MOST ": use --size 100x43 to load it"},
        RefusalCase{"ZeroRows", "0 5 *****",
                    "gives 0 rows and 5 columns; a board holds 1 to 23 rows and 1 to 43 columns"},
        RefusalCase{"NegativeColumns", "5 -1 *",
                    "gives 5 rows and -1 columns; a board holds 1 to 23 rows and 1 to 43 columns"},
        RefusalCase{"TooManyRows", "24 5 *",
                    "gives 24 rows and 5 columns" AT_MOST ": use --size 24x43 to load it"},
        RefusalCase{"TooManyColumns", "5 44 *",
                    "gives 5 rows and 44 columns" AT_MOST ": use --size 23x44 to load it"},
        // Only a count beyond the run's board hints at a larger one.
        RefusalCase{"FullRowsAndNoColumns", "23 0 *",
                    "gives 23 rows and 0 columns; a board holds 1 to 23 rows and 1 to 43 columns"},
        RefusalCase{"NoRowsAndFullColumns", "0 43 *",
                    "gives 0 rows and 43 columns; a board holds 1 to 23 rows and 1 to 43 columns"},
        RefusalCase{"EndsBeforeTheLastCell", "2 2\n**\n*", endsEarly},
        RefusalCase{"EndsBeforeAnyCell", "2 2\n", endsEarly},
        // Every cell is shown as it is, so only printable characters are cells.
        RefusalCase{"ControlByteAsACell", "2 2\n*\x1b\n**",
                    "has the byte 0x1B at row 1, column 2; a cell is a printable character"},
        RefusalCase{"DeleteAsACell", "1 3 *-\x7f",
                    "has the byte 0x7F at row 1, column 3; a cell is a printable character"},
        RefusalCase{"CharacterBeyondAsciiAsACell", "2 1 * \xe2\x96\x88",
                    "has the character U+2588 at row 2, column 1; a cell is a printable "
                    "character"},
        RefusalCase{"HighByteAsACell", "2 1 * \xe2\x96*",
                    "has the byte 0xE2 at row 2, column 1; a cell is a printable character"},
        RefusalCase{"OneRowOfTooManyColumns", "1 44 *",
                    "gives 1 row and 44 columns" AT_MOST ": use --size 23x44 to load it"}),
    refusalName);

TEST(DataFile, AReadThatFailsIsAReadErrorWhereverItFails) {
    for (const char* text : {"", "  ", "#Life 1.06\n0 0\n", "#Life 1.05\n*\n", ".O\n", "#C c\n",
                             "x = 1, y = 1\no", "3 3 ***"}) {
        FailingBuffer buffer(text);
        std::istream in(&buffer);
        const Loaded loaded = readFrom(in);
        EXPECT_FALSE(loaded.ok) << readable(text);
        EXPECT_EQ(loaded.problem, "could not be read") << readable(text);
        EXPECT_TRUE(untouched(loaded)) << readable(text);
    }
}

// loadBoard from files: a refusal prints one line naming the file and leaves
// the board as it was.
std::string loadFrom(const std::string& path, BoardRow* board, int& numRows, int& numCols,
                     bool& ok) {
    CinFeed in(path + "\n");
    CoutCapture out;
    Rule rule = conwayRule;
    ok = loadBoard(board, numRows, numCols, rule);
    return joinedLines(out.text());
}

const char* const pathPrompt =
    "Please enter the entire file path to the file including its name and extension: ";

TEST(DataFile, LoadsAFileSilently) {
    Board board;
    int numRows = 0;
    int numCols = 0;
    bool ok = false;
    const std::string path = std::string(LIFE_TEST_DIR) + "/boards/blinker.txt";
    // The file is closed again: the next descriptor opened is the same one.
    const int before = dup(0);
    close(before);
    EXPECT_EQ(loadFrom(path, board, numRows, numCols, ok), pathPrompt);
    EXPECT_TRUE(ok);
    EXPECT_EQ(interior(board, numRows, numCols), blinker);
    const int after = dup(0);
    close(after);
    EXPECT_EQ(after, before);
}

TEST(DataFile, RefusedFilesSayWhyAndChangeNothing) {
    const std::string dir = std::string(LIFE_TEST_DIR) + "/boards";
    const std::pair<std::string, std::string> cases[] = {
        // Why a file could not be opened is said in the system's words.
        {dir + "/no_such_file.txt", "could not be opened: no such file or directory"},
        {dir + "/blinker.txt/x", "could not be opened: not a directory"},
        {dir, "is a directory"},
        {dir + "/too_large.txt",
         "gives 25 rows and 45 columns" AT_MOST ": use --size 25x45 to load it"},
        {dir + "/short.txt", "ends before its last cell"},
        // A name longer than a folder can hold is the system's to refuse.
        {dir + "/" + std::string(300, 'x'), "could not be opened: file name too long"},
    };
    for (const auto& [path, problem] : cases) {
        // A name is shown cut after 256 characters.
        const std::string shown = path.size() > 256 ? path.substr(0, 256) + "..." : path;
        Board board;
        int numRows = 0;
        int numCols = 0;
        framedPredefined(board, numRows, numCols);
        Board before;
        copyGrid(before, board);
        bool ok = true;
        EXPECT_EQ(loadFrom(path, board, numRows, numCols, ok),
                  pathPrompt + ("The file " + shown + " " + problem + ".\n"));
        EXPECT_FALSE(ok);
        EXPECT_EQ(numRows, predefinedRows);
        EXPECT_EQ(numCols, predefinedCols);
        EXPECT_TRUE(sameGrid(board, before)) << path;
    }
}

TEST(DataFile, OnlyRegularFilesAreOpened) {
    // A FIFO would keep the program waiting in the open for a writer.
    const TempFolder dir;
    ASSERT_FALSE(dir.path().empty());
    const std::string fifo = dir.path() + "/pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::pair<std::string, std::string> cases[] = {
        {fifo, "is not a regular file"},
        {"/dev/null", "is not a regular file"},
        {dir.path(), "is a directory"},
    };
    for (const auto& [path, problem] : cases) {
        Board board;
        int numRows = 3;
        int numCols = 4;
        bool ok = true;
        EXPECT_EQ(loadFrom(path, board, numRows, numCols, ok),
                  pathPrompt + ("The file " + path + " " + problem + ".\n"));
        EXPECT_FALSE(ok);
        EXPECT_EQ(numRows, 3);
    }
}

// A FIFO is refused by its type before it is opened, so a writer waiting
// for a reader on it is not released, and its data stays for a real reader.
TEST(DataFile, AFifoIsNeverOpened) {
    const TempFolder dir;
    ASSERT_FALSE(dir.path().empty());
    const std::string fifo = dir.path() + "/pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        // Waits in the open until a reader comes, but not for ever should
        // the test itself be stopped.
        alarm(30);
        const int fd = open(fifo.c_str(), O_WRONLY);
        _exit(fd >= 0 && write(fd, "1 1 *", 5) == 5 ? 0 : 1);
    }
    usleep(200000);  // time for the writer to reach its open
    Board board;
    int numRows = 3;
    int numCols = 4;
    bool ok = true;
    EXPECT_EQ(loadFrom(fifo, board, numRows, numCols, ok),
              pathPrompt + ("The file " + fifo + " is not a regular file.\n"));
    usleep(100000);
    int status = 0;
    EXPECT_EQ(waitpid(writer, &status, WNOHANG), 0) << "the writer was released";
    // A reader of its own releases it, and gets all it writes.
    const int fd = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    char data[8] = {};
    EXPECT_EQ(read(fd, data, sizeof(data)), 5);
    EXPECT_STREQ(data, "1 1 *");
    close(fd);
}

// Work is bounded by the size a file reports and by the longest path: a
// larger file is refused unread, however little of it is on disk.
TEST(DataFile, AFileLargerThanAnyBoardFileIsRefusedUnread) {
    const TempFolder dir;
    const std::string path = dir.path() + "/sparse";
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    // A comment line that runs on through every zero byte after it: read
    // through, this would take seconds for each gigabyte.
    ASSERT_EQ(write(fd, "#C", 2), 2);
    // A size beyond a limit on files set for this process fails as too
    // big, rather than ending the process.
    const auto oldAction = signal(SIGXFSZ, SIG_IGN);
    for (const off_t size : {(off_t{64} << 20) + 1, off_t{1} << 40}) {
        if (ftruncate(fd, size) != 0) {
            continue;  // beyond what this file system, or this process, may hold
        }
        const auto start = std::chrono::steady_clock::now();
        Board board;
        int numRows = 3;
        int numCols = 4;
        bool ok = true;
        EXPECT_EQ(loadFrom(path, board, numRows, numCols, ok),
                  pathPrompt + ("The file " + path +
                                " is larger than 64 MiB, more than any board file holds.\n"));
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                  1.0);
    }
    // 64 MiB itself is not too large: the file is read, and refused for what it holds.
    if (ftruncate(fd, off_t{64} << 20) == 0) {
        Board board;
        int numRows = 3;
        int numCols = 4;
        bool ok = true;
        const std::string said = loadFrom(path, board, numRows, numCols, ok);
        EXPECT_EQ(said.find("larger than"), std::string::npos) << said;
        EXPECT_NE(said.find("The file " + path + " "), std::string::npos) << said;
    }
    signal(SIGXFSZ, oldAction);
    close(fd);
}

TEST(DataFile, APathFarLongerThanTheSystemOpensIsRefusedAtOnce) {
    std::string accents;
    std::string shown;
    for (int n = 0; n < 5000000; ++n) {
        accents += "\xc3\xa9";
        shown += n < 256 ? "<U+00E9>" : "";
    }
    for (const std::string& typed : {accents, "'" + accents + "'", "\"" + accents}) {
        Board board;
        int numRows = 3;
        int numCols = 4;
        bool ok = true;
        EXPECT_EQ(
            loadFrom(typed, board, numRows, numCols, ok),
            pathPrompt + ("The file " + shown + "... could not be opened: file name too long.\n"))
            << typed.substr(0, 1);
    }
}

// A regular file whose read fails is refused for that, at once: on Linux,
// reading the start of a process's own memory fails with an I/O error.
TEST(DataFile, ARegularFileThatCannotBeReadIsRefused) {
    struct stat info {};
    if (stat("/proc/self/mem", &info) != 0 || !S_ISREG(info.st_mode)) {
        GTEST_SKIP() << "no /proc/self/mem here";
    }
    Board board;
    int numRows = 3;
    int numCols = 4;
    bool ok = true;
    EXPECT_EQ(loadFrom("/proc/self/mem", board, numRows, numCols, ok),
              pathPrompt + std::string("The file /proc/self/mem could not be read: input/output "
                                       "error.\n"));
    EXPECT_FALSE(ok);
}

// A path or a rule in a message is shown as written, but only in printable
// ASCII: a character beyond it by its code, any other byte by its value.
TEST(DataFile, TextInAMessageIsShownSafelyAndCutShort) {
    const std::pair<std::string, std::string> cases[] = {
        {"caf\xc3\xa9 dir/x.rle", "caf<U+00E9> dir/x.rle"},
        {"\xe2\x82\xac\xf0\x9f\x98\x80\xf4\x8f\xbf\xbf", "<U+20AC><U+1F600><U+10FFFF>"},
        {"\t\r\x1b\x7f", "<tab><carriage return><0x1B><0x7F>"},
        // Bytes that spell no character are named one by one, and what
        // follows them is read afresh.
        {"\xc3(", "<0xC3>("},
        {"a\xe2\x82", "a<0xE2><0x82>"},
        {"\xc3\xc3\xa9", "<0xC3><U+00E9>"},
        {"\xc0\xaf\xe0\x80\xaf", "<0xC0><0xAF><0xE0><0x80><0xAF>"},            // too many bytes
        {"\xed\xa0\x80\xed\xbf\xbf", "<0xED><0xA0><0x80><0xED><0xBF><0xBF>"},  // surrogates
        {"\xed\x9f\xbf\xee\x80\x80", "<U+D7FF><U+E000>"},
        {"\xc2\x80\xe0\xa0\x80\xf0\x90\x80\x80", "<U+0080><U+0800><U+10000>"},
        {"\xf0\x8f\xbf\xbf", "<0xF0><0x8F><0xBF><0xBF>"},            // U+FFFF in four bytes
        {"\xf4\x90\x80\x80\xff", "<0xF4><0x90><0x80><0x80><0xFF>"},  // beyond U+10FFFF
        // Cut after 256 characters, however many bytes each takes.
        {std::string(256, 'a'), std::string(256, 'a')},
        {std::string(257, 'a'), std::string(256, 'a') + "..."},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(shownText(text), shown) << readable(text);
    }
    std::string accents;
    std::string shown;
    for (int n = 0; n < 300; ++n) {
        accents += "\xc3\xa9";
        shown += n < 256 ? "<U+00E9>" : "";
    }
    EXPECT_EQ(shownText(accents), shown + "...");
    // A name is opened by its Unicode name only where it is UTF-8 throughout.
    EXPECT_TRUE(isUtf8("caf\xc3\xa9 \xf0\x9f\x98\x80.rle\x7f"));
    for (const char* text : {"caf\xc3", "\xc3(", "\xc0\xaf", "\xed\xa0\x80", "a\xff", "a\x80"}) {
        EXPECT_FALSE(isUtf8(text)) << readable(text);
    }
}

// A typed path is refused in one line that names it as it was understood,
// and reaches the terminal only as printable text.
TEST(DataFile, TypedPathsThatOpenNoFile) {
    const std::string dir = std::string(LIFE_TEST_DIR) + "/boards";
    const std::pair<std::string, std::string> cases[] = {
        {"no\x1b[2J\x7f\xc3\xa9",
         "The file no<0x1B>[2J<0x7F><U+00E9> could not be opened: no such file or directory."},
        // A word cut at a blank is likely a path that needed quotes.
        {"ab\x1f"
         "c ~x",
         "The file ab<0x1F>c could not be opened: no such file or directory; a path that holds "
         "blanks goes in quotes."},
        {"~x", "The file ~x could not be opened: no such file or directory."},
        // The system would take a path as far as a NUL, and open another file.
        {dir + std::string("/blinker.txt\0x", 14),
         "The file " + dir +
             "/blinker.txt<0x00>x could not be opened: a path cannot hold the "
             "byte 0x00."},
        {"'" + dir + "/no such file' x",
         "The file " + dir + "/no such file could not be opened: no such file or directory."},
        {dir + "\\ x y", "The file " + dir + " x could not be opened: no such file or directory."},
        {dir + " x", "The file " + dir + " is a directory."},
    };
    for (const auto& [typed, refusal] : cases) {
        Board board;
        int numRows = 3;
        int numCols = 4;
        bool ok = true;
        EXPECT_EQ(loadFrom(typed, board, numRows, numCols, ok), pathPrompt + refusal + "\n")
            << readable(typed);
        EXPECT_FALSE(ok);
        EXPECT_EQ(numRows, 3);
    }
}

TEST(DataFile, APathInQuotesMayHoldBlanks) {
    const TempFolder dir;
    ASSERT_FALSE(dir.path().empty());
    const std::string folder = dir.path() + "/My Patterns";
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    const std::string file = folder + "/glider (1).txt";
    std::ofstream(file) << fixture("blinker.txt");
    for (const std::string& typed : {"\"" + file + "\"", "'" + file + "' ",
                                     dir.path() + "/My\\ Patterns/glider\\ \\(1\\).txt"}) {
        Board board;
        int numRows = 0;
        int numCols = 0;
        bool ok = false;
        EXPECT_EQ(loadFrom(typed, board, numRows, numCols, ok), pathPrompt) << typed;
        EXPECT_TRUE(ok) << typed;
        EXPECT_EQ(interior(board, numRows, numCols), blinker) << typed;
    }
}

// A file is read from its descriptor in blocks; one of many blocks, with its
// pattern after a long comment, in UTF-16, loses nothing at their seams.
TEST(DataFile, ALargeFileIsReadWhole) {
    const TempFolder dir;
    ASSERT_FALSE(dir.path().empty());
    const std::string path = dir.path() + "/large";
    std::string text = "\xFF\xFE";
    for (const char ch : "#C " + std::string(20000, 'c') + "\r\nx = 3, y = 2\r\n3o$obo!\r\n") {
        text += ch;
        text += '\0';
    }
    std::ofstream(path, std::ios::binary) << text;
    Board board;
    int numRows = 0;
    int numCols = 0;
    bool ok = false;
    EXPECT_EQ(loadFrom(path, board, numRows, numCols, ok), pathPrompt);
    ASSERT_TRUE(ok);
    const Rows rows = interior(board, numRows, numCols);
    EXPECT_EQ(rows[9], std::string(18, ' ') + "***" + std::string(19, ' '));
    EXPECT_EQ(rows[10], std::string(18, ' ') + "* *" + std::string(19, ' '));
    // A last block of one byte, the file's last cell.
    std::ofstream(path, std::ios::binary) << "1 2 *" + std::string(4091, ' ') + "x";
    EXPECT_EQ(loadFrom(path, board, numRows, numCols, ok), pathPrompt);
    ASSERT_TRUE(ok);
    EXPECT_EQ(interior(board, numRows, numCols), Rows{"*x"});
}

// True if loadBoard refuses path as a file that could not be opened, and
// leaves the counts as they were.
bool refusedAsUnopenable(const char* path) {
    Board board;
    int numRows = 3;
    int numCols = 4;
    bool ok = true;
    const std::string output = loadFrom(path, board, numRows, numCols, ok);
    return output == pathPrompt + ("The file " + std::string(path) +
                                   " could not be opened: permission denied.\n") &&
           !ok && numRows == 3;
}

TEST(DataFile, AFileThatMayNotBeReadIsRefused) {
    // The folder may be searched by all: only the file's own permissions
    // refuse it.
    const TempFolder dir;
    ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
    const std::string name = dir.path() + "/unreadable";
    const char* const path = name.c_str();
    const int fd = open(path, O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, "1 1 *", 5), 5);
    close(fd);
    chmod(path, 0);
    if (geteuid() != 0) {
        EXPECT_TRUE(refusedAsUnopenable(path));
    } else {
        // Root reads files whatever their permissions, so the check runs in
        // a child that has become the unprivileged user nobody.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const gid_t nobody = 65534;
            if (setgid(nobody) != 0 || setuid(nobody) != 0) {
                _exit(2);
            }
            _exit(refusedAsUnopenable(path) ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_NE(WEXITSTATUS(status), 2) << "could not become the user nobody";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the unreadable file was not refused";
    }
}

// --- Random board -----------------------------------------------------------

TEST(Random, FollowsTheOrderOfTheRandCalls) {
    std::srand(12345);
    const int rows = std::rand() % 15 + 5;
    const int cols = std::rand() % 35 + 5;
    Rows expected;
    for (int r = 0; r < rows; ++r) {
        std::string row;
        for (int c = 0; c < cols; ++c) {
            row += std::rand() % 2 == 1 ? '*' : ' ';
        }
        expected.push_back(row);
    }
    const int next = std::rand();

    std::srand(12345);
    Board board;
    fillGrid(board, '.');
    int numRows = 0;
    int numCols = 0;
    randomBoard(board, numRows, numCols);
    EXPECT_EQ(numRows, rows);
    EXPECT_EQ(numCols, cols);
    EXPECT_EQ(interior(board, numRows, numCols), expected);
    EXPECT_EQ(std::rand(), next) << "randomBoard made more or fewer calls";
    EXPECT_EQ(board[0][0], '.');
}

TEST(Random, SizesCoverTheirRangesAndNothingElse) {
    bool rowSeen[gridRows] = {};
    bool colSeen[gridCols] = {};
    Board board;
    for (unsigned seed = 1; seed <= 3000; ++seed) {
        std::srand(seed);
        int numRows = 0;
        int numCols = 0;
        randomBoard(board, numRows, numCols);
        ASSERT_GE(numRows, 5);
        ASSERT_LE(numRows, 19);
        ASSERT_GE(numCols, 5);
        ASSERT_LE(numCols, 39);
        rowSeen[numRows] = true;
        colSeen[numCols] = true;
        for (int r = 1; r <= numRows; ++r) {
            for (int c = 1; c <= numCols; ++c) {
                ASSERT_TRUE(board[r][c] == liveCell || board[r][c] == deadCell);
            }
        }
    }
    for (int r = 5; r <= 19; ++r) {
        EXPECT_TRUE(rowSeen[r]) << r;
    }
    for (int c = 5; c <= 39; ++c) {
        EXPECT_TRUE(colSeen[c]) << c;
    }
}

}  // namespace
