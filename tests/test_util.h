// Helpers shared by the unit tests: boards from text, and captured output.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "board/grid.h"
#include "board/limits.h"
#include "board/render.h"
#include "formats/boardfile.h"
#include "io/stdinbuffer.h"
#include "sources/filebytes.h"
#include "sources/predefined.h"

// The part of a grid that the tests fill and check: the largest framed board
// this run allows (or of the given size) and a margin beyond it, where an
// overrun would land. The rest of a grid of a million cells is never
// filled, so that a test costs what its board does.
constexpr int checkedMargin = 8;
inline int checkedRows(int numRows = runRows(defaultBoardRows)) {
    return numRows + 2 + checkedMargin < gridRows ? numRows + 2 + checkedMargin : gridRows;
}
inline int checkedCols(int numCols = runCols(defaultBoardCols)) {
    return numCols + 2 + checkedMargin < gridCols ? numCols + 2 + checkedMargin : gridCols;
}

// Fills the checked part of a grid with ch.
inline void fillGrid(BoardRow* board, char ch) {
    for (int r = 0; r < checkedRows(); ++r) {
        std::memset(board[r], ch, static_cast<std::size_t>(checkedCols()));
    }
}

// Copies the checked part of src into dst.
inline void copyGrid(BoardRow* dst, const BoardRow* src) {
    for (int r = 0; r < checkedRows(); ++r) {
        std::memcpy(dst[r], src[r], static_cast<std::size_t>(checkedCols()));
    }
}

// True if the checked parts of two grids are the same.
inline bool sameGrid(const BoardRow* one, const BoardRow* other) {
    for (int r = 0; r < checkedRows(); ++r) {
        if (std::memcmp(one[r], other[r], static_cast<std::size_t>(checkedCols())) != 0) {
            return false;
        }
    }
    return true;
}

// Fills the interior from rows of text (all the same length) and frames it.
inline void makeBoard(BoardRow* board, int& numRows, int& numCols,
                      const std::vector<std::string>& rows) {
    fillGrid(board, '?');
    numRows = static_cast<int>(rows.size());
    numCols = static_cast<int>(rows[0].size());
    for (int r = 1; r <= numRows; ++r) {
        for (int c = 1; c <= numCols; ++c) {
            board[r][c] = rows[r - 1][c - 1];
        }
    }
    drawBorder(board, numRows, numCols);
}

// The interior as rows of text.
inline std::vector<std::string> interior(const BoardRow* board, int numRows, int numCols) {
    std::vector<std::string> rows;
    for (int r = 1; r <= numRows; ++r) {
        rows.emplace_back(board[r] + 1, numCols);
    }
    return rows;
}

// The built-in board, framed, as the set-up sequence leaves it.
inline void framedPredefined(BoardRow* board, int& numRows, int& numCols) {
    predefinedBoard(board, numRows, numCols);
    drawBorder(board, numRows, numCols);
}

// Characters a board file may leave among the cells. Some differ from a
// live or a dead cell in one bit, some have the high bit set (negative
// where char is signed), and one is the frame's own.
inline const char inertCells[] = {'.', 'o',  '-',  '#',    '|',    '(',    '"',
                                  '+', '\0', '\n', '\x80', '\xA0', '\xAA', '\xFF'};

struct Soup {
    int numRows;
    int numCols;
    int livePercent;   // of the cells that are live or dead
    int inertPercent;  // of all the cells
};

inline void PrintTo(const Soup& soup, std::ostream* out) {
    *out << soup.numRows << "x" << soup.numCols << " live " << soup.livePercent << "% inert "
         << soup.inertPercent << "%";
}

// Fills a framed board of the soup's size at random, and the checked
// margin beyond its frame with live cells, which would count if read.
inline void fillSoup(BoardRow* board, const Soup& soup, std::mt19937& random) {
    for (int r = 0; r < checkedRows(soup.numRows); ++r) {
        std::memset(board[r], liveCell, static_cast<std::size_t>(checkedCols(soup.numCols)));
    }
    for (int r = 1; r <= soup.numRows; ++r) {
        for (int c = 1; c <= soup.numCols; ++c) {
            if (static_cast<int>(random() % 100) < soup.inertPercent) {
                board[r][c] = inertCells[random() % sizeof inertCells];
            } else {
                board[r][c] =
                    static_cast<int>(random() % 100) < soup.livePercent ? liveCell : deadCell;
            }
        }
    }
    drawBorder(board, soup.numRows, soup.numCols);
}

// A framed board of the given size, half live at random, the same every time.
inline void randomFill(BoardRow* grid, int numRows, int numCols) {
    std::srand(7);
    for (int r = 1; r <= numRows; ++r) {
        for (int c = 1; c <= numCols; ++c) {
            grid[r][c] = std::rand() % 2 == 1 ? liveCell : deadCell;
        }
    }
    drawBorder(grid, numRows, numCols);
}

// A stream buffer that gives its text and then fails, as a disk that cannot
// be read does.
class FailingBuffer : public std::streambuf {
 public:
    explicit FailingBuffer(std::string text) : text_(std::move(text)) {
        setg(text_.data(), text_.data(), text_.data() + text_.size());
    }

 protected:
    int_type underflow() override { throw std::ios_base::failure("the disk cannot be read"); }

 private:
    std::string text_;
};

// A stream buffer that drops everything, so printing costs no memory.
struct NullBuffer : std::streambuf {
    int overflow(int ch) override { return ch; }
    std::streamsize xsputn(const char* /*text*/, std::streamsize count) override { return count; }
};

// The text with every line end but its last a blank again: a long message
// as one line, for the tests that read its words; the transcripts pin
// where it breaks.
inline std::string joinedLines(std::string text) {
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        if (text[at] == '\n') {
            text[at] = ' ';
        }
    }
    return text;
}

// Collects what is written to std::cout while it lives.
class CoutCapture {
 public:
    CoutCapture() : old_(std::cout.rdbuf(buffer_.rdbuf())) {}
    ~CoutCapture() { std::cout.rdbuf(old_); }
    CoutCapture(const CoutCapture&) = delete;
    CoutCapture& operator=(const CoutCapture&) = delete;
    std::string text() const { return buffer_.str(); }

 private:
    std::ostringstream buffer_;
    std::streambuf* old_;
};

// Feeds text to std::cin while it lives, through the program's own input buffer as standard
// input would. A prompt that reads past the end of the text ends the program with status 0,
// before GoogleTest reports what failed; unless the feed is made for a test of that end
// (endsTheProgram), the program then ends with status 1, so the test fails.
class CinFeed {
 public:
    explicit CinFeed(const std::string& text, bool endsTheProgram = false)
        : buffer_(text), old_(std::cin.rdbuf()), oldTie_(std::cin.tie()) {
        static const bool watched = (std::atexit(exitedWhileFed), true);
        (void)watched;
        fed() = !endsTheProgram;
        watchInput(readStreamBlock, &buffer_);
    }
    ~CinFeed() {
        fed() = false;
        watchInput();
        std::cin.rdbuf(old_);
        std::cin.tie(oldTie_);
        std::cin.clear();
    }
    CinFeed(const CinFeed&) = delete;
    CinFeed& operator=(const CinFeed&) = delete;

 private:
    static bool& fed() {
        static bool feeding = false;
        return feeding;
    }
    static void exitedWhileFed() {
        if (fed()) {
            std::fputs("the test read past the end of its input\n", stderr);
            std::_Exit(1);
        }
    }

    std::istringstream buffer_;
    std::streambuf* old_;
    std::ostream* oldTie_;
};

// What the data-file reader made of a text.
struct Loaded {
    bool ok;
    std::string problem;
    int numRows;
    int numCols;
    Rule rule;
    Board board;
};

// Reads a stream as the program reads a file (its bytes in blocks, then
// decoded and read) into a board full of '#', with the counts at -7 and -9,
// so that anything the reader touches shows.
inline Loaded readFrom(std::istream& in) {
    // Not value-initialised, which would clear the whole grid: only its
    // checked part is filled.
    Loaded result;
    fillGrid(result.board, '#');
    result.numRows = -7;
    result.numCols = -9;
    result.rule = Rule{0, 0, true, true};
    result.ok = readBoardFile(readStreamBlock, &in, result.board, result.numRows, result.numCols,
                              result.rule, result.problem) == FileRead::loaded;
    return result;
}

// Reads text as readFrom does.
inline Loaded read(const std::string& text) {
    std::istringstream in(text);
    return readFrom(in);
}

// True if the counts and every checked position are as read() left them.
inline bool untouched(const Loaded& loaded) {
    if (loaded.numRows != -7 || loaded.numCols != -9) {
        return false;
    }
    for (int r = 0; r < checkedRows(); ++r) {
        for (int c = 0; c < checkedCols(); ++c) {
            if (loaded.board[r][c] != '#') {
                return false;
            }
        }
    }
    return true;
}

// A text as a test names it: on one line, with C escapes for the bytes that
// are not printable, and cut after 60 characters.
inline std::string readable(const std::string& text) {
    std::string shown = "\"";
    for (const char ch : text) {
        if (shown.size() > 60) {
            return shown + "...\"";
        }
        if (ch == '\n') {
            shown += "\\n";
        } else if (ch == '\t') {
            shown += "\\t";
        } else if (ch == '\r') {
            shown += "\\r";
        } else if (ch == '"' || ch == '\\') {
            shown += std::string("\\") + ch;
        } else if (ch >= ' ' && ch <= '~') {
            shown += ch;
        } else {
            char code[8];
            std::snprintf(code, sizeof(code), "\\x%02x", static_cast<unsigned char>(ch));
            shown += code;
        }
    }
    return shown + "\"";
}
