// The data file at its edges: a file that grows while it is read, a file
// swapped for another between its check and its open, and the longest path.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/inotify.h>
#endif

#include <sstream>
#include <string>
#include <thread>

#include "io/pathword.h"
#include "sources/datafile.h"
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

}  // namespace
