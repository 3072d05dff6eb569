// The path typed at the file prompt: read as a shell reads one word, quotes
// and escapes across the program's input buffer, the longest path, and the
// end of input that a path runs into.

#include "io/pathword.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "io/answers.h"
#include "io/stdinbuffer.h"
#include "test_util.h"

namespace {

// A path as a shell reads one word, and as desktops hand it over: in
// quotes, with backslashes before blanks and brackets, from the home folder.
TEST(PathWord, PathsAsTheyAreTypedAndAsTheyAreUnderstood) {
    const char* const home = std::getenv("HOME");
    const std::string savedHome = home != nullptr ? home : "";
    setenv("HOME", "/home/ana", 1);
    const std::string longB(5000, 'b');
    const struct {
        std::string typed;
        std::string path;
        bool moreOnLine;
        const char* rest;  // what the next prompt reads, up to its white space
    } cases[] = {
        {"plain.rle\n2", "plain.rle", false, "2"},
        {"  \n\t plain.rle   \t\n2", "plain.rle", false, "2"},
        // Desktops: Explorer's "Copy as path", GNOME Terminal and Konsole,
        // macOS Terminal, and a dragged name that holds an apostrophe.
        {"\"C:\\Users\\Ana Lima\\glider.rle\"\n2", "C:\\Users\\Ana Lima\\glider.rle", false, "2"},
        {"'/home/ana/My Patterns/glider.rle' \n2", "/home/ana/My Patterns/glider.rle", false, "2"},
        {"/Users/ana/My\\ Patterns/glider\\ \\(1\\).rle 2", "/Users/ana/My Patterns/glider (1).rle",
         false, "2"},
        {"'/home/ana/Bill'\\''s glider.rle' \n2", "/home/ana/Bill's glider.rle", false, "2"},
        {"/Users/ana/Bill\\'s\\ glider.rle 2", "/Users/ana/Bill's glider.rle", false, "2"},
        // Parts in quotes and without are joined into one word.
        {"\"My Patterns\"/glider.rle 2", "My Patterns/glider.rle", false, "2"},
        {"'it''s' 2", "its", true, "2"},
        {"\"a b\"c", "a bc", false, ""},
        {"a'b c'd\"e\" f", "ab cde", false, "f"},
        // Inside double quotes a backslash escapes only \" \\ ` and $.
        {"\"a\\\"b\\\\c\\$d\\`e\\x\" g", "a\"b\\c$d`e\\x", true, "g"},
        {"'a\\'b' c", "a\\b'", true, "c"},
        {"'a\\\\b\\\"c\\$' d", "a\\\\b\\\"c\\$", true, "d"},
        // A quote that begins the word and is never closed runs to the line end.
        {"\"no closing quote\r\n2", "no closing quote", false, "2"},
        {"'open \"quote\n2", "open \"quote", false, "2"},
        // A quote inside the word that nothing closes on its line is a character of it.
        {"Bill's.rle 2\n'x'", "Bill's.rle", true, "2"},
        {"Bill's.rle", "Bill's.rle", false, ""},  // the input's last line, with no line end
        {"Bill's\\ glider.rle\n2", "Bill's glider.rle", false, "2"},
        {"a'b c\n", "a'b", true, "c"},
        {"a\"b'c'\n", "a\"bc", false, ""},
        // A lone quote after another: each is looked past, and what
        // follows is read on as the word.
        {"a\"b'c\\\nd\n2", "a\"b'c\\", false, "d"},
        {"a'b\"c", "a'b\"c", false, ""},  // the second on the input's last line
        // Only inside "..." does a backslash keep a quote from closing.
        {"x\"a\\\"b 2", "x\"a\"b", true, "2"},
        {"x'a\\'b 2", "xa\\b", true, "2"},
        // A lone quote past the longest path: the rest of its word is read
        // on, and what follows the word still answers the next prompt.
        {"a'" + longB + " 3", "a'" + longB.substr(0, longestPath - 1), true, "3"},
        // A quote closed by the last byte the look-ahead reads.
        {"a'" + longB.substr(0, longestPath - 1) + " ' 3",
         "a" + longB.substr(0, longestPath - 1) + " ", false, "3"},
        // An escape at the end of the look-ahead is read whole.
        {"a\"" + longB.substr(0, longestPath) + "\\\" 3", "a\"" + longB.substr(0, longestPath - 1),
         true, "3"},
        // A quoted part is kept by its text, however long it is as typed,
        // and the line end of an unclosed one only where the line ends.
        {"\"" + std::string(6000, '\\') + "abc\" 2", std::string(3000, '\\') + "abc", true, "2"},
        {"'" + longB.substr(0, longestPath) + "\rx\n2", longB.substr(0, longestPath) + "\r", false,
         "2"},
        {"'" + longB.substr(0, longestPath) + "\r\n2", longB.substr(0, longestPath), false, "2"},
        // A carriage return ends the word as a blank does, and belongs to
        // the name inside closed quotes; CR LF is the line end.
        {"a\rx", "a", false, "x"},
        {"a\r x", "a", false, "x"},
        {"'x\r' 2", "x\r", true, "2"},
        {"'x\r\n2", "x", false, "2"},
        {"'\r\n2", "", false, "2"},
        {"'\n2", "", false, "2"},
        {"a\\\\b\\\nc", "a\\b\\", false, "c"},
        {"a\\\r\nc", "a\\", false, "c"},  // a backslash before a line end is kept
        {"a\\", "a\\", false, ""},
        {"a\\\rb", "a\\", false, "b"},
        // The path is read from one line: a backslash before its end is a
        // character of the name, inside double quotes too.
        {"\"abc\\\nnext\"", "abc\\", false, "next\""},
        {"\"abc\\\r\n2", "abc\\", false, "2"},
        {"ab\"c\\\n2", "ab\"c\\", false, "2"},
        {"ab'c\\\n2", "ab'c\\", false, "2"},
        {"'a\\\nb' c", "a\\", false, "b'"},
        // A vertical tab or a form feed ends the word, as a blank does, and
        // belongs to the name inside quotes or after a backslash.
        {"a\vb", "a", false, "b"},
        {"a\f b", "a", false, "b"},
        {"'a\vb'\\\f c", "a\vb\f", true, "c"},
        {"/home/ana/My Patterns/glider.rle", "/home/ana/My", true, "Patterns/glider.rle"},
        {"My\\ Patterns/glider.rle x", "My Patterns/glider.rle", false, "x"},
        // The home folder, for an unquoted ~ or ~/ only.
        {"~/Downloads/glider.rle\r\n", "/home/ana/Downloads/glider.rle", false, ""},
        {"~", "/home/ana", false, ""},
        {"~/\"My Patterns\"/x", "/home/ana/My Patterns/x", false, ""},
        {"'~' 2", "~", true, "2"},
        {"\\~", "~", false, ""},
        {"~x ~\\/x \\~/x '~/x'", "~x", true, "~\\/x"},
        {"~\\/x", "~/x", false, ""},
        {"~\\\n", "~\\", false, ""},
        {"\\~/x", "~/x", false, ""},
        // Only a ~ that begins the path is the home folder.
        {"~/x~/y", "/home/ana/x~/y", false, ""},
        // An escaped backslash is part of the name; ~\ is the home folder on Windows only.
        {"~\\\\glider.txt", "~\\glider.txt", false, ""},
        {"'~'/x", "~/x", false, ""},
        {"~'/x'", "~/x", false, ""},
        // Nothing at all in quotes: a path that names nothing.
        {"'' 2", "", true, "2"},
        {"\"\"\n", "", false, ""},
        // Quotes inside the word: an empty pair is nothing; a " that only an
        // escaped " follows, at the end of the input, is a character of the
        // name, as is that one.
        {"a''b", "ab", false, ""},
        {"x\"ab\\\"", "x\"ab\"", false, ""},
    };
    for (const auto& test : cases) {
        CinFeed in(test.typed);
        const TypedPath typed = readPath();
        EXPECT_EQ(typed.path, test.path) << readable(test.typed);
        EXPECT_EQ(typed.moreOnLine, test.moreOnLine) << readable(test.typed);
        std::string rest;
        std::cin >> rest;
        EXPECT_EQ(rest, test.rest) << readable(test.typed);
    }
    // A home folder that is set but empty is none: ~/x is not /x.
    setenv("HOME", "", 1);
    {
        CinFeed in("~/x");
        EXPECT_EQ(readPath().path, "~/x");
    }
    // With no home folder known, ~ is taken as typed.
    unsetenv("HOME");
    {
        CinFeed in("~/glider.rle");
        EXPECT_EQ(readPath().path, "~/glider.rle");
    }
    if (home != nullptr) {
        setenv("HOME", savedHome.c_str(), 1);
    }
}

// Standard input is a pipe that holds text, read through the program's own
// buffer, while this lives; later, if given, comes half a second after it,
// as a second piece typed or sent after a pause.
class PipedInput {
 public:
    explicit PipedInput(const std::string& text, const std::string& later = "")
        : savedInput_(dup(0)), savedBuffer_(std::cin.rdbuf()) {
        int ends[2];
        if (pipe(ends) != 0 ||
            write(ends[1], text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
            ADD_FAILURE() << "no pipe for the input";
        }
        const int writeEnd = ends[1];
        writer_ = std::thread([writeEnd, later] {
            if (!later.empty()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                if (write(writeEnd, later.data(), later.size()) !=
                    static_cast<ssize_t>(later.size())) {
                    ADD_FAILURE() << "the later piece was not written";
                }
            }
            close(writeEnd);
        });
        dup2(ends[0], 0);
        close(ends[0]);
        watchInput();
    }
    ~PipedInput() {
        writer_.join();
        dup2(savedInput_, 0);
        close(savedInput_);
        std::cin.rdbuf(savedBuffer_);
        std::cin.clear();
    }
    PipedInput(const PipedInput&) = delete;
    PipedInput& operator=(const PipedInput&) = delete;

 private:
    int savedInput_;
    std::streambuf* savedBuffer_;
    std::thread writer_;
};

// The program's own buffer looks ahead across its refills and loses nothing
// it looked at: a look-ahead longer than one read, another inside what the
// first looked at, and a look-ahead that meets the end of the input.
TEST(PathWord, TheProgramsInputBufferLooksAheadAcrossItsRefills) {
    const std::string longB(5000, 'b');
    PipedInput in("x'y z\na'" + longB + " 3 " + longB + "a\"b'c d\nl'ast");
    EXPECT_EQ(readPath().path, "x'y");
    EXPECT_EQ(readPath().path, "z");
    EXPECT_EQ(readPath().path, "a'" + longB.substr(0, longestPath - 1));
    int value = 0;
    ASSERT_TRUE(readInt(value));
    EXPECT_EQ(value, 3);
    EXPECT_EQ(readPath().path, longB.substr(0, longestPath + 1));
    EXPECT_EQ(readPath().path, "d");
    EXPECT_EQ(readPath().path, "l'ast");
}

// A quote inside the word is closed only by a quote on its own line that no
// backslash escapes, as the program's buffer holds the line: not by one on
// the next line, which the buffer holds too, after a backslash at the end of
// the line; not by an escaped one that a pause cuts from its backslash,
// between two reads.
TEST(PathWord, AnInnerQuoteIsClosedOnlyByAnUnescapedQuoteOnItsLine) {
    PipedInput in("x\"a\\\n\"b\"\nx\"ab\\", "\"cd\nnext\n");
    EXPECT_EQ(readPath().path, "x\"a\\");
    EXPECT_EQ(readPath().path, "b");
    EXPECT_EQ(readPath().path, "x\"ab\"cd");
    EXPECT_EQ(readPath().path, "next");
}

TEST(PathWord, APathIsTakenWholeUpToTheLongestPathAndNoFurther) {
    const std::string path(longestPath, 'p');
    const std::string more(3 * longestPath, 'b');
    CinFeed in("  " + path + " next " + path + "pq " + path + "'qr' 'a" + more + "' last '" + more +
               "' end " + path + "p\\ q r \"" + more + "\\\" s\" t " + path + "pq'r' s " + path +
               "p\"a b\" c " + path + "p'a b' d '" + more + "\nfinal");
    EXPECT_EQ(readPath().path, path);
    EXPECT_EQ(readPath().path, "next");
    // One byte beyond is kept, so that the path is known to be too long,
    // and the rest of the word is read on to its end.
    EXPECT_EQ(readPath().path, path + "p");
    EXPECT_EQ(readPath().path, path + "q");
    EXPECT_EQ(readPath().path, "a" + std::string(longestPath, 'b'));
    EXPECT_EQ(readPath().path, "last");
    EXPECT_EQ(readPath().path, std::string(longestPath + 1, 'b'));
    EXPECT_EQ(readPath().path, "end");
    // Escapes are still read as escapes in what is not kept.
    EXPECT_EQ(readPath().path, path + "p");
    EXPECT_EQ(readPath().path, "r");
    EXPECT_EQ(readPath().path, std::string(longestPath + 1, 'b'));
    EXPECT_EQ(readPath().path, "t");
    // Quotes too, with the blanks they hold.
    EXPECT_EQ(readPath().path, path + "p");
    EXPECT_EQ(readPath().path, "s");
    EXPECT_EQ(readPath().path, path + "p");
    EXPECT_EQ(readPath().path, "c");
    EXPECT_EQ(readPath().path, path + "p");
    EXPECT_EQ(readPath().path, "d");
    // A quote never closed runs to its line end, and no further.
    EXPECT_EQ(readPath().path, std::string(longestPath + 1, 'b'));
    EXPECT_EQ(readPath().path, "final");
}

// The end of input that a path ran into stays in the stream's state, so the
// next prompt does not wait at a terminal for the end a second time.
TEST(PathWord, TheEndOfInputAfterAPathIsKept) {
    for (const char* typed : {"abc", "a'b", "'abc", "a\\"}) {
        CinFeed in(typed);
        readPath();
        EXPECT_TRUE(std::cin.eof()) << readable(typed);
    }
}

}  // namespace
