// Long messages broken into lines of at most 80 columns, a quoted name whole.

#include "board/textlines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(MessageLines, BreakAtTheLastBlankThatFitsAndNeverInsideTheName) {
    const std::string x79(79, 'x');
    const std::string x80(80, 'x');
    const struct {
        const char* name;
        std::string before;
        std::string quoted;
        std::string after;
        std::string lines;
    } cases[] = {
        {"short", "The file ", "a b", " is a directory.", "The file a b is a directory."},
        {"exactly 80", std::string(78, 'x') + " y", "", "", std::string(78, 'x') + " y"},
        {"one more", x79 + " yz", "", "", x79 + "\nyz"},
        {"a blank at column 81", x80 + " y", "", "", x80 + "\ny"},
        {"many lines", x79 + " " + x79 + " z", "", "", x79 + "\n" + x79 + "\nz"},
        // A name longer than a line takes a line of its own, blanks and all.
        {"a long name", "The file ", std::string(50, 'n') + " " + std::string(50, 'n'),
         " could not be opened.",
         "The file\n" + std::string(50, 'n') + " " + std::string(50, 'n') +
             "\ncould not be opened."},
        {"a long name at the end", "The file ", std::string(90, 'n'), "",
         "The file\n" + std::string(90, 'n')},
        {"one long word", x80 + "x", "", "", x80 + "x"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(messageLines(test.before, test.quoted, test.after), test.lines) << test.name;
    }
}

}  // namespace
