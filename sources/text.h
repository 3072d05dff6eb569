// Text from a board file or a typed path: turning a file's bytes into lines,
// reading items within a line, and showing bytes at the terminal.
//
// A file is read through a TextBuffer, which hands its readers plain lines:
// a byte-order mark is taken off, UTF-16 becomes UTF-8, and every line end
// (CR LF from Windows, CR alone from the classic Mac OS, LF) becomes '\n'.
// Lines are read item by item, to their end however long they are, keeping
// only what the readers need, so no line is ever cut.
//
// Only printable ASCII reaches the terminal as it is. A tab and a carriage
// return are named in words and every other byte by its code, so no file and
// no path can move the cursor, clear the screen or retitle the terminal.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <streambuf>
#include <string>

// What get() and peek() return at the end of a stream.
constexpr int eof = std::char_traits<char>::eof();

// The most characters of a rule that are kept; a longer rule is shown cut.
constexpr std::size_t ruleLimit = 1000;

// --- Characters ------------------------------------------------------------------

// True for a blank, a tab or a carriage return: white space within a line.
bool isBlank(int ch);

// True for any white space the formatted reads skip, line ends included.
bool isSpace(int ch);

// True for '0' to '9'.
bool isDigit(int ch);

// --- A file's bytes as lines --------------------------------------------------------

// The text of a file, read one byte at a time from a stream or, on POSIX
// systems, in blocks from an open descriptor. A read that fails ends the
// text there and sets failed.
class TextBuffer : public std::streambuf {
 public:
    explicit TextBuffer(std::istream& source);
#ifndef _WIN32
    explicit TextBuffer(int descriptor);
#endif
    [[nodiscard]] bool failed() const { return failed_; }

 protected:
    int_type underflow() override;

 private:
    enum class Encoding { unknown, utf8, utf16le, utf16be };
    int rawByte();
    void unreadByte(int byte);
    long nextUnit();
    long nextCharacter();
    std::size_t put(long code, char* out) const;

    std::istream* source_ = nullptr;
    int descriptor_ = -1;
    bool failed_ = false;
    Encoding encoding_ = Encoding::unknown;
    char block_[4096] = {};
    std::size_t blockAt_ = 0;
    std::size_t blockEnd_ = 0;
    int unread_[3] = {};
    int unreadCount_ = 0;
    long pendingUnit_ = -1;
    char out_[1024] = {};
};

// --- Items within a line -------------------------------------------------------------

// How a whole number in a line was read.
enum class Number { none, tooLarge, good };

// Skips blanks, not the line end.
void skipBlanks(std::istream& in);

// Skips blanks; true if the line ends there.
bool atLineEnd(std::istream& in);

// Skips the rest of the line and its line end.
void skipLine(std::istream& in);

// After blanks, takes expected if it comes next.
bool takeChar(std::istream& in, char expected);

// Takes each character of text while they come next; true if all of them did.
bool takeText(std::istream& in, const char* text);

// After blanks, takes digits as a count; false if there are none or they spell more than an int.
bool takeCount(std::istream& in, long long& count);

// After blanks, takes an int with an optional sign, however many digits it has.
Number takeInt(std::istream& in, long long& value);

// Takes "x y", two ints, and the line end: none, with the line skipped, if the line holds
// anything else.
Number takePair(std::istream& in, long long& x, long long& y);

// Takes the rest of the line and its line end, keeping it without the blanks at either end;
// false if that is longer than ruleLimit, with only its start kept.
bool takeRestOfLine(std::istream& in, std::string& text);

// --- Messages ---------------------------------------------------------------------------

// "line N", as a message names line number line of a file.
std::string lineName(long long line);

// "1 row", "2 rows": a count and its noun, in the singular for 1.
std::string counted(long long count, const char* noun);
std::string counted(const std::string& count, const char* noun);

// The problem of a file whose bytes could not be read, worded to follow "The file NAME ".
constexpr const char* readError = "could not be read";

// One byte as a message names it: 'x', a tab, a carriage return, or the byte 0x1B.
std::string describeByte(int ch);

// The character whose first byte is first, as a message names it: as describeByte does, or
// "the character U+00E9" where first and the bytes that follow it in in spell one in UTF-8.
std::string describeCharacter(std::istream& in, int first);

// The text with every byte outside ' ' to '~' named in angle brackets: <tab>, <0x1B>.
std::string shownText(const std::string& text);
