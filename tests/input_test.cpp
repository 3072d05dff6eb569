// The rules every prompt shares: words that are no number, and end of input.

#include "dialogue/input.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include "dialogue/interrupt.h"
#include "test_util.h"

namespace {

TEST(Input, AWordThatIsNoNumberIsDroppedUpToTheNextWhiteSpace) {
    CinFeed in("abc 7 -x\t8 99999999999\n9 3abc 4");
    int value = 0;
    EXPECT_FALSE(readInt(value));  // abc
    ASSERT_TRUE(readInt(value));
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(readInt(value));  // -x
    ASSERT_TRUE(readInt(value));
    EXPECT_EQ(value, 8);
    EXPECT_FALSE(readInt(value));  // beyond an int
    ASSERT_TRUE(readInt(value));
    EXPECT_EQ(value, 9);
    // A number followed by letters is read as the stream reads it.
    ASSERT_TRUE(readInt(value));
    EXPECT_EQ(value, 3);
    EXPECT_EQ(readChar(), 'a');
    EXPECT_FALSE(readInt(value));  // bc
    ASSERT_TRUE(readInt(value));
    EXPECT_EQ(value, 4);
}

TEST(Input, ACharacterAnswerSkipsWhiteSpaceAndTakesOneCharacter) {
    CinFeed in("\n \t yes");
    EXPECT_EQ(readChar(), 'y');
    EXPECT_EQ(readChar(), 'e');
    EXPECT_EQ(readPath().path, "s");
}

// A path as desktops hand it over: in quotes, with backslashes before
// blanks and brackets, from the home folder.
TEST(Input, PathsAsTheyAreTypedAndAsTheyAreUnderstood) {
    const char* const home = std::getenv("HOME");
    const std::string savedHome = home != nullptr ? home : "";
    setenv("HOME", "/home/ana", 1);
    const struct {
        const char* typed;
        const char* path;
        bool moreOnLine;
        const char* rest;  // what the next prompt reads
    } cases[] = {
        {"plain.rle\n2", "plain.rle", false, "2"},
        {"  \n\t plain.rle   \t\n2", "plain.rle", false, "2"},
        {"\"C:\\Users\\Ana Lima\\glider.rle\"\n2", "C:\\Users\\Ana Lima\\glider.rle", false, "2"},
        {"'/home/ana/My Patterns/glider.rle' \n2", "/home/ana/My Patterns/glider.rle", false, "2"},
        {"'it''s' 2", "it", false, "'s'"},
        {"\"no closing quote\r\n2", "no closing quote", false, "2"},
        {"a\r x", "a", false, "x"},  // a carriage return ends the line, not a word within it
        {"/Users/ana/My\\ Patterns/glider\\ \\(1\\).rle 2", "/Users/ana/My Patterns/glider (1).rle",
         true, "2"},
        {"a\\\\b\\\nc", "a\\b\\", false, "c"},
        {"/home/ana/My Patterns/glider.rle", "/home/ana/My", true, "Patterns/glider.rle"},
        {"~/Downloads/glider.rle\r\n", "/home/ana/Downloads/glider.rle", false, ""},
        {"~", "/home/ana", false, ""},
        {"~x ~\\/x \\~/x '~/x'", "~x", true, "~\\/x"},
        {"\\~/x", "~/x", false, ""},
        {"\"a b\"c", "a b", false, "c"},
        // Only a ~ that begins the path is the home folder.
        {"~/x~/y", "/home/ana/x~/y", false, ""},
        // An escaped backslash is part of the name; ~\ is the home folder on Windows only.
        {"~\\\\glider.txt", "~\\glider.txt", false, ""},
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

TEST(Input, APathIsTakenWholeWhateverItsLength) {
    const std::string path(5000, 'p');
    CinFeed in("  " + path + " next");
    EXPECT_EQ(readPath().path, path);
    EXPECT_EQ(readPath().path, "next");
}

TEST(Input, YesOrNoAsksAgainUntilAnswered) {
    CinFeed in("maybe N");
    CoutCapture out;
    EXPECT_TRUE(askYesNo("Go? ", "Say y or n."));   // m and a are complained of; y answers
    EXPECT_FALSE(askYesNo("Go? ", "Say y or n."));  // b and e, then N
    EXPECT_EQ(out.text(),
              "Go? Say y or n.\nGo? Say y or n.\nGo? Go? Say y or n.\nGo? Say y or n.\nGo? ");
}

// Once a Ctrl-C has cancelled the step, no reader takes input or prints a
// prompt; what was waiting answers the next prompt after the step.
TEST(Input, AfterACtrlCThatCancelsTheStepNothingIsAskedOrTaken) {
    catchInterrupts();
    struct sigaction current {};
    sigaction(SIGINT, nullptr, &current);
    if (current.sa_handler == SIG_IGN) {
        GTEST_SKIP() << "SIGINT is ignored here, and stays so";
    }
    CinFeed in("7 y ~/x");
    CoutCapture out;
    beginStep();
    ASSERT_EQ(std::raise(SIGINT), 0);
    ASSERT_TRUE(stepCancelled());
    int value = 0;
    EXPECT_FALSE(readInt(value));
    EXPECT_EQ(readChar(), '\0');
    EXPECT_EQ(readPath().path, "");
    EXPECT_FALSE(askYesNo("Go? ", "Say y or n."));
    pauseForInput();
    EXPECT_EQ(out.text(), "");
    EXPECT_TRUE(endStep());
    EXPECT_FALSE(stepCancelled());
    ASSERT_TRUE(readInt(value));
    EXPECT_EQ(value, 7);
}

// At the end of input every kind of answer ends the line and the program,
// with status 0.
TEST(InputDeathTest, EndOfInputEndsTheProgramWithStatusZero) {
    EXPECT_EXIT(
        {
            CinFeed in("  \n");
            int value = 0;
            readInt(value);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            CinFeed in("12abc");  // the word is dropped, then input ends
            int value = 0;
            readInt(value);
            readInt(value);
            readInt(value);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            CinFeed in("");
            readChar();
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            CinFeed in("\t");
            readPath();
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
