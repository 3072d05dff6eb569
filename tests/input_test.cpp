// The rules every prompt shares: words that are no number, and end of input.

#include "dialogue/input.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(readWord(), "s");
}

TEST(Input, AWordIsTakenWholeWhateverItsLength) {
    const std::string path(5000, 'p');
    CinFeed in("  " + path + " next");
    EXPECT_EQ(readWord(), path);
    EXPECT_EQ(readWord(), "next");
}

TEST(Input, YesOrNoAsksAgainUntilAnswered) {
    CinFeed in("maybe N");
    CoutCapture out;
    EXPECT_TRUE(askYesNo("Go? ", "Say y or n."));   // m and a are complained of; y answers
    EXPECT_FALSE(askYesNo("Go? ", "Say y or n."));  // b and e, then N
    EXPECT_EQ(out.text(),
              "Go? Say y or n.\nGo? Say y or n.\nGo? Go? Say y or n.\nGo? Say y or n.\nGo? ");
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
            readWord();
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
