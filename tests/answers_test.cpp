// The answers every prompt reads: words that are no number, one character, yes
// or no, a Ctrl-C that cancels the step, and the end of input.

#include "io/answers.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "io/interrupt.h"
#include "io/pathword.h"
#include "io/stdinbuffer.h"
#include "test_util.h"

namespace {

TEST(Answers, AWordThatIsNoNumberIsDroppedUpToTheNextWhiteSpace) {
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

TEST(Answers, ACharacterAnswerSkipsWhiteSpaceAndTakesOneCharacter) {
    CinFeed in("\n \t yes");
    EXPECT_EQ(readChar(), 'y');
    EXPECT_EQ(readChar(), 'e');
    EXPECT_EQ(readPath().path, "s");
}

// What a quote looked ahead for is read again by the next prompts, whatever
// they read.
TEST(Answers, TheRestOfALineAfterALoneQuoteAnswersTheNextPrompts) {
    CinFeed in("Bill's.rle 3 yes\n4\n");
    EXPECT_EQ(readPath().path, "Bill's.rle");
    int value = 0;
    ASSERT_TRUE(readInt(value));
    EXPECT_EQ(value, 3);
    EXPECT_EQ(readChar(), 'y');
    EXPECT_EQ(readPath().path, "es");
    ASSERT_TRUE(readInt(value));
    EXPECT_EQ(value, 4);
}

TEST(Answers, YesOrNoAsksAgainUntilAnswered) {
    CinFeed in("maybe N");
    CoutCapture out;
    EXPECT_TRUE(askYesNo("Go? ", "Say y or n."));   // m and a are complained of; y answers
    EXPECT_FALSE(askYesNo("Go? ", "Say y or n."));  // b and e, then N
    EXPECT_EQ(out.text(),
              "Go? Say y or n.\nGo? Say y or n.\nGo? Go? Say y or n.\nGo? Say y or n.\nGo? ");
}

// Once a Ctrl-C has cancelled the step, no reader takes input or prints a
// prompt; what was waiting answers the next prompt after the step.
TEST(Answers, AfterACtrlCThatCancelsTheStepNothingIsAskedOrTaken) {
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
TEST(AnswersDeathTest, EndOfInputEndsTheProgramWithStatusZero) {
    EXPECT_EXIT(
        {
            CinFeed in("  \n", true);
            int value = 0;
            readInt(value);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            CinFeed in("12abc", true);  // the word is dropped, then input ends
            int value = 0;
            readInt(value);
            readInt(value);
            readInt(value);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            CinFeed in("", true);
            readChar();
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            CinFeed in("\t", true);
            readPath();
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
