#include "dialogue/input.h"

#include <cstdlib>
#include <iostream>
#include <istream>
#include <streambuf>
#include <string>

#include "dialogue/interrupt.h"
#include "dialogue/unicode.h"
#include "sources/characters.h"

namespace {

// There is nothing left to answer with: end the prompt's line and stop.
[[noreturn]] void endOfInput() {
    std::cout << std::endl;
    std::exit(0);
}

// A read that gave nothing: the end of input ends the program, while after a
// Ctrl-C that cancelled the step the reader returns with no answer.
void noAnswer() {
    if (!stepCancelled()) {
        endOfInput();
    }
}

}  // namespace

bool readInt(int& value) {
    if (stepCancelled()) {
        return false;
    }
    if (std::cin >> value) {
        return true;
    }
    if (std::cin.eof() || std::cin.bad()) {
        noAnswer();
        return false;
    }
    // Not a number, or too large for an int: drop the rest of this word
    // only, so whatever follows on the line still answers later prompts.
    std::cin.clear();
    while (!isSpace(std::cin.peek()) && std::cin.peek() != eof) {
        std::cin.get();
    }
    return false;
}

char readChar() {
    char answer = 0;
    if (!stepCancelled() && !(std::cin >> answer)) {
        noAnswer();
    }
    return answer;
}

void pauseForInput() {
    if (stepCancelled()) {
        return;
    }
    std::cout << "Enter any letter then press enter to continue: ";
    readChar();
    std::cout << std::endl;
}

bool askYesNo(const std::string& question, const char* complaint) {
    while (!stepCancelled()) {
        std::cout << question;
        const char answer = readChar();
        if (answer == 'y' || answer == 'Y') {
            return true;
        }
        if (answer == 'n' || answer == 'N') {
            return false;
        }
        if (!stepCancelled()) {
            std::cout << complaint << std::endl;
        }
    }
    return false;
}

namespace {

// Writes text, ending each line in it as every finished line is ended, with a flush.
void printLines(const std::string& text) {
    std::size_t from = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', from)) {
        std::cout.write(text.data() + from, static_cast<std::streamsize>(end - from)) << std::endl;
        from = end + 1;
    }
    std::cout.write(text.data() + from, static_cast<std::streamsize>(text.size() - from));
}

}  // namespace

bool askNumber(const std::string& prompt, int low, int high, const std::string& complaint,
               int& value) {
    while (!stepCancelled()) {
        printLines(prompt);
        if (readInt(value) && value >= low && value <= high) {
            return true;
        }
        if (!stepCancelled()) {
            std::cout << complaint << std::endl;
        }
    }
    return false;
}

namespace {

#ifdef _WIN32
// On Windows a backslash separates folders, as a slash does.
constexpr bool windows = true;
const char* const homeVariable = "USERPROFILE";
#else
constexpr bool windows = false;
const char* const homeVariable = "HOME";
#endif

bool isLineEnd(int ch) { return ch == '\n' || ch == '\r' || ch == eof; }

bool isSeparator(int ch) { return ch == '/' || (windows && ch == '\\'); }

// Bytes read from standard input to look ahead along a line, and given
// back: they are read again before whatever follows them there.
class GivenBack : public std::streambuf {
 public:
    // Puts text in front of what std::cin has still to read.
    void giveBack(const std::string& text) {
        std::string held = text;
        if (std::cin.rdbuf() == this) {
            held.append(gptr(), egptr());
        } else {
            next_ = std::cin.rdbuf();
            std::cin.rdbuf(this);
        }
        held_ = held;
        setg(held_.data(), held_.data(), held_.data() + held_.size());
        std::cin.clear();
    }

 protected:
    // Once the held bytes are read, every read goes on where they came from.
    int_type underflow() override { return next_->sgetc(); }
    int_type uflow() override { return next_->sbumpc(); }

 private:
    std::string held_;
    std::streambuf* next_ = nullptr;
};

void giveBack(const std::string& text) {
    // Never destroyed: std::cin may read through it until the very end.
    static auto* const givenBack = new GivenBack;
    givenBack->giveBack(text);
}

// Adds ch to text while text is no longer than the longest path: the rest
// of a longer one is read on but not kept, so that no length of a typed
// line costs more memory than that.
void keep(std::string& text, int ch) {
    if (text.size() <= longestPath) {
        text += static_cast<char>(ch);
    }
}

void keep(std::string& text, const std::string& more) {
    if (text.size() <= longestPath) {
        text.append(more, 0, longestPath + 1 - text.size());
    }
}

// True for a character that ends a run of a word read without keeping it:
// the end of the word, with no quote (0), or of its quoted part, and what
// begins an escape or a quote.
bool endsRun(int ch, int quote) {
    if (ch == eof || ch == '\\') {
        return true;
    }
    if (quote == 0) {
        return isSpace(ch) || ch == '"' || ch == '\'';
    }
    return ch == quote || ch == '\n';
}

// Reads on through a path already too long to keep, up to the next
// character that ends a run. It reads from the stream's buffer: a byte at a
// time through the stream itself would take ten times as long.
void skipRun(int quote) {
    std::streambuf* const in = std::cin.rdbuf();
    for (int ch = in->sgetc(); !endsRun(ch, quote); ch = in->snextc()) {
    }
}

bool escapedInDoubleQuotes(int ch) { return ch == '"' || ch == '\\' || ch == '`' || ch == '$'; }

// A part of a path in quotes, read after its opening quote.
struct Quoted {
    std::string text;  // as it is understood
    std::string raw;   // every byte read after the opening quote
    bool closed;       // by its closing quote; otherwise the line end is next
};

// Reads to the quote that closes quote, or to the line end, which is left
// unread. Looking ahead for a quote inside a word gives up, unclosed, after
// the longest path: a closed one could only make the path too long.
Quoted readQuoted(int quote, bool lookingAhead) {
    Quoted part{"", "", false};
    for (int ch = std::cin.peek(); ch != '\n' && ch != eof; ch = std::cin.peek()) {
        if (part.raw.size() > longestPath) {
            if (lookingAhead) {
                break;
            }
            skipRun(quote);
            ch = std::cin.peek();
            if (ch == '\n' || ch == eof) {
                break;
            }
        }
        std::cin.get();
        keep(part.raw, ch);
        if (ch == quote) {
            part.closed = true;
            break;
        }
        if (ch == '\\' && quote == '"' && !windows) {
            const int next = std::cin.peek();
            if (next == '\n' || escapedInDoubleQuotes(next)) {
                keep(part.raw, std::cin.get());
                if (next == '\n') {
                    continue;  // the part goes on on the next line
                }
                ch = next;
            }
        }
        keep(part.text, ch);
    }
    return part;
}

// A ~ that begins a path, unquoted, stands for the home folder, as a shell
// reads it; with no home folder known the path is as typed.
std::string fromHome(const std::string& path) {
    std::string folder;
    if (!environmentText(homeVariable, folder)) {
        return path;
    }
    return folder + path.substr(1);
}

}  // namespace

TypedPath readPath() {
    TypedPath typed{"", false};
    if (stepCancelled()) {
        return typed;
    }
    std::cin >> std::ws;
    const int first = std::cin.peek();
    if (first == eof) {
        noAnswer();
        return typed;
    }
    // The word's parts so far (a character, an escaped one, a quoted part),
    // and what they tell of a home folder and of blanks the user took care of.
    int parts = 0;
    bool home = false;
    bool blankMeant = false;
    for (int ch = std::cin.peek(); ch != eof && !isSpace(ch); ch = std::cin.peek()) {
        if (typed.path.size() > longestPath) {
            skipRun(0);
            ch = std::cin.peek();
            if (ch == eof || isSpace(ch)) {
                break;
            }
        }
        std::cin.get();
        ++parts;
        if (ch == '"' || ch == '\'') {
            const Quoted part = readQuoted(ch, parts > 1);
            if (part.closed) {
                keep(typed.path, part.text);
                blankMeant = blankMeant || part.text.find_first_of(" \t") != std::string::npos;
            } else if (parts == 1) {
                // Never closed: the path runs to the line end, as it is
                // typed, and a carriage return before it belongs to it.
                typed.path = part.raw;
                if (!typed.path.empty() && typed.path.back() == '\r') {
                    typed.path.pop_back();
                }
                return typed;
            } else {
                // Closed nowhere on its line: the quote is a character of
                // the name, and what followed it is read again as the word.
                keep(typed.path, ch);
                giveBack(part.raw);
            }
            home = home && parts != 2;
            continue;
        }
        if (ch == '\\' && !windows && !isLineEnd(std::cin.peek())) {
            ch = std::cin.get();
            blankMeant = blankMeant || isBlank(ch);
            home = home && parts != 2;
        } else if (parts == 1) {
            home = ch == '~';
        } else if (parts == 2) {
            home = home && isSeparator(ch);
        }
        keep(typed.path, ch);
    }
    if (home) {
        typed.path = fromHome(typed.path);
    }
    const bool cutAtBlank = isBlank(std::cin.peek());
    // Blanks before the rest of the line are skipped, as the next read would.
    while (isBlank(std::cin.peek())) {
        std::cin.get();
    }
    typed.moreOnLine = cutAtBlank && !blankMeant && !isLineEnd(std::cin.peek());
    return typed;
}
