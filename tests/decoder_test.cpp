// The text decoder under the readers: how a file's first items are told
// apart, digits, byte-order marks, how every character is named, the rule's
// length, and files longer than the decoder's buffers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "formats/boardfile.h"
#include "formats/rule.h"
#include "sources/datafile.h"
#include "temp_folder.h"
#include "test_util.h"

namespace {

// --- How these tests reach the reader ----------------------------------------------

// The board read from bytes through a stream, as the stream reader gives it.
Loaded loadFromStream(const std::string& bytes) { return read(bytes); }

// A board full of '#', with the counts at -7 and -9, as read() hands it to
// the reader, so that anything the reader touches shows.
Loaded beforeLoading() {
    Loaded loaded;
    loaded.ok = false;
    fillGrid(loaded.board, '#');
    loaded.numRows = -7;
    loaded.numCols = -9;
    return loaded;
}

// The board read from bytes in a file, opened as the program opens a file the
// user names; a file that cannot be written is a problem of its own.
Loaded loadFromFile(const std::string& bytes) {
    const TempFolder folder;
    const std::string path = folder.path() + "/board";
    Loaded result = beforeLoading();
    std::ofstream(path, std::ios::binary) << bytes;
    std::error_code error;
    if (folder.path().empty() || std::filesystem::file_size(path, error) != bytes.size()) {
        result.problem = "(the test could not write its file)";
        return result;
    }
    result.ok = openBoard(path, result.board, result.numRows, result.numCols, result.rule,
                          result.problem) == FileRead::loaded;
    return result;
}

// The two ways a file reaches the reader, each with its name for messages.
struct Path {
    const char* name;
    Loaded (*load)(const std::string& bytes);
};
const Path paths[] = {{"stream", loadFromStream}, {"file", loadFromFile}};

// --- Bytes of a test file ----------------------------------------------------------------

// Units as UTF-16 bytes, little- or big-endian, after the byte-order mark if mark is set.
std::string utf16(const std::u16string& units, bool bigEndian, bool mark = true) {
    std::string bytes;
    const auto unit = [&](char16_t value) {
        const auto high = static_cast<char>(value >> 8U);
        const auto low = static_cast<char>(value & 0xFFU);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    };
    if (mark) {
        unit(0xFEFF);
    }
    for (const char16_t value : units) {
        unit(value);
    }
    return bytes;
}

// ASCII text as UTF-16 units.
std::u16string wide(const std::string& ascii) { return {ascii.begin(), ascii.end()}; }

// True if two reads gave the same: both refused for the same problem, or the
// same counts and the same cells.
testing::AssertionResult sameBoard(const Loaded& actual, const Loaded& expected) {
    if (actual.ok != expected.ok || actual.problem != expected.problem) {
        return testing::AssertionFailure()
               << (actual.ok ? "loaded" : "refused: " + actual.problem) << ", not "
               << (expected.ok ? "loaded" : "refused: " + expected.problem);
    }
    if (actual.numRows != expected.numRows || actual.numCols != expected.numCols) {
        return testing::AssertionFailure() << actual.numRows << " by " << actual.numCols << ", not "
                                           << expected.numRows << " by " << expected.numCols;
    }
    if (!sameGrid(actual.board, expected.board)) {
        return testing::AssertionFailure() << "other cells";
    }
    // A board that loads changes its interior only.
    for (int r = 0; actual.ok && r < checkedRows(); ++r) {
        for (int c = 0; c < checkedCols(); ++c) {
            const bool inside = r >= 1 && r <= actual.numRows && c >= 1 && c <= actual.numCols;
            if (!inside && actual.board[r][c] != '#') {
                return testing::AssertionFailure() << "row " << r << ", column " << c << " changed";
            }
        }
    }
    return testing::AssertionSuccess();
}

// What a refused file leaves: the board and its counts untouched.
Loaded refusedWith(const std::string& problem) {
    Loaded refused = beforeLoading();
    refused.problem = problem;
    return refused;
}

// A file and what it gives: for Same the plainest text of the same board,
// for Refused the problem it is refused for.
struct FileCase {
    const char* name;
    std::string text;
    std::string expected;
};

void PrintTo(const FileCase& param, std::ostream* out) {
    *out << param.name << ": " << readable(param.text);
}

std::string caseName(const testing::TestParamInfo<FileCase>& test) { return test.param.name; }

class Same : public testing::TestWithParam<FileCase> {};

TEST_P(Same, AsThePlainFile) {
    const Loaded expected = loadFromStream(GetParam().expected);
    ASSERT_TRUE(expected.ok) << expected.problem;
    for (const Path& path : paths) {
        EXPECT_TRUE(sameBoard(path.load(GetParam().text), expected)) << path.name;
    }
}

class Refused : public testing::TestWithParam<FileCase> {};

TEST_P(Refused, WithItsProblem) {
    for (const Path& path : paths) {
        EXPECT_TRUE(sameBoard(path.load(GetParam().text), refusedWith(GetParam().expected)))
            << path.name;
    }
}

// --- Telling formats apart after leading white space --------------------------------

const std::string rleDot = "x = 1, y = 1\no!";
const std::string plainDot = "O\n";

INSTANTIATE_TEST_SUITE_P(
    LeadingSpace, Same,
    testing::Values(FileCase{"OwnFormatAfterBlankLines", "\n\n\n1 2 *-", "1 2 *-"},
                    FileCase{"OwnFormatAfterAVerticalTab", "\v1 2 *-", "1 2 *-"},
                    FileCase{"OwnFormatAfterAFormFeed", "\f1 2 *-", "1 2 *-"},
                    FileCase{"OwnFormatAfterEveryKind", " \t\r\n\v\f\r\n 1 2 *-", "1 2 *-"},
                    FileCase{"RleAfterBlankLines", "\n\r\n\n" + rleDot, rleDot},
                    FileCase{"RleAfterAVerticalTab", "\v" + rleDot, rleDot},
                    FileCase{"RleAfterAFormFeed", "\f" + rleDot, rleDot},
                    FileCase{"RleWithCommentsAfterAFormFeed", "\f#C c\n" + rleDot, rleDot},
                    FileCase{"Life106AfterAVerticalTab", "\v#Life 1.06\n0 0\n", plainDot},
                    FileCase{"Life105AfterAFormFeed", "\f\n#Life 1.05\n*\n", plainDot},
                    FileCase{"PlaintextAfterAVerticalTab", "\v" + plainDot, plainDot},
                    FileCase{"PlaintextAfterAFormFeed", "\f!c\n" + plainDot, plainDot},
                    FileCase{"Utf16AfterAFormFeed", utf16(u"\f\r\n1 2 *-", false), "1 2 *-"}),
    caseName);

// Line numbers count line ends only: a vertical tab or a form feed starts no line.
INSTANTIATE_TEST_SUITE_P(
    LeadingSpace, Refused,
    testing::Values(FileCase{"Life106LineAfterFormFeeds", "\f\v\f#Life 1.06\n0 0 0\n",
                             "is damaged: line 2 is not two whole numbers"},
                    FileCase{"Life106LineAfterBlankLines", "\r\n\r\r\n\f#Life 1.06\n0 x\n",
                             "is damaged: line 5 is not two whole numbers"},
                    FileCase{"Life105LineAfterAVerticalTab", "\v\n#Life 1.05\n*o\n",
                             "is damaged: 'o' on line 3, row 1 of its block, is not a cell"},
                    FileCase{
                        "MacrocellAfterAFormFeed", "\f[M2]\n",
                        "is a macrocell file, a format for patterns far larger than this board"},
                    FileCase{"NothingAfterWhiteSpace", " \n\v\f\t\r", "does not hold a board"},
                    FileCase{"WordAfterAFormFeed", "\fhello", "does not hold a board"}),
    caseName);

// --- Digits: '/' and ':' stand on either side of them --------------------------------------

INSTANTIATE_TEST_SUITE_P(
    DigitNeighbours, Same,
    testing::Values(
        // A cell may be any printable character, so these end the count before them.
        FileCase{"OwnFormatColonAfterTheLastCount", "1 1:", "1 1 :"},
        FileCase{"OwnFormatSlashAfterTheLastCount", "1 2/9", "1 2 / 9"}),
    caseName);

const char* const countsMissing = "does not begin with a row count and a column count";
const char* const rleHeader = "is damaged: line 1 is not a header x = W, y = H";
const char* const rleRule = "is damaged: line 1 is not a header x = W, y = H, rule = R";
const char* const notTwoNumbers = "is damaged: line 2 is not two whole numbers";
const char* const notPosition = "is damaged: line 2 is not #P x y";

INSTANTIATE_TEST_SUITE_P(
    DigitNeighbours, Refused,
    testing::Values(
        FileCase{"OwnFormatSlashFirst", "/ 1 *", "does not hold a board"},
        FileCase{"OwnFormatColonFirst", ":1 1 *", "does not hold a board"},
        FileCase{"OwnFormatSlashAsTheColumnCount", "1 / *", countsMissing},
        FileCase{"OwnFormatColonAsTheColumnCount", "1 : *", countsMissing},
        FileCase{"OwnFormatSlashWithinTheRowCount", "1/1 *", countsMissing},
        FileCase{"OwnFormatColonAfterASign", "+:1 1 *", countsMissing},
        FileCase{"RleWidthSlash", "x = /, y = 1\no!", rleHeader},
        FileCase{"RleWidthColon", "x = :, y = 1\no!", rleHeader},
        FileCase{"RleWidthEndingInASlash", "x = 1/, y = 1\no!", rleHeader},
        FileCase{"RleHeightEndingInAColon", "x = 1, y = 1:\no!", rleRule},
        FileCase{"RleHeightEndingInASlash", "x = 1, y = 1/\no!", rleRule},
        FileCase{"RleHeightColon", "x = 1, y = :\no!", rleHeader},
        FileCase{"RleRunOfSlash", "x = 2, y = 1\n/o!",
                 "is damaged: '/' on line 2 is not a pattern item"},
        FileCase{"RleRunOfColon", "x = 2, y = 1\n:o!",
                 "is damaged: ':' on line 2 is not a pattern item"},
        FileCase{"RleRunEndingInAColon", "x = 9, y = 1\n1:o!",
                 "is damaged: ':' on line 2 is not a pattern item"},
        FileCase{"RleRunEndingInASlash", "x = 9, y = 1\no2/o!",
                 "is damaged: '/' on line 2 is not a pattern item"},
        FileCase{"RlePlaneHeightEndingInAColon", "x = 1, y = 1, rule = B3/S23:P9,1:\no!",
                 "gives the rule B3/S23:P9,1: on line 1, whose plane is not :Pw,h"},
        FileCase{"RlePlaneWidthSlash", "x = 1, y = 1, rule = B3/S23:P/,9\no!",
                 "gives the rule B3/S23:P/,9 on line 1, whose plane is not :Pw,h"},
        FileCase{"Life105PositionSlash", "#Life 1.05\n#P 0 /\n*\n", notPosition},
        FileCase{"Life105PositionColon", "#Life 1.05\n#P : 0\n*\n", notPosition},
        FileCase{"Life105PositionEndingInAColon", "#Life 1.05\n#P 0 0:\n*\n", notPosition},
        FileCase{"Life105PositionEndingInASlash", "#Life 1.05\n#P 0/ 0\n*\n", notPosition},
        FileCase{"Life106Slash", "#Life 1.06\n/ 0\n", notTwoNumbers},
        FileCase{"Life106Colon", "#Life 1.06\n0 :\n", notTwoNumbers},
        FileCase{"Life106EndingInAColon", "#Life 1.06\n0 0:\n", notTwoNumbers},
        FileCase{"Life106EndingInASlash", "#Life 1.06\n0/ 0\n", notTwoNumbers},
        FileCase{"Life106SignedColon", "#Life 1.06\n-: 0\n", notTwoNumbers}),
    caseName);

// --- Byte-order marks ------------------------------------------------------------------

// The first half of a mark and a byte that is not its second leave the file
// UTF-8, even where the rest would be a board in UTF-16.
INSTANTIATE_TEST_SUITE_P(
    ByteOrderMark, Refused,
    testing::Values(FileCase{"FFThenZeroThenLittleEndian",
                             std::string("\xFF\x00", 2) + utf16(u"1 1 *", false, false),
                             "does not hold a board"},
                    FileCase{"FEThenZeroThenBigEndian",
                             std::string("\xFE\x00", 2) + utf16(u"1 1 *", true, false),
                             "does not hold a board"},
                    FileCase{"MarkTheWrongWayRound", "\xFE\xFE" + utf16(u"1 1 *", true, false),
                             "does not hold a board"},
                    FileCase{"TwoFirstHalves", "\xFF\xFF" + utf16(u"1 1 *", false, false),
                             "does not hold a board"},
                    FileCase{"UTF8MarkWithoutItsLastByte", std::string("\xEF\xBB\xBE") + "1 1 *",
                             "does not hold a board"},
                    FileCase{"UTF8MarkWithoutItsSecondByte", std::string("\xEF\xBA\xBF") + "1 1 *",
                             "does not hold a board"}),
    caseName);

// --- Every character named as it is, at every edge -------------------------------------

std::string cellProblem(const std::string& named) {
    return "has " + named + " at row 1, column 1; a cell is a printable character";
}

// A character as the own format's one cell, and how the refusal names it.
FileCase named(const char* name, const std::string& character, const std::string& itsName) {
    return {name, "1 1 " + character, cellProblem(itsName)};
}

INSTANTIATE_TEST_SUITE_P(
    Utf8, Refused,
    testing::Values(
        // The lead bytes at the ends of each length.
        named("LastByteBeforeTheLeads", "\xC1\xBF", "the byte 0xC1"),
        named("FirstLeadOfTwo", "\xC2\x80", "the character U+0080"),
        named("LastLeadOfTwo", "\xDF\xBF", "the character U+07FF"),
        named("FirstLeadOfThree", "\xE0\xA0\x80", "the character U+0800"),
        named("LastLeadOfThree", "\xEF\xBF\xBF", "the character U+FFFF"),
        named("FirstLeadOfFour", "\xF0\x90\x80\x80", "the character U+10000"),
        named("LastLeadOfFour", "\xF4\x8F\xBF\xBF", "the character U+10FFFF"),
        named("FirstByteAfterTheLeads", "\xF5\x80\x80\x80", "the byte 0xF5"),
        // A byte that leads nothing, though three continuation bytes follow it.
        named("ContinuationBeforeThree", "\x81\x80\x80\x80", "the byte 0x81"),
        named("OverlongLeadBeforeThree", "\xC1\x80\x80\x80", "the byte 0xC1"),
        named("LeadOfFiveBeforeThree", "\xF9\x80\x80\x80", "the byte 0xF9"),
        named("ContinuationByteFirst", "\x80", "the byte 0x80"),
        named("LastByte", "\xFF", "the byte 0xFF"),
        // Each length's least character, and the values below it or written longer.
        named("LargestOfTwoWrittenInThree", "\xE0\x9F\xBF", "the byte 0xE0"),
        named("LeastOfTwoWrittenInThree", "\xE0\x82\x80", "the byte 0xE0"),
        named("LargestOfThreeWrittenInFour", "\xF0\x8F\xBF\xBF", "the byte 0xF0"),
        named("LeastOfThreeWrittenInFour", "\xF0\x80\xA0\x80", "the byte 0xF0"),
        named("LeastOfFourWrittenInFive", "\xF8\x88\x80\x80\x80", "the byte 0xF8"),
        named("AsciiWrittenInTwo", "\xC1\x81", "the byte 0xC1"),
        // A surrogate is no character in UTF-8.
        named("BeforeTheSurrogates", "\xED\x9F\xBF", "the character U+D7FF"),
        named("FirstSurrogate", "\xED\xA0\x80", "the byte 0xED"),
        named("LastSurrogate", "\xED\xBF\xBF", "the byte 0xED"),
        named("AfterTheSurrogates", "\xEE\x80\x80", "the character U+E000"),
        named("BeyondTheLast", "\xF4\x90\x80\x80", "the byte 0xF4"),
        // What may follow a lead byte.
        named("AsciiAfterALead", "\xC3\x7F", "the byte 0xC3"),
        named("LeastContinuation", "\xC3\x80", "the character U+00C0"),
        named("LargestContinuation", "\xC3\xBF", "the character U+00FF"),
        named("LeadAfterALead", "\xC3\xC0", "the byte 0xC3"),
        named("LastContinuationMissing", "\xF0\x9F\x98!", "the byte 0xF0"),
        named("CutByTheLineEnd", "\xE2\x96\n\x88", "the byte 0xE2"),
        named("CutByTheCarriageReturn", "\xE2\x96\r\x88", "the byte 0xE2"),
        named("CutByTheEndOfTheFile", "\xE2\x96", "the byte 0xE2"),
        // Bytes of ASCII.
        named("Delete", "\x7F", "the byte 0x7F"), named("ControlByte", "\x01", "the byte 0x01"),
        named("Nul", std::string(1, '\0'), "the byte 0x00"),
        named("LastControlByte", "\x1F", "the byte 0x1F")),
    caseName);

// The same in UTF-16, either way round: every character becomes UTF-8 for
// the readers, and a unit that is no character is U+FFFD.
struct Utf16Case {
    const char* name;
    std::u16string units;
    std::string named;
};

void PrintTo(const Utf16Case& param, std::ostream* out) { *out << param.name; }

class NamedInUtf16 : public testing::TestWithParam<Utf16Case> {};

TEST_P(NamedInUtf16, InTheRefusal) {
    for (const bool bigEndian : {false, true}) {
        for (const Path& path : paths) {
            const Loaded loaded = path.load(utf16(u"1 1 " + GetParam().units, bigEndian));
            EXPECT_FALSE(loaded.ok) << path.name << (bigEndian ? ", big-endian" : "");
            EXPECT_EQ(loaded.problem, cellProblem(GetParam().named))
                << path.name << (bigEndian ? ", big-endian" : "");
        }
    }
}

const char* const replacementNamed = "the character U+FFFD";

INSTANTIATE_TEST_SUITE_P(
    Utf16, NamedInUtf16,
    testing::Values(Utf16Case{"LastOfAscii", u"\x7F", "the byte 0x7F"},
                    Utf16Case{"FirstOfTwoBytes", u"\x80", "the character U+0080"},
                    Utf16Case{"LastOfTwoBytes", u"\x7FF", "the character U+07FF"},
                    Utf16Case{"FirstOfThreeBytes", u"\x800", "the character U+0800"},
                    Utf16Case{"BeforeTheSurrogates", u"\xD7FF", "the character U+D7FF"},
                    Utf16Case{"AfterTheSurrogates", u"\xE000", "the character U+E000"},
                    Utf16Case{"LastOfThreeBytes", u"\xFFFF", "the character U+FFFF"},
                    Utf16Case{"FirstPair", u"\xD800\xDC00", "the character U+10000"},
                    Utf16Case{"LastPair", u"\xDBFF\xDFFF", "the character U+10FFFF"},
                    Utf16Case{"LastHighFirstLow", u"\xDBFF\xDC00", "the character U+10FC00"},
                    Utf16Case{"FirstHighLastLow", u"\xD800\xDFFF", "the character U+103FF"},
                    Utf16Case{"HighThenAscii", u"\xD800*", replacementNamed},
                    Utf16Case{"HighThenCharacter", u"\xDBFF\xE000", replacementNamed},
                    Utf16Case{"HighThenUnitBeforeTheLows", u"\xD800\xDBFF", replacementNamed},
                    Utf16Case{"FirstLowAlone", u"\xDC00*", replacementNamed},
                    Utf16Case{"LowThenLow", u"\xDC00\xDC00", replacementNamed},
                    Utf16Case{"LastLowAlone", u"\xDFFF", replacementNamed},
                    Utf16Case{"HighAtTheEnd", u"\xD800", replacementNamed}),
    [](const testing::TestParamInfo<Utf16Case>& test) { return test.param.name; });

// After a unit that is no character, the next unit is read as itself: here
// a comment's line end, so that the line after it is line 3.
TEST(NamedInUtf16, TheUnitAfterALoneHalfIsKept) {
    for (const bool bigEndian : {false, true}) {
        for (const char16_t half : {0xD800, 0xDBFF, 0xDC00, 0xDFFF}) {
            for (const std::u16string lineEnd : {u"\n", u"\r\n", u"\r"}) {
                const Loaded loaded = loadFromStream(utf16(
                    u"#Life 1.06\n#D " + std::u16string(1, half) + lineEnd + u"0 x\n", bigEndian));
                EXPECT_EQ(loaded.problem, "is damaged: line 3 is not two whole numbers")
                    << std::hex << half << (bigEndian ? " big-endian" : "");
            }
        }
    }
}

// A file that ends in half a unit ends in U+FFFD.
TEST(NamedInUtf16, AnOddLastByte) {
    for (const bool bigEndian : {false, true}) {
        for (const Path& path : paths) {
            const Loaded loaded = path.load(utf16(u"1 1 ", bigEndian) + "*");
            EXPECT_EQ(loaded.problem, cellProblem(replacementNamed)) << path.name;
        }
    }
}

// --- The rule's length --------------------------------------------------------------

// A rule of length characters that is Conway's: its survival counts repeated.
std::string ruleOfLength(std::size_t length) {
    std::string rule = "B3/S";
    while (rule.size() < length) {
        rule += rule.size() % 2 == 0 ? '2' : '3';
    }
    return rule;
}

const std::string tooLong = "is damaged: its rule is longer than 1000 characters";

TEST(RuleLength, TheLimitLoadsAndOneMoreIsRefused) {
    const std::string blanks(3000, ' ');
    const struct {
        const char* name;
        std::string before;
        std::string after;
    } formats[] = {
        {"RLE", "x = 1, y = 1, rule = ", "\no!"},
        {"Life 1.05", "#Life 1.05\n#R ", "\n*\n"},
        {"Life 1.06", "#Life 1.06\n#R ", "\n0 0\n"},
    };
    for (const auto& format : formats) {
        for (const Path& path : paths) {
            const std::string name = std::string(format.name) + ", " + path.name;
            const std::string limit = ruleOfLength(ruleLimit);
            EXPECT_TRUE(sameBoard(path.load(format.before + limit + format.after),
                                  loadFromStream(plainDot)))
                << name;
            // Blanks before or after the rule, however many, are not part of it.
            EXPECT_TRUE(sameBoard(
                path.load(format.before + blanks + limit + blanks + "\t\r" + format.after),
                loadFromStream(plainDot)))
                << name;
            const Loaded longer =
                path.load(format.before + ruleOfLength(ruleLimit + 1) + format.after);
            EXPECT_EQ(longer.problem, tooLong) << name;
            // Blanks within it count. (A message shows a rule's first 256 characters.)
            const Loaded inner = path.load(format.before + "B3/S23" +
                                           std::string(ruleLimit - 7, ' ') + "3" + format.after);
            const std::string line =
                std::to_string(1 + std::count(format.before.begin(), format.before.end(), '\n'));
            EXPECT_EQ(inner.problem, "gives the rule B3/S23" + std::string(256 - 6, ' ') +
                                         "... on line " + line +
                                         ", which holds ' ' where a count of neighbours belongs")
                << name;
            const Loaded innerLonger = path.load(
                format.before + "B3/S23" + std::string(ruleLimit - 6, ' ') + "3" + format.after);
            EXPECT_EQ(innerLonger.problem, tooLong) << name;
        }
    }
}

// --- Streams and files longer than the decoder's buffers -------------------------------

// What follows the last cell is no part of the board, whatever it holds.
TEST(DecoderStreams, NothingAfterTheLastCellIsRead) {
    const Loaded same = read("1 2 **");
    for (const Path& path : paths) {
        EXPECT_TRUE(sameBoard(path.load("1 2 **rest"), same)) << path.name;
        EXPECT_TRUE(sameBoard(path.load("2 1\n*\n.\r\nrest"), read("2 1\n*\n."))) << path.name;
    }
}

// The decoder hands the readers up to a kilobyte at a time, and reads a file
// four kilobytes at a time; a file's text is moved across both edges, one
// byte at a time, before a board whose every row and line end shows.
const std::string glider = ".O.\r\n..O\r\nOOO\r\n";

// The lengths of leading text that put the board across each edge.
std::vector<std::size_t> padLengths() {
    std::vector<std::size_t> lengths;
    for (const std::size_t edge : {1021U, 1024U, 2042U, 2048U, 4084U, 4096U}) {
        for (std::size_t length = edge - 24; length <= edge + 2; ++length) {
            lengths.push_back(length);
        }
    }
    return lengths;
}

TEST(LongFiles, EveryLengthAroundEachEdgeGivesTheSameBoard) {
    const std::string ownBoard = "3 3\r\n-*.\r\n--*\r\n***\r\n";
    const Loaded pattern = loadFromStream("!\r\n" + glider);
    const Loaded own = loadFromStream(ownBoard);
    ASSERT_TRUE(pattern.ok) << pattern.problem;
    ASSERT_TRUE(own.ok) << own.problem;
    for (const std::size_t length : padLengths()) {
        // A comment line, and for the own format blanks before the counts.
        const std::string comment = "!" + std::string(length, 'c') + "\r\n" + glider;
        const std::string blanks = std::string(length, ' ') + "\r\n" + ownBoard;
        const struct {
            const char* form;
            std::string bytes;
            const Loaded& expected;
        } files[] = {
            {"UTF-8", comment, pattern},
            {"UTF-8 after a mark", "\xEF\xBB\xBF" + comment, pattern},
            {"UTF-16LE", utf16(wide(comment), false), pattern},
            {"UTF-16BE", utf16(wide(comment), true), pattern},
            {"own format", blanks, own},
            {"own format in UTF-16BE", utf16(wide(blanks), true), own},
        };
        for (const auto& file : files) {
            for (const Path& path : paths) {
                EXPECT_TRUE(sameBoard(path.load(file.bytes), file.expected))
                    << file.form << ", " << length << " before it, " << path.name;
            }
        }
    }
}

// A character beyond the first 65536 is four bytes of UTF-8, which the
// decoder writes at once: at every place around the end of its buffer it is
// written whole, and named whole.
TEST(LongFiles, AFourByteCharacterAtEveryPlaceAroundTheBuffersEnd) {
    const Loaded expected = loadFromStream("!\r\n" + glider);
    ASSERT_TRUE(expected.ok) << expected.problem;
    std::vector<std::size_t> places;
    for (std::size_t place = 1010; place <= 1030; ++place) {
        places.push_back(place);
    }
    for (std::size_t place = 2030; place <= 2060; ++place) {
        places.push_back(place);
    }
    for (const std::size_t place : places) {
        for (const bool bigEndian : {false, true}) {
            // The character is at byte place of the UTF-8 text.
            const std::u16string comment =
                u"!" + wide(std::string(place - 1, 'c')) + u"\U0001F600\r\n" + wide(glider);
            const std::u16string cell = wide(std::string(place - 5, ' ')) + u"1 2 *\U0001F600";
            for (const Path& path : paths) {
                EXPECT_TRUE(sameBoard(path.load(utf16(comment, bigEndian)), expected))
                    << place << (bigEndian ? " big-endian, " : ", ") << path.name;
                EXPECT_EQ(path.load(utf16(cell, bigEndian)).problem,
                          "has the character U+1F600 at row 1, column 2; a cell is a printable "
                          "character")
                    << place << (bigEndian ? " big-endian, " : ", ") << path.name;
            }
        }
    }
}

}  // namespace
