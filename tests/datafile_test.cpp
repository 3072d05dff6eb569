// The board data file as the file prompt loads it: the layouts, what a file
// holds and what is refused, the files that are never opened, and the file at
// its edges: a file that grows while it is read, a file swapped for another
// between its check and its open, and the longest path.

#include "sources/datafile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/inotify.h>
#endif

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "board/render.h"
#include "formats/boardfile.h"
#include "formats/messages.h"
#include "io/pathword.h"
#include "refusal.h"
#include "sources/filebytes.h"
#include "temp_folder.h"
#include "test_util.h"

namespace {

using Rows = std::vector<std::string>;

const char* const pathPrompt =
    "Please enter the entire file path to the file including its name and extension: ";
const char* const tooLarge = " is larger than 64 MiB, more than any board file holds.\n";
const Rows blinker = {"     ", "     ", " *** ", "     ", "     "};
const char* const blinkerFile = "5 5\n-----\n-----\n-***-\n-----\n-----\n";

// Types path at the path prompt; gives what was printed, and sets ok and the board as loadBoard
// left them.
std::string typePath(const std::string& path, Loaded& loaded) {
    CinFeed in(path + "\n");
    CoutCapture out;
    fillGrid(loaded.board, '#');
    loaded.numRows = -7;
    loaded.numCols = -9;
    loaded.ok = loadBoard(loaded.board, loaded.numRows, loaded.numCols, loaded.rule);
    return joinedLines(out.text());
}

// --- A file that grows while it is read -----------------------------------------

// Writes head and then zero bytes up to size into a new file at path; gives its descriptor.
int makeFile(const std::string& path, const std::string& head, off_t size) {
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 || write(fd, head.data(), head.size()) != static_cast<ssize_t>(head.size()) ||
        ftruncate(fd, size) != 0) {
        return -1;
    }
    return fd;
}

// A file 64 MiB long, no larger than a board file may be, when its name is
// checked; once it is opened, another thread makes it twice as long, as
// a writer appending to it would. Its head is a comment that runs on through
// every zero byte after it, in UTF-8 and in UTF-16, whose limit is on its
// bytes, not on the characters they make: read to its end, such a file
// would be refused for what it holds, and a file grown without end would be
// read without end.
TEST(GrowingFile, IsRefusedAsTooLargeAtTheByteAfterTheLimit) {
#ifndef __linux__
    GTEST_SKIP() << "no inotify here to tell when the file is opened";
#else
    const off_t limit = off_t{64} << 20;
    const std::pair<const char*, std::string> heads[] = {
        {"UTF-8", "#C"},
        {"UTF-16", std::string("\xFF\xFE#\0C\0", 6)},
    };
    for (const auto& [name, head] : heads) {
        SCOPED_TRACE(name);
        const TempFolder dir;
        ASSERT_FALSE(dir.path().empty());
        const std::string path = dir.path() + "/growing";
        const int fd = makeFile(path, head, limit);
        ASSERT_GE(fd, 0);
        const int watch = inotify_init1(IN_CLOEXEC);
        if (watch < 0) {
            close(fd);
            GTEST_SKIP() << "inotify cannot be used here";
        }
        ASSERT_GE(inotify_add_watch(watch, path.c_str(), IN_OPEN), 0);
        bool grown = false;
        std::thread grower([&] {
            pollfd opened{watch, POLLIN, 0};
            alignas(inotify_event) char event[sizeof(inotify_event) + 256];
            grown = poll(&opened, 1, 20000) == 1 && read(watch, event, sizeof event) > 0 &&
                    ftruncate(fd, 2 * limit) == 0;
        });
        Loaded loaded;
        const std::string said = typePath(path, loaded);
        grower.join();
        close(watch);
        close(fd);
        ASSERT_TRUE(grown) << "the file was never opened, or could not grow";
        EXPECT_EQ(said, pathPrompt + ("The file " + path + tooLarge));
        EXPECT_FALSE(loaded.ok);
        EXPECT_TRUE(untouched(loaded));
    }
#endif
}

// A file read from a stream in blocks, as Windows reads one, is held to the
// same limit on its bytes: 64 MiB is read, and one byte more is refused as
// too large, even where what came before it is a whole board to its end.
// Only what the board's reader takes counts: a board followed by far more
// loads.
TEST(GrowingFile, AStreamReadInBlocksIsHeldToTheSameLimit) {
    const std::size_t limit = std::size_t{64} << 20;
    const char* const tooLargeProblem = "is larger than 64 MiB, more than any board file holds";
    const struct {
        const char* name;
        const char* head;
        char tail;            // what follows the head,
        std::size_t bytes;    // up to this many in all
        const char* problem;  // "" where the board loads
    } cases[] = {
        {"a board", blinkerFile, ' ', 0, ""},
        {"a board and a long tail", blinkerFile, ' ', 2 * limit, ""},
        {"the limit", "#C", '\0', limit, "is damaged: line 1 is not a header x = W, y = H"},
        {"one byte more", "#C", '\0', limit + 1, tooLargeProblem},
        {"a whole pattern, then more", "#Life 1.06\n0 0\n", '\n', limit + 1, tooLargeProblem},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        std::string text = test.head;
        if (test.bytes > text.size()) {
            text.resize(test.bytes, test.tail);
        }
        std::istringstream in(std::move(text));
        Loaded loaded;
        fillGrid(loaded.board, '#');
        loaded.numRows = -7;
        loaded.numCols = -9;
        const FileRead read = readBoardFile(readStreamBlock, &in, loaded.board, loaded.numRows,
                                            loaded.numCols, loaded.rule, loaded.problem);
        if (*test.problem == '\0') {
            ASSERT_EQ(read, FileRead::loaded) << loaded.problem;
            EXPECT_EQ(interior(loaded.board, loaded.numRows, loaded.numCols), blinker);
        } else {
            EXPECT_EQ(read, FileRead::refused);
            EXPECT_EQ(loaded.problem, test.problem);
            EXPECT_TRUE(untouched(loaded));
        }
    }
}

TEST(GrowingFile, AStreamThatCannotBeReadIsAReadError) {
    FailingBuffer buffer(std::string(fileBlock + 1, ' '));
    std::istream in(&buffer);
    Loaded loaded;
    fillGrid(loaded.board, '#');
    loaded.numRows = -7;
    loaded.numCols = -9;
    EXPECT_EQ(readBoardFile(readStreamBlock, &in, loaded.board, loaded.numRows, loaded.numCols,
                            loaded.rule, loaded.problem),
              FileRead::refused);
    EXPECT_EQ(loaded.problem, "could not be read");
    EXPECT_TRUE(untouched(loaded));
}

// --- A file swapped between its check and its open --------------------------------

// One file is one device and one inode number: either alone may be the same
// for another file. What else the record says may change while the file
// stays the same one, as when it is written to in the meantime.
TEST(SameFile, OnlyTheSameDeviceAndInodeAreTheFileChecked) {
    struct stat named {};
    named.st_dev = 5;
    named.st_ino = 7;
    named.st_size = 10;
    const struct {
        const char* name;
        dev_t device;
        ino_t inode;
        off_t size;
        bool same;
    } cases[] = {
        {"the same file", 5, 7, 10, true},
        {"the same file, longer now", 5, 7, 99, true},
        {"another device", 6, 7, 10, false},
        {"another inode", 5, 8, 10, false},
        {"another file altogether", 6, 8, 10, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        struct stat opened = named;
        opened.st_dev = test.device;
        opened.st_ino = test.inode;
        opened.st_size = test.size;
        std::string problem = "none";
        EXPECT_EQ(sameFile(named, opened, problem), test.same);
        EXPECT_EQ(problem, test.same ? "none" : "changed while it was being opened");
    }
}

// --- The longest path -----------------------------------------------------------

// Makes folder the working folder while it lives.
class WorkingFolder {
 public:
    explicit WorkingFolder(const std::string& folder) : before_(getcwd(nullptr, 0)) {
        entered_ = before_ != nullptr && chdir(folder.c_str()) == 0;
    }
    ~WorkingFolder() {
        if (entered_) {
            (void)!chdir(before_);
        }
        std::free(before_);
    }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;
    [[nodiscard]] bool entered() const { return entered_; }

 private:
    char* before_;
    bool entered_ = false;
};

// Folders nested a/a/.../a in a folder, each made and taken away again
// from the one around it: a path this long is beyond what the folder's own
// removal can name.
class NestedFolders {
 public:
    NestedFolders(const std::string& folder, int depth)
        : innermost_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        while (depth_ < depth && innermost_ >= 0 && mkdirat(innermost_, "a", 0700) == 0) {
            const int inner = openat(innermost_, "a", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            close(innermost_);
            innermost_ = inner;
            ++depth_;
        }
    }
    ~NestedFolders() {
        if (innermost_ >= 0 && !file_.empty()) {
            unlinkat(innermost_, file_.c_str(), 0);
        }
        for (; depth_ > 0 && innermost_ >= 0; --depth_) {
            const int outer = openat(innermost_, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            close(innermost_);
            innermost_ = outer;
            if (outer >= 0) {
                unlinkat(outer, "a", AT_REMOVEDIR);
            }
        }
        if (innermost_ >= 0) {
            close(innermost_);
        }
    }
    NestedFolders(const NestedFolders&) = delete;
    NestedFolders& operator=(const NestedFolders&) = delete;
    [[nodiscard]] int depth() const { return innermost_ >= 0 ? depth_ : -1; }
    // Writes text into a file of that name in the innermost folder; gives its path from the
    // outermost, or "".
    std::string put(const std::string& file, const std::string& text) {
        file_ = file;
        const int fd =
            openat(innermost_, file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        const bool written =
            fd >= 0 && write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        if (fd >= 0) {
            close(fd);
        }
        std::string path;
        for (int n = 0; n < depth_; ++n) {
            path += "a/";
        }
        return written ? path + file : "";
    }

 private:
    int innermost_;
    int depth_ = 0;
    std::string file_;
};

// A path of the longest length the system opens, typed at the prompt, is a
// board file like any other; a byte more is refused as too long.
TEST(LongestPath, LoadsAndOneByteMoreIsTooLong) {
    const TempFolder dir;
    ASSERT_FALSE(dir.path().empty());
    // a/ as often as fits, then a name of one or two letters.
    const auto depth = static_cast<int>((longestPath - 1) / 2);
    NestedFolders folders(dir.path(), depth);
    ASSERT_EQ(folders.depth(), depth);
    const std::string path = folders.put(std::string(longestPath - 2 * depth, 'a'), blinkerFile);
    ASSERT_EQ(path.size(), longestPath);
    const WorkingFolder inside(dir.path());
    ASSERT_TRUE(inside.entered());
    Loaded loaded;
    EXPECT_EQ(typePath(path, loaded), pathPrompt);
    ASSERT_TRUE(loaded.ok);
    EXPECT_EQ(interior(loaded.board, loaded.numRows, loaded.numCols), blinker);
    EXPECT_EQ(typePath(path + "a", loaded),
              pathPrompt + ("The file " + path.substr(0, 256) +
                            "... could not be opened: file name too long.\n"));
    EXPECT_FALSE(loaded.ok);
    EXPECT_TRUE(untouched(loaded));
}

// --- Board data file --------------------------------------------------------

std::string fixture(const std::string& name) {
    std::ifstream in(std::string(LIFE_TEST_DIR) + "/boards/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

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

}  // namespace
