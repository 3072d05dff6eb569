#include "io/pathword.h"

#include <iostream>
#include <streambuf>
#include <string>

#include "formats/characters.h"
#include "io/answers.h"
#include "io/homefolder.h"
#include "io/interrupt.h"
#include "io/stdinbuffer.h"

namespace {

#ifdef _WIN32
// On Windows a backslash separates folders, as a slash does, and escapes nothing.
constexpr bool windows = true;
#else
constexpr bool windows = false;
#endif

bool isLineEnd(int ch) { return ch == '\n' || ch == '\r' || ch == eof; }
bool isSeparator(int ch) { return ch == '/' || (windows && ch == '\\'); }
bool isQuote(int ch) { return ch == '"' || ch == '\''; }
bool escapes(int ch) { return !windows && ch == '\\'; }

// True where ch, inside a part quoted by quote, is a backslash that makes next part of the
// name: inside "..." it does so only for " \ ` and $.
bool escapesInQuotes(int quote, int ch, int next) {
    return !windows && quote == '"' && ch == '\\' &&
           (next == '"' || next == '\\' || next == '`' || next == '$');
}

// The word is read from std::cin's buffer itself: a byte at a time through
// the stream would take ten times as long. Once the input has ended, the
// stream's state says so, as the stream's own reads would: no later read of
// this word or of the next prompt then asks the system again.
int ended(int ch) {
    if (ch == eof) {
        std::cin.setstate(std::ios::eofbit);
    }
    return ch;
}

int peekByte(std::streambuf* in) { return std::cin.good() ? ended(in->sgetc()) : eof; }

// Takes the byte peeked at, which was not the end, and peeks at the next.
int nextByte(std::streambuf* in) { return ended(in->snextc()); }

// Adds ch to text until text is one byte longer than the longest path: the
// rest of a longer path is read but not kept, so that however long a typed
// line is, it costs no more memory than that.
void keep(std::string& text, int ch) {
    if (text.size() <= longestPath) {
        text += static_cast<char>(ch);
    }
}

// The word read so far.
struct Word {
    std::string path;           // as it is understood, up to one byte past the longest path
    std::size_t parts = 0;      // its characters, escapes and quoted parts
    std::size_t plainLead = 0;  // of them, the plain characters it begins with
    bool blankMeant = false;    // a blank in it was quoted or escaped
    std::string text;           // the quoted part being read, as it is understood
};

// A quoted part as typed, byte for byte: where its quote begins the word and
// nothing closes it, the path is these bytes. Kept on the stack, where the
// bytes of a long line are stored fastest.
struct Typed {
    char bytes[longestPath + 2];
    std::size_t size = 0;

    void keep(int ch) {
        if (size < sizeof bytes) {
            bytes[size++] = static_cast<char>(ch);
        }
    }
};

// Each reader of a part below starts at ch, the part's first byte, not yet
// taken, and gives the first byte after the part, not yet taken either.

// Characters with nothing special about them, up to one that ends the word
// or begins an escape or a quote.
int readPlain(std::streambuf* in, int ch, Word& word) {
    const bool atStart = word.plainLead == word.parts;
    std::size_t count = 0;
    for (; ch != eof && !isSpace(ch) && !isQuote(ch) && !escapes(ch); ch = nextByte(in)) {
        keep(word.path, ch);
        ++count;
    }
    word.parts += count;
    word.plainLead += atStart ? count : 0;
    return ch;
}

// A backslash and the character it makes part of the name; before the line
// end the backslash is a character of the name itself.
int readEscaped(std::streambuf* in, Word& word) {
    ++word.parts;
    const int ch = nextByte(in);
    if (isLineEnd(ch)) {
        keep(word.path, '\\');
        return ch;
    }
    word.blankMeant = word.blankMeant || isBlank(ch);
    keep(word.path, ch);
    return nextByte(in);
}

static_assert(longestPath + 3 <= longestLookAhead, "the look-ahead holds a quote's window");

// Whether the quote inside the word, not yet taken, is closed on its line
// within the longest path's length. The bytes are looked at, not taken, so
// an unclosed quote's line is not read twice; a quote closed further on
// would make the path too long in any case.
bool closedOnLine(int quote) {
    const char* typed = nullptr;
    std::size_t size = 0;
    // The quote is typed[0]; the longest path's bytes after it are looked
    // at, and the byte that an escape at their end makes part of the name.
    for (std::size_t at = 1; at <= longestPath + 1; ++at) {
        if (at + 1 >= size) {
            size = peekAhead(typed, at + 2);
        }
        if (at >= size || typed[at] == '\n') {
            return false;
        }
        const int ch = static_cast<unsigned char>(typed[at]);
        if (ch == quote) {
            return true;
        }
        if (at + 1 < size &&
            escapesInQuotes(quote, ch, static_cast<unsigned char>(typed[at + 1]))) {
            ++at;
        }
    }
    return false;
}

// Reads a quoted part after its opening quote into raw and word.text, up to
// the quote that closes it (true) or to the line end, which is left unread.
bool readQuoted(std::streambuf* in, int quote, Word& word, Typed& raw) {
    word.text.clear();
    // Text is kept as far as the path has room for it.
    const std::size_t room =
        word.path.size() <= longestPath ? longestPath + 1 - word.path.size() : 0;
    bool blank = false;
    int ch = nextByte(in);
    while (ch != '\n' && ch != eof) {
        raw.keep(ch);
        if (ch == quote) {
            nextByte(in);
            word.blankMeant = word.blankMeant || blank;
            return true;
        }
        int next = nextByte(in);
        if (escapesInQuotes(quote, ch, next)) {
            raw.keep(next);
            ch = next;
            next = nextByte(in);
        }
        blank = blank || isBlank(ch);
        if (word.text.size() < room) {
            word.text += static_cast<char>(ch);
        }
        ch = next;
    }
    return false;
}

// A part that begins with a quote. A quote that begins the word and is never
// closed on its line ends the word with it, at the line end; one inside the
// word that is not closed is a character of the name, and what follows it
// is read on as the word.
int readQuotedPart(std::streambuf* in, int quote, Word& word) {
    const bool inWord = word.parts > 0;
    ++word.parts;
    if (inWord && !closedOnLine(quote)) {
        keep(word.path, quote);
        return nextByte(in);
    }
    Typed raw;
    if (readQuoted(in, quote, word, raw)) {
        // The text holds no more than the path has room for.
        word.path += word.text;
        return peekByte(in);
    }
    // The path is the line as typed; a carriage return before the line end
    // belongs to the line end, unless the line was too long to keep.
    std::size_t size = raw.size;
    if (size > longestPath + 1) {
        size = longestPath + 1;
    } else if (size > 0 && raw.bytes[size - 1] == '\r') {
        --size;
    }
    word.path.assign(raw.bytes, size);
    return peekByte(in);  // the line end, or the end of input
}

// A ~ alone or before a folder separator, as the word's first two parts,
// stands for the home folder.
bool fromHome(const Word& word) {
    if (word.plainLead == 0 || word.path[0] != '~') {
        return false;
    }
    return word.parts == 1 || (word.plainLead >= 2 && isSeparator(word.path[1]));
}

// Reads the blanks after the word: true where the word was cut at one and
// more of its line follows them.
bool moreAfterBlanks(std::streambuf* in) {
    int ch = peekByte(in);
    const bool cutAtBlank = isBlank(ch);
    while (isBlank(ch)) {
        ch = nextByte(in);
    }
    return cutAtBlank && !isLineEnd(ch);
}

}  // namespace

TypedPath readPath() {
    TypedPath typed{"", false};
    if (stepCancelled()) {
        return typed;
    }
    std::cin >> std::ws;
    if (std::cin.peek() == eof) {
        noAnswer();
        return typed;
    }
    std::streambuf* const in = std::cin.rdbuf();
    Word word;
    int ch = peekByte(in);
    while (ch != eof && !isSpace(ch)) {
        if (isQuote(ch)) {
            ch = readQuotedPart(in, ch, word);
        } else if (escapes(ch)) {
            ch = readEscaped(in, word);
        } else {
            ch = readPlain(in, ch, word);
        }
    }
    typed.path = fromHome(word) ? inHomeFolder(word.path) : word.path;
    typed.moreOnLine = moreAfterBlanks(in) && !word.blankMeant;
    return typed;
}
