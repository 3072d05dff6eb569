/*
 * Reads Life patterns in RLE or plaintext form from a stream and centres them on the board. Both
 * readers collect the cells in a scratch pattern counted from row 0, column 0, have its size
 * checked, and copy it to the board as their last step, so a failure leaves the board and its
 * counts as they were. The RLE reader takes the size from the header and checks it before storing
 * a run; the plaintext reader finds the size as it goes and checks it at the end.
 */
#include "sources/patterns.h"

#include <climits>
#include <cstring>
#include <istream>

namespace {

constexpr int eof = std::char_traits<char>::eof();

// The longest header or comment line kept; a longer header is damaged.
constexpr size_t headerLimit = 1000;

const char* const readError = "could not be read";
const char* const badHeader = "is damaged: its header is not x = W, y = H";
const char* const endsEarly = "is damaged: the pattern ends before its '!'";

// A pattern as read: its cells from row 0, column 0, and its size. The size
// is counted wide, as a file may give far more than the grid holds.
struct Pattern {
    // Only the first height rows and width columns are the pattern; place copies nothing outside
    // them.
    Board cells;
    long long width;
    long long height;
};

std::string sizeProblem(long long height, long long width) {
    return "holds a pattern of " + std::to_string(height) + " rows by " + std::to_string(width) +
           " columns; the board holds at most " + std::to_string(maxInteriorRows) + " rows by " +
           std::to_string(maxInteriorCols) + " columns";
}

// Must pass before place narrows the size to int and copies by it. A size of 0 fails too, as from
// a plaintext file with no cells.
bool fits(const Pattern& pattern, std::string& problem) {
    if (pattern.width < 1 || pattern.height < 1 || pattern.width > maxInteriorCols ||
        pattern.height > maxInteriorRows) {
        problem = sizeProblem(pattern.height, pattern.width);
        return false;
    }
    return true;
}

// Centres a pattern that fits on a dead board of at least 20 x 40 and sets the counts.
void place(const Pattern& pattern, BoardRow* board, int& numRows, int& numCols) {
    const int height = static_cast<int>(pattern.height);
    const int width = static_cast<int>(pattern.width);
    numRows = height > patternMinRows ? height : patternMinRows;
    numCols = width > patternMinCols ? width : patternMinCols;
    for (int r = 1; r <= numRows; ++r) {
        std::memset(board[r] + 1, deadCell, static_cast<size_t>(numCols));
    }
    // The interior starts at 1, and an odd remainder goes below and to the right: 3 by 3 cells on
    // 20 by 40 give top = 1 + 17 / 2 = 9 and left = 1 + 37 / 2 = 19, with 8 dead rows above and 9
    // below.
    const int top = 1 + (numRows - height) / 2;
    const int left = 1 + (numCols - width) / 2;
    for (int r = 0; r < height; ++r) {
        std::memcpy(board[top + r] + left, pattern.cells[r], static_cast<size_t>(width));
    }
}

std::string quoted(int ch) { return std::string("'") + static_cast<char>(ch) + "'"; }

// '\r' counts as a blank, so lines ending in "\r\n" read like those ending in '\n', which is left
// out because it ends a row.
bool isBlank(int ch) { return ch == ' ' || ch == '\t' || ch == '\r'; }

bool isSpace(int ch) { return isBlank(ch) || ch == '\n' || ch == '\v' || ch == '\f'; }

bool isDigit(int ch) { return ch >= '0' && ch <= '9'; }

// --- RLE header --------------------------------------------------------------

// A cursor over the header line.
struct Header {
    const std::string& text;
    // Never past text.size(), which keeps the compare in takeKey from throwing.
    size_t at;
};

void skipBlanks(Header& header) {
    while (header.at < header.text.size() && isBlank(header.text[header.at])) {
        ++header.at;
    }
}

// Takes the expected character after optional blanks.
bool take(Header& header, char expected) {
    skipBlanks(header);
    if (header.at < header.text.size() && header.text[header.at] == expected) {
        ++header.at;
        return true;
    }
    return false;
}

// Takes a count of up to the largest int after optional blanks.
bool takeCount(Header& header, long long& count) {
    skipBlanks(header);
    long long value = 0;
    const size_t start = header.at;
    while (header.at < header.text.size() && isDigit(header.text[header.at])) {
        value = value * 10 + (header.text[header.at] - '0');
        // Tested after each digit, so value stays far below the range of long long however many
        // digits follow. On this path count keeps its old value.
        if (value > INT_MAX) {
            return false;
        }
        ++header.at;
    }
    count = value;
    return header.at > start;
}

// Takes "key =" after optional blanks.
bool takeKey(Header& header, const char* key) {
    skipBlanks(header);
    const size_t length = std::strlen(key);
    if (header.text.compare(header.at, length, key) != 0) {
        return false;
    }
    header.at += length;
    return take(header, '=');
}

// Works on a copy, so the caller's message can quote the rule as the file wrote it. "b3/s23"
// passes as well; "23/3" is the same rule with survival before birth.
bool isConwaysRule(std::string rule) {
    for (char& ch : rule) {
        if (ch >= 'a' && ch <= 'z') {
            ch = static_cast<char>(ch - 'a' + 'A');
        }
    }
    return rule == "B3/S23" || rule == "23/3";
}

// Reads "x = W, y = H[, rule = R]" from the header line.
bool readHeader(const std::string& line, Pattern& pattern, std::string& problem) {
    Header header{line, 0};
    if (line.size() > headerLimit || !takeKey(header, "x") || !takeCount(header, pattern.width) ||
        !take(header, ',') || !takeKey(header, "y") || !takeCount(header, pattern.height)) {
        problem = badHeader;
        return false;
    }
    skipBlanks(header);
    // Only a rule may follow the size, so "x = 3, y = 3," is refused for its trailing comma.
    if (header.at < line.size()) {
        if (!take(header, ',') || !takeKey(header, "rule")) {
            problem = "is damaged: its header is not x = W, y = H, rule = R";
            return false;
        }
        skipBlanks(header);
        size_t end = line.size();
        while (end > header.at && isBlank(line[end - 1])) {
            --end;
        }
        const std::string rule = line.substr(header.at, end - header.at);
        if (!isConwaysRule(rule)) {
            problem = "gives the rule " + rule + "; this program plays B3/S23 only";
            return false;
        }
    }
    return fits(pattern, problem);
}

// --- RLE pattern ----------------------------------------------------------------

// Reads the runs up to '!' into the pattern, whose size the header gave.
bool readRuns(std::istream& in, Pattern& pattern, std::string& problem) {
    long long row = 0;
    long long col = 0;
    for (;;) {
        int ch = in.get();
        while (isSpace(ch)) {
            ch = in.get();
        }
        if (ch == eof) {
            problem = in.bad() ? readError : endsEarly;
            return false;
        }
        if (ch == '!') {
            return true;
        }
        long long count = 1;
        if (isDigit(ch)) {
            count = 0;
            while (isDigit(ch)) {
                count = count * 10 + (ch - '0');
                if (count > INT_MAX) {
                    problem = "is damaged: a count is too large";
                    return false;
                }
                ch = in.get();
            }
            while (isSpace(ch)) {
                ch = in.get();
            }
            if (count == 0) {
                problem = "is damaged: it has a count of 0";
                return false;
            }
        }
        if (ch == '$') {
            // Held at height, so that repeated '$' cannot overflow row. Surplus row ends are
            // accepted as long as no cell follows them.
            row = row + count > pattern.height ? pattern.height : row + count;
            col = 0;
            continue;
        }
        if (ch != 'b' && ch != 'o') {
            problem =
                ch == eof ? endsEarly : "is damaged: " + quoted(ch) + " is not a pattern item";
            return false;
        }
        if (row >= pattern.height) {
            problem = "is damaged: it has more rows than its y = " + std::to_string(pattern.height);
            return false;
        }
        // Keeps the writes below inside the row: with width 3, col is 2 after "bo", so "2b" is
        // refused (2 > 1) while "b" still fits.
        if (count > pattern.width - col) {
            problem = "is damaged: row " + std::to_string(row + 1) + " is longer than " +
                      std::to_string(pattern.width) + " columns";
            return false;
        }
        for (int n = 0; n < count; ++n) {
            pattern.cells[row][col++] = ch == 'o' ? liveCell : deadCell;
        }
    }
}

}  // namespace

bool readRle(std::istream& in, BoardRow* board, int& numRows, int& numCols, std::string& problem) {
    // Comment lines, then the header line.
    std::string line;
    do {
        in >> std::ws;
        line.clear();
        for (int ch = in.get(); ch != eof && ch != '\n'; ch = in.get()) {
            // One character beyond the limit is kept, so that readHeader can tell an overlong
            // line; the rest is read and dropped. Of a comment line only the '#' matters.
            if (line.size() <= headerLimit) {
                line += static_cast<char>(ch);
            }
        }
        if (in.bad()) {
            problem = readError;
            return false;
        }
    } while (!line.empty() && line[0] == '#');

    Pattern pattern;
    if (!readHeader(line, pattern, problem)) {
        return false;
    }
    // The runs may leave out dead cells at a row's end and whole rows, so the pattern has to start
    // dead.
    for (int r = 0; r < pattern.height; ++r) {
        std::memset(pattern.cells[r], deadCell, static_cast<size_t>(pattern.width));
    }
    if (!readRuns(in, pattern, problem)) {
        return false;
    }
    place(pattern, board, numRows, numCols);
    return true;
}

bool readPlaintext(std::istream& in, BoardRow* board, int& numRows, int& numCols,
                   std::string& problem) {
    Pattern pattern;
    // The size is not known yet, so all cells start dead; this pads the rows shorter than the
    // widest.
    std::memset(pattern.cells, deadCell, sizeof(pattern.cells));
    pattern.width = 0;
    pattern.height = 0;
    long long row = 0;  // rows read so far, empty ones included
    for (int ch = in.get(); ch != eof; ch = in.get()) {
        // Tested only where a line starts; further on, '!' is refused as not a cell. Comments
        // leave row alone, so a message counts rows, not lines.
        if (ch == '!') {  // a comment, not a row
            while (ch != eof && ch != '\n') {
                ch = in.get();
            }
            if (ch == eof) {
                break;
            }
            continue;
        }
        long long length = 0;
        long long blanks = 0;  // blanks after the last cell, ignored if nothing follows
        for (; ch != eof && ch != '\n'; ch = in.get()) {
            if (isBlank(ch)) {
                ++blanks;
                continue;
            }
            const bool cell = ch == '.' || ch == 'O' || ch == '*';
            // Blanks matter only once something follows them: ".O " is a row of 2 cells, while ".O
            // O" is refused at its last 'O', and the message quotes the blank.
            if (!cell || blanks > 0) {
                problem = "is damaged: " + quoted(blanks > 0 ? ' ' : ch) + " in row " +
                          std::to_string(row + 1) + " is not a cell";
                return false;
            }
            // Rows and columns beyond the grid are only counted, for the
            // size the refusal gives.
            if (row < maxInteriorRows && length < maxInteriorCols) {
                pattern.cells[row][length] = ch == '.' ? deadCell : liveCell;
            }
            ++length;
        }
        if (length > 0) {
            // Rows "O", "", "OO", "" give width 2 and height 3: the gap counts because height
            // comes from row.
            pattern.width = length > pattern.width ? length : pattern.width;
            pattern.height = row + 1;  // empty rows at the end are dropped
        }
        ++row;
        if (ch == eof) {
            break;
        }
    }
    // get() gives eof for a read error as well as for the end, so the loop cannot tell them apart.
    if (in.bad()) {
        problem = readError;
        return false;
    }
    if (!fits(pattern, problem)) {
        return false;
    }
    // A cell left out above made the size too large for fits, so here cells holds the whole
    // pattern.
    place(pattern, board, numRows, numCols);
    return true;
}
