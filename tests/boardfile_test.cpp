// Board files in every format the program reads, through the data-file reader.

#include "formats/boardfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "board/generation.h"
#include "board/limits.h"
#include "board/ruleline.h"
#include "board/rulenames.h"
#include "dialogue/ruleoption.h"
#include "formats/rule.h"
#include "refusal.h"
#include "sources/predefined.h"
#include "test_util.h"

namespace {

using Rows = std::vector<std::string>;

// The board a pattern gives: its counts, and where the pattern's top-left cell lands.
struct Where {
    // The board's height and width inside its frame, not the pattern's. Without --size they are 20
    // and 40, and either side grows with the pattern, up to 23 rows and 43 columns, unless the
    // text asks for a plane, which then sets the sides it bounds.
    int rows;
    int cols;
    // Counted from 1, as the board itself is indexed, since row 0 and column 0 hold the frame. A
    // centred pattern has top = (rows - height) / 2 + 1 with the division rounded down: a glider
    // of 3 by 3 on 20 by 40 gives 17 / 2 + 1 = 9 and, for left, 37 / 2 + 1 = 19.
    int top;
    int left;
};

// One text and the board it must give. The same type serves both suites of Placed, the centred
// patterns and the bounded planes, so a new case needs no new test code, just another entry with
// its expected place worked out by hand.
struct PatternCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores, and no two cases of one suite may share it; GoogleTest refuses the suite
    // otherwise.
    const char* name;
    // A std::string and not a char pointer, because the UTF-16 cases hold zero bytes, which would
    // end a C string early, and because several cases are joined together at run time.
    std::string text;
    Where board;
    // A row may be shorter than the pattern's box: the cells it leaves out are expected dead.
    // RleWideAndShort relies on this, giving its second row as a single '*' in a box of 41
    // columns.
    Rows pattern;  // the pattern's cells; every other interior cell is dead
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PatternCase. Without it a failing case would be shown as the raw bytes of the struct. The text
// goes through readable because many cases hold line ends, zero bytes or byte-order marks.
void PrintTo(const PatternCase& param, std::ostream* out) {
    *out << param.name << ": " << readable(param.text);
}

// Needs no set-up of its own: the cases count on no --size being set, which holds because the
// fixtures that set one put it back in their TearDown.
class Placed : public testing::TestWithParam<PatternCase> {};

// Checks the whole interior and not just the pattern's cells, so a stray live cell anywhere else
// fails the test too.
TEST_P(Placed, Centred) {
    const PatternCase& param = GetParam();
    const Loaded loaded = read(param.text);
    // The checks that come first are assertions that end the test, since a refused text leaves no
    // board worth comparing, and a board of other sides would bury the real failure under a long
    // difference of rows.
    ASSERT_TRUE(loaded.ok) << loaded.problem;
    ASSERT_EQ(loaded.numRows, param.board.rows);
    ASSERT_EQ(loaded.numCols, param.board.cols);
    // Starts from a board of dead cells and lays the expected pattern over it, so a case needs to
    // spell out just the pattern and its place.
    Rows expected(static_cast<size_t>(param.board.rows),
                  std::string(static_cast<size_t>(param.board.cols), ' '));
    // Turns the place counted from 1 into string indexes counted from 0. For the glider at 9, 19
    // the three rows go to expected[8] to expected[10], each over the characters 18 to 20. The
    // replaced length equals the row's own, so the width of the board's row does not change.
    for (size_t r = 0; r < param.pattern.size(); ++r) {
        expected[param.board.top - 1 + r].replace(static_cast<size_t>(param.board.left - 1),
                                                  param.pattern[r].size(), param.pattern[r]);
    }
    // interior leaves the frame out and gives one string a row, the first standing for board row
    // 1. Comparing these lists compares their lengths as well as each cell.
    EXPECT_EQ(interior(loaded.board, loaded.numRows, loaded.numCols), expected);
    // The frame is the set-up sequence's to draw.
    EXPECT_EQ(loaded.board[0][0], '#');
    // The corner opposite [0][0] lies one past the last interior row and column, so it shows that
    // the frame was drawn for this board's own size and not for the default one.
    EXPECT_EQ(loaded.board[param.board.rows + 1][param.board.cols + 1], '#');
}

// Shared by cases of several formats, which is what shows that they agree. The leading blanks hold
// the live cells in their columns; the trailing blank of the first row just restates a dead cell.
const Rows glider = {" * ", "  *", "***"};

// text written as UTF-16 with its byte-order mark, as Windows writes it.
std::string utf16(const std::u16string& text, bool bigEndian) {
    // Both marks are the character U+FEFF, its two bytes in the order of the text that follows. It
    // is by these bytes that a reader can tell the two orders apart.
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    // Works on 16-bit units and not on characters, so a character beyond U+FFFF, which the literal
    // already holds as two units, comes out as its pair, and a lone half such as 0xD800 is passed
    // on as it is. Cases about damaged UTF-16 need that.
    for (const char16_t unit : text) {
        const auto high = static_cast<char>(unit >> 8U);
        const auto low = static_cast<char>(unit & 0xFFU);
        // The braces build a string of exactly two characters, so a zero byte is kept: 'x',
        // U+0078, becomes 78 00 in little-endian order and 00 78 in big-endian.
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

// The last line gets its line end too, so results can be joined to further rows as they are. A
// count of 0 gives an empty text.
std::string lines(int count, const std::string& line) {
    std::string text;
    for (int n = 0; n < count; ++n) {
        text += line + "\n";
    }
    return text;
}

// The place expected follows from the box the text declares, dead margins included: "x=5,y=4" with
// three written rows is centred as 4 rows, so its top is (20 - 4) / 2 + 1 = 9. Just where that box
// does not fit the board does the live cells' rectangle take over, side by side. A cell given
// twice, as -3 -8 is in one Life 1.06 case, counts once, and a huge row-end count does no harm
// when no live cell follows it.
INSTANTIATE_TEST_SUITE_P(
    Pattern, Placed,
    testing::Values(
        PatternCase{"RleGliderWithComments",
                    "#N Glider\n#C a comment\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!",
                    {20, 40, 9, 19},
                    glider},
        PatternCase{"RleRunsAndRowEndsWithCounts",
                    "x=5,y=4\n5o2$o3bo!",
                    {20, 40, 9, 18},
                    {"*****", "     ", "*   *", "     "}},
        PatternCase{
            "RleRuleInOtherSpellings", "x = 2, y = 1, rule = 23/3\n2o!", {20, 40, 10, 20}, {"**"}},
        PatternCase{
            "RleRuleInLowerCase", "x = 2, y = 1, rule = b3/s23 \n2o!", {20, 40, 10, 20}, {"**"}},
        PatternCase{"RleRuleOnAnOlderCommentLine",
                    "#N g\n#r 23/3\nx = 2, y = 1\n2o!",
                    {20, 40, 10, 20},
                    {"**"}},
        PatternCase{"RleWhiteSpaceAndTextAfterTheEnd",
                    "  x = 3 , y = 2\n o\n b \n$\n3o ! zzz 9q",
                    {20, 40, 10, 19},
                    {"*  ", "***"}},
        PatternCase{"RleLargestPattern",
                    "x = 43, y = 23\n43o22$43o!",
                    {23, 43, 1, 1},
                    [] {
                        // Builds the 23 rows in a lambda called on the spot, since an initializer
                        // list cannot express them briefly. In the text, "22$" ends row 1 and
                        // skips 21 empty rows, so the second run of 43 falls on row 23, which is
                        // rows[22] here.
                        Rows rows(23, std::string(43, ' '));
                        rows[0] = rows[22] = std::string(43, '*');
                        return rows;
                    }()},
        PatternCase{"RleWideAndShort",
                    "x = 41, y = 2\n41o$o!",
                    {20, 41, 10, 1},
                    {std::string(41, '*'), "*"}},
        PatternCase{
            "PlaintextGlider", "!Name: Glider\n!\n.O.\n..O\nOOO\n", {20, 40, 9, 19}, glider},
        PatternCase{"PlaintextPaddingAndLineEnds",
                    "!c\r\n*..\r\n\r\n.*  \r\n*\n!inner comment\n.\n\n\n",
                    {20, 40, 8, 19},
                    {"*  ", "   ", " * ", "*  ", "   "}},
        PatternCase{"PlaintextTallestPattern", lines(23, "O"), {23, 40, 1, 20}, Rows(23, "*")},
        // Life 1.06: one live cell a line, anywhere; the pattern is their rectangle.
        PatternCase{"Life106GliderAtNegativeCoordinates",
                    "#Life 1.06\r\n#D a glider\r\n-4 -10\r\n\t-3 -9 \r\n\r\n-5 -8\r\n-4 "
                    "-8\r\n-3\t-8\r\n-3 -8\r\n",
                    {20, 40, 9, 19},
                    glider},
        PatternCase{"Life106CellsAtTheEndsOfAnInt",
                    "#Life 1.06\n2147483647 -2147483648\n2147483647 -2147483647\n",
                    {20, 40, 10, 20},
                    {"*", "*"}},
        // Life 1.05: blocks of rows, each placed by its #P line.
        PatternCase{"Life105BlocksOfUnevenRows",
                    "#Life 1.05\n#D two blocks\n#N\n#R 23/3\n#P -1 -1\n.*\n..*\r\n***\n#P "
                    "10 0\n**\n**\n",
                    {20, 40, 9, 14},
                    {" *           ", "  *        **", "***        **"}},
        PatternCase{"Life105BarePositionAndAnEmptyRow",
                    "#Life 1.05\n#P\n*\n\n*\n",
                    {20, 40, 9, 20},
                    {"*", " ", "*"}},
        // Rows before any #P are a block at 0 0; a bare #P, or one with
        // blanks only, goes back there.
        PatternCase{"Life105RowsBeforeTheFirstPosition",
                    "#Life 1.05\n*\n#P 1 0\n*\n",
                    {20, 40, 10, 20},
                    {"**"}},
        PatternCase{"Life105BarePositionAfterABlock",
                    "#Life 1.05\n#P 5 5\n*\n#P\n*\n",
                    {20, 40, 8, 18},
                    {"*     ", "      ", "      ", "      ", "      ", "     *"}},
        PatternCase{"Life105PositionOfBlanksOnly",
                    "#Life 1.05\n#P \t\n.*\n#P 1 0\n*\n",
                    {20, 40, 10, 20},
                    {"*"}},
        // Cells in any order, and far from 0 0.
        PatternCase{
            "Life106CellAboveTheFirst", "#Life 1.06\n+0 +1\n0 0\n", {20, 40, 10, 20}, {"*", "*"}},
        PatternCase{"Life106FarDown", "#Life 1.06\n3 20\n4 21\n", {20, 40, 10, 20}, {"* ", " *"}},
        // RLE: header and runs as they are written.
        PatternCase{"RleFirstCommentLikeALifeHeader",
                    "#Life of a glider\nx = 1, y = 1\no!",
                    {20, 40, 10, 20},
                    {"*"}},
        PatternCase{"RleHeaderEndingInBlanks", "x = 1, y = 1   \t\no!", {20, 40, 10, 20}, {"*"}},
        PatternCase{
            "RleHeaderEndingInACarriageReturn", "x = 1, y = 1\r\no!", {20, 40, 10, 20}, {"*"}},
        PatternCase{
            "RleBlankLineBeforeTheHeader", "#N g\n\nx = 1, y = 1\no!", {20, 40, 10, 20}, {"*"}},
        PatternCase{"RleFormFeedInAnEditorsComment",
                    "#CXRLE Po\f \fPos=1,1\nx = 1, y = 1\no!",
                    {20, 40, 10, 20},
                    {"*"}},
        PatternCase{"RleBlankBetweenCountAndTag", "x = 2, y = 1\n2 o!", {20, 40, 10, 20}, {"**"}},
        // Writers that wrap at a fixed width split a count: its digits run on
        // across the line end, whichever kind it is.
        PatternCase{"RleCountSplitByALineEnd",
                    "x = 12, y = 2\nbo1\n0o$12o!",
                    {20, 40, 10, 15},
                    {" " + std::string(11, '*'), std::string(12, '*')}},
        PatternCase{"RleCountSplitByCrLf",
                    "x = 12, y = 2\r\nbo1\r\n0o$1\r\n2o!",
                    {20, 40, 10, 15},
                    {" " + std::string(11, '*'), std::string(12, '*')}},
        PatternCase{"RleCountSplitByACarriageReturn",
                    "x = 12, y = 2\rbo1\r0o$12o!",
                    {20, 40, 10, 15},
                    {" " + std::string(11, '*'), std::string(12, '*')}},
        PatternCase{"RleCountAndTagSplit", "x = 4, y = 1\n4\no!", {20, 40, 10, 19}, {"****"}},
        PatternCase{
            "RleLargestRowEndCount", "x = 1, y = 1\no2147483647$!", {20, 40, 10, 20}, {"*"}},
        // Plaintext after blank lines, and one that starts with '*'.
        PatternCase{"PlaintextAfterBlankLines", "\n \n\t\n.O\n", {20, 40, 10, 20}, {" *"}},
        PatternCase{"PlaintextStartingWithAStar", "*", {20, 40, 10, 20}, {"*"}},
        // The own format's inert cells run from '!' to '~'.
        PatternCase{"OwnFormatFirstPrintable", "1 1\n!", {1, 1, 1, 1}, {"!"}},
        PatternCase{"OwnFormatLastPrintable", "1 1\n~", {1, 1, 1, 1}, {"~"}},
        // A box wider or taller than the board, around cells that fit: the
        // cells' own rectangle is the pattern along that side.
        PatternCase{
            "RleBoxWiderThanTheBoard", "x = 50, y = 2\n24bo$25bo!", {20, 40, 10, 20}, {"* ", " *"}},
        PatternCase{"RleBoxAsWideAsTheGrid",
                    "x = 43, y = 1\n21bo!",
                    {20, 43, 10, 1},
                    {std::string(21, ' ') + "*" + std::string(21, ' ')}},
        PatternCase{
            "RleWidestHeaderAroundOneCell", "x = 2147483647, y = 1\no!", {20, 40, 10, 20}, {"*"}},
        PatternCase{"PlaintextBoxWiderThanTheBoard",
                    std::string(24, '.') + "O" + std::string(25, '.') + "\n",
                    {20, 40, 10, 20},
                    {"*"}},
        PatternCase{"PlaintextBoxTallerThanTheBoard",
                    lines(15, "...") + "..O\n" + lines(15, "."),
                    {20, 40, 10, 19},
                    {"  *"}},
        // Line ends of every kind: CR LF, and CR alone from the classic Mac OS.
        PatternCase{"RleWithCarriageReturnsOnly",
                    "#N Glider\rx = 3, y = 3, rule = B3/S23\rbo$2bo$\r3o!\r",
                    {20, 40, 9, 19},
                    glider},
        PatternCase{"PlaintextWithCarriageReturnsOnly",
                    "!Glider\r.O.\r..O\rOOO\r",
                    {20, 40, 9, 19},
                    glider},
        PatternCase{
            "Life106WithCarriageReturnsOnly", "#Life 1.06\r0 0\r2 0\r", {20, 40, 10, 19}, {"* *"}},
        PatternCase{"Life105WithCarriageReturnsOnly",
                    "#Life 1.05\r#P 0 0\r*.*\r\r",
                    {20, 40, 10, 19},
                    {"* *"}},
        PatternCase{
            "PlaintextCarriageReturnEndsARow", "OO\n.\rO\n", {20, 40, 9, 20}, {"**", " ", "*"}},
        // Lines of any length are read to their end.
        PatternCase{
            "Life106LongLeadingBlanks",
            "#Life 1.06\n" + std::string(1000, ' ') + "5 0\n" + std::string(998, ' ') + "0 0\n",
            {20, 40, 10, 18},
            {"*    *"}},
        PatternCase{"Life106LongTrailingBlanks",
                    "#Life 1.06\n0 0" + std::string(5000, ' ') + "\n",
                    {20, 40, 10, 20},
                    {"*"}},
        PatternCase{"RleLongBlanksInTheHeader",
                    "x =" + std::string(2000, ' ') + "1, y = 1, rule = B3/S23" +
                        std::string(2000, ' ') + "\no!",
                    {20, 40, 10, 20},
                    {"*"}},
        PatternCase{"Life105LongLeadingZeros",
                    "#Life 1.05\n#P " + std::string(3000, '0') + "1 0\n*\n",
                    {20, 40, 10, 20},
                    {"*"}},
        PatternCase{"Life105LongRuleOfBlanks",
                    "#Life 1.05\n#R 23/3" + std::string(2000, ' ') + "\n*\n",
                    {20, 40, 10, 20},
                    {"*"}},
        // UTF-16, as Windows PowerShell and Notepad write it, either way round.
        PatternCase{"Utf16LittleEndianRle",
                    utf16(u"x = 3, y = 1\r\n3o!", false),
                    {20, 40, 10, 19},
                    {"***"}},
        PatternCase{"Utf16BigEndianPlaintext",
                    utf16(u".O\r\nO.\r\n", true),
                    {20, 40, 10, 20},
                    {" *", "* "}},
        PatternCase{"Utf16LoneHalfInAComment",
                    utf16(u"#N \xD800\nx = 1, y = 1\no!", false),
                    {20, 40, 10, 20},
                    {"*"}},
        PatternCase{
            "Utf16OwnFormatWithAComment", utf16(u"1 2 *. \u00e9", false), {1, 2, 1, 1}, {"*."}},
        // A byte-order mark from a Windows editor, in every format.
        PatternCase{
            "ByteOrderMarkBeforeRle", "\xEF\xBB\xBFx = 1, y = 1\no!", {20, 40, 10, 20}, {"*"}},
        PatternCase{
            "ByteOrderMarkBeforePlaintext", "\xEF\xBB\xBF!Name: dot\nO\n", {20, 40, 10, 20}, {"*"}},
        PatternCase{
            "ByteOrderMarkBeforeLife106", "\xEF\xBB\xBF#Life 1.06\n0 0\n", {20, 40, 10, 20}, {"*"}},
        PatternCase{"ByteOrderMarkBeforeTheOwnFormat",
                    "\xEF\xBB\xBF"
                    "1 2\n*.",
                    {1, 2, 1, 1},
                    {"*."}}),
    [](const testing::TestParamInfo<PatternCase>& test) { return test.param.name; });

// A bounded plane is the board, and the pattern lies on it where the file
// says, counting from the plane's centre: x = 0 is column w / 2 from 0 at its
// left, and without #CXRLE Pos an RLE pattern's top-left cell is at -x/2, -y/2.
INSTANTIATE_TEST_SUITE_P(
    Plane, Placed,
    testing::Values(
        PatternCase{"GliderOnAnEvenPlane",
                    "x = 3, y = 3, rule = B3/S23:P4,4\nbo$2bo$3o!",
                    {4, 4, 2, 2},
                    glider},
        PatternCase{"GliderOnATenByEightPlane",
                    "x = 3, y = 3, rule = B3/S23:P10,8\nbo$2bo$3o!",
                    {8, 10, 4, 5},
                    glider},
        PatternCase{"PositionedInTheTopLeftCorner",
                    "#N corner\n#CXRLE Pos=-5,-4\nx = 3, y = 3, rule = B3/S23:P10,8\nbo$2bo$3o!",
                    {8, 10, 1, 1},
                    glider},
        PatternCase{"OddPatternOnAnEvenByOddPlane",
                    "x = 3, y = 3, rule = B3/S23:P6,5\nbo$2bo$3o!",
                    {5, 6, 2, 3},
                    glider},
        PatternCase{"EvenPatternOnAnOddPlane",
                    "x = 2, y = 2, rule = B3/S23:P5,5\n2o$2o!",
                    {5, 5, 2, 2},
                    {"**", "**"}},
        PatternCase{"PositionedOnAPlaneBoundedInColumnsOnly",
                    "#CXRLE Gen=7 Pos=0,0\nx = 2, y = 1, rule = B3/S23:P10,0\n2o!",
                    {20, 10, 10, 6},
                    {"**"}},
        PatternCase{
            "BoundedInRowsOnly", "x = 2, y = 1, rule = b3/s23:p0,5\n2o!", {5, 40, 3, 20}, {"**"}},
        PatternCase{
            "Life105OnAPlane", "#Life 1.05\n#R 23/3:P5,5\n#P 0 0\n***\n", {5, 5, 3, 3}, {"***"}},
        PatternCase{"Life106InTheCornersOfAPlane",
                    "#Life 1.06\n#R B3/S23:P4,4\n-2 -2\n1 1\n",
                    {4, 4, 1, 1},
                    {"*   ", "    ", "    ", "   *"}},
        PatternCase{"BoxWiderThanItsPlane",
                    "x = 12, y = 1, rule = B3/S23:P10,10\n5b2o5b!",
                    {10, 10, 6, 5},
                    {"**"}},
        PatternCase{"PlaneOfOneCell", "x = 1, y = 1, rule = B3/S23:P1,1\no!", {1, 1, 1, 1}, {"*"}},
        PatternCase{"PlaneOfTheGridsWidth",
                    "x = 1, y = 1, rule = B3/S23:P43,10\no!",
                    {10, 43, 6, 22},
                    {"*"}},
        PatternCase{"PlaneOfTheGridsHeight",
                    "x = 1, y = 1, rule = B3/S23:P10,23\no!",
                    {23, 10, 12, 6},
                    {"*"}},
        PatternCase{"PatternAsWideAsItsPlane",
                    "x = 5, y = 1, rule = B3/S23:P5,5\n5o!",
                    {5, 5, 3, 1},
                    {"*****"}},
        PatternCase{
            "UnboundedPlane", "x = 3, y = 1, rule = B3/S23:P0,0\n3o!", {20, 40, 10, 19}, {"***"}},
        PatternCase{"PlaneOnTheRuleLineAlone",
                    "#r B3/S23:P10,8\nx = 3, y = 3\nbo$2bo$3o!",
                    {8, 10, 4, 5},
                    glider},
        PatternCase{"PlaneOnTheRuleLineAndInTheHeader",
                    "#r 23/3:p8,6\n#C spelt another way\nx = 2, y = 1, rule = B3/S23:P8,6\n2o!",
                    {6, 8, 4, 4},
                    {"**"}},
        PatternCase{"TheLastOfTwoRuleLines",
                    "#r B36/S23\n#r B3/S23:P8,6\nx = 2, y = 1\n2o!",
                    {6, 8, 4, 4},
                    {"**"}},
        PatternCase{"PositionWithoutAPlane",
                    "#CXRLE Pos=-100,7\nx = 3, y = 1\n3o!",
                    {20, 40, 10, 19},
                    {"***"}}),
    [](const testing::TestParamInfo<PatternCase>& test) { return test.param.name; });

// What a refusal of a pattern too large for a run without --size says of the run.
#define AT_MOST "; this run's board holds at most 23 rows by 43 columns"
// Follows AT_MOST or AT_SIZE_30X60 where a side is beyond 1000, so that there is no --size to
// suggest. These are macros because the compiler joins string literals that stand side by side; a
// std::string constant could not be placed between them like that.
#define NO_LARGER ", and no board is larger than 1000 by 1000"

// The pattern's slots are reused from file to file and cleared only under
// each pattern's live cells: nothing of an earlier, denser pattern may
// show, however the rectangle grows.
TEST(Slots, NoCellOfAnEarlierPatternRemains) {
    // Fills the largest board a run without --size allows, so that each of its 23 by 43 cells has
    // been live before the sparse pattern is read. The last row ends with '$' as well; that is
    // accepted, since no cell follows it.
    std::string dense = "x = 43, y = 23\n";
    for (int r = 0; r < 23; ++r) {
        dense += "43o$";
    }
    // An assertion, because if the dense pattern were refused there would be no earlier cells to
    // leave behind and the count below would prove nothing.
    ASSERT_TRUE(read(dense + "!").ok);
    // Grows down and right, then up and left, then both at once.
    const Loaded loaded = read("#Life 1.06\n0 0\n12 9\n-10 -5\n20 -8\n");
    // In x and y the cells make the rectangle grow from 1 by 1 to 13 columns by 10 rows, then 23
    // by 15, then 31 by 18. The last spans columns -10 to 20 and rows -8 to 9, which still fits
    // the board, so the text is accepted.
    ASSERT_TRUE(loaded.ok) << loaded.problem;
    // Counts live cells instead of comparing rows: whatever place the four cells take, a fifth
    // could only be left over from the dense pattern. The places themselves are checked by the
    // Placed cases.
    int live = 0;
    for (const std::string& row : interior(loaded.board, loaded.numRows, loaded.numCols)) {
        live += static_cast<int>(std::count(row.begin(), row.end(), '*'));
    }
    EXPECT_EQ(live, 4);
}

// With a size set for the run, a pattern is centred on exactly that size,
// and everything tied to the size moves with it: the largest pattern and
// plane, and the cap on an RLE run.
class WithASize : public testing::Test {
 protected:
    // The run's size is shared by the whole process, and 0, 0 means that none is set. TearDown
    // also runs after a failed assertion has left the test early, so a later test that counts on
    // the default size does not inherit this one.
    void TearDown() override { setRunSize(0, 0); }
};

// Tries both sides of the limit: a pattern and a plane exactly as large as the run are read, and
// one row or column more is refused with the size that would do.
TEST_F(WithASize, PatternsFitTheRunsSize) {
    // Has to come before the first read, since the size in force when a text is read decides where
    // its pattern goes and what is too large.
    setRunSize(30, 60);
    const Loaded centred = read("x = 3, y = 3\nbo$2bo$3o!");
    ASSERT_TRUE(centred.ok) << centred.problem;
    // The glider's place is now top (30 - 3) / 2 + 1 = 14 and left (60 - 3) / 2 + 1 = 29. Its
    // middle row is board row 15, which interior, counting from 0, gives as [14], and its three
    // cells start at character 28.
    EXPECT_EQ(interior(centred.board, 30, 60)[14].substr(28, 3), "  *");
    EXPECT_EQ(centred.numRows, 30);
    EXPECT_EQ(centred.numCols, 60);
    // These two read the board directly, indexed from 1: the single cell of the glider's first row
    // is at column 29 + 1 = 30, and its last row, row 16, starts at column 29.
    EXPECT_EQ(centred.board[14][30], '*');
    EXPECT_EQ(centred.board[16][29], '*');
    // Reaches both limits at once: a run of 60 cells is longer than the 43 allowed without --size,
    // and "29$" leads from row 1 to row 30, the last one.
    EXPECT_TRUE(read("x = 60, y = 30\n60o29$60o!").ok);
    EXPECT_TRUE(read("x = 1, y = 1, rule = B3/S23:P60,30\no!").ok);
    // Common to the three refusals below. It names the size set for this run, not the default 23
    // by 43, which shows that the limit in the message moves with it.
    const std::string most = "; this run's board holds at most 30 rows by 60 columns";
    EXPECT_EQ(read("x = 61, y = 1\n61o!").problem,
              "holds a pattern of 1 row by 61 columns" + most + ": use --size 30x61 to load it");
    // The pattern is one column wide, yet the size suggested keeps the run's 60 columns: on each
    // side the suggestion is the larger of what the pattern needs and what the run has, here 31
    // and 60.
    EXPECT_EQ(read("#Life 1.06\n0 0\n0 30\n").problem,
              "holds a pattern of 31 rows by 1 column" + most + ": use --size 31x60 to load it");
    // A plane gives its width first, so P61,30 is reported as 30 rows by 61 columns, and --size
    // takes the rows first again. A mix-up of the two orders would show here.
    EXPECT_EQ(read("x = 1, y = 1, rule = B3/S23:P61,30\no!").problem,
              "asks for a plane of 30 rows by 61 columns" + most + ": use --size 30x61 to load it");
}

// At 1000 by 1000 there is nothing larger to offer, so a refusal has to say that and name no
// --size.
TEST_F(WithASize, ARunAsWideAsTheLargestBoard) {
    setRunSize(1000, 1000);
    const Loaded widest = read("x = 1000, y = 1\n1000o!");
    ASSERT_TRUE(widest.ok) << widest.problem;
    // A single row is put at (1000 - 1) / 2 + 1 = 500. The first and last columns are checked
    // because a run cut short, or shifted by one, would miss one of them.
    EXPECT_EQ(widest.board[500][1], '*');
    EXPECT_EQ(widest.board[500][1000], '*');
    EXPECT_EQ(read("x = 1001, y = 1\n1001o!").problem,
              "holds a pattern of 1 row by 1001 columns; this run's board holds at most 1000 rows "
              "by 1000 columns, the largest board there is");
}

// --- Random patterns against a plain reference ------------------------------------------

// A random grid of cells, each live with the given chance, its four corners
// live so that the live cells' rectangle is the whole grid.
Rows randomCells(std::mt19937& random, int rows, int cols, double density) {
    // The generator comes by reference, so each call goes on from where the last one stopped and
    // gives another grid. How the distribution uses the generator is left to the standard library,
    // so grids can differ between platforms; the tests compare with a reference made from the same
    // grid and do not depend on particular cells.
    std::bernoulli_distribution live(density);
    Rows cells(static_cast<size_t>(rows), std::string(static_cast<size_t>(cols), ' '));
    for (std::string& row : cells) {
        for (char& cell : row) {
            cell = live(random) ? '*' : ' ';
        }
    }
    // Needs at least one row and one column. Without the live corners, an outer row or column
    // might hold no live cell; a Life 1.06 text, which gives live cells and no box, would then be
    // centred by a smaller rectangle than the one centred uses.
    cells.front().front() = cells.front().back() = '*';
    cells.back().front() = cells.back().back() = '*';
    return cells;
}

// The cells as an RLE file, its runs wrapped at a fixed width wherever that
// falls, within counts too, with the given line end.
std::string asRle(const Rows& cells, const std::string& lineEnd) {
    // Collects the items of the whole pattern first, without any line breaks, so that the wrapping
    // further down can fall at any point, between a count and its letter or inside the count.
    std::string runs;
    for (size_t r = 0; r < cells.size(); ++r) {
        const std::string& row = cells[r];
        // Has no step of its own: c jumps to the end of each run. The row "***  " gives "3o" and
        // then "2b"; dead cells at the end of a row are written out as well, which the format
        // would allow to be left off.
        for (size_t c = 0; c < row.size();) {
            size_t end = c;
            while (end < row.size() && row[end] == row[c]) {
                ++end;
            }
            // A count of 1 is left out, as the format permits. The first conditional yields a
            // std::string even for "", and that is what lets + join it to the letter, since two
            // bare literals cannot be added.
            runs += (end - c > 1 ? std::to_string(end - c) : "") + (row[c] == '*' ? "o" : "b");
            c = end;
        }
        // Each row ends in a single '$', so empty rows are not gathered into one count here; the
        // cases written by hand cover that. Writing r + 1 < size rather than r < size - 1 keeps
        // the unsigned numbers from wrapping.
        runs += r + 1 < cells.size() ? "$" : "!";
    }
    // Takes the width from the first row, so cells must not be empty and its rows must be of one
    // length. The comment line ends in "\n" whatever lineEnd is, so with the other two kinds the
    // text mixes its line ends.
    std::string text = "#C random\nx = " + std::to_string(cells[0].size()) +
                       ", y = " + std::to_string(cells.size()) + lineEnd;
    // Cuts after 70 characters without looking at what is there, so a count of 1000 may end up as
    // "10" on one line and "00o" on the next. substr stops at the end of the text, which makes the
    // last piece shorter.
    for (size_t at = 0; at < runs.size(); at += 70) {
        text += runs.substr(at, 70) + lineEnd;
    }
    return text;
}

// The cells as a Life 1.06 file in a shuffled order, with the top-left cell at x, y: the
// rectangle grows every way, and lies anywhere in an int's range.
std::string asLife106(const Rows& cells, long long x, long long y, std::mt19937& random) {
    // Holds one text line for each live cell, to be shuffled before they are joined. The local
    // name hides the function lines within this function.
    std::vector<std::string> lines;
    for (size_t r = 0; r < cells.size(); ++r) {
        for (size_t c = 0; c < cells[r].size(); ++c) {
            if (cells[r][c] == '*') {
                // The format gives the column first and then the row. The sums are made in long
                // long, so a place near the end of an int's range cannot overflow while the text
                // is built; keeping the values within an int is the caller's task.
                lines.push_back(std::to_string(x + static_cast<long long>(c)) + " " +
                                std::to_string(y + static_cast<long long>(r)) + "\n");
            }
        }
    }
    // In row order the rectangle would grow downwards alone from the first row. Shuffled, the
    // first cell may lie anywhere, and later ones extend the rectangle up, down, left and right in
    // turn.
    std::shuffle(lines.begin(), lines.end(), random);
    std::string text = "#Life 1.06\n";
    for (const std::string& line : lines) {
        text += line;
    }
    return text;
}

// The board a run of numRows by numCols shows for cells that fit it: the cells centred, every
// other cell dead.
Rows centred(const Rows& cells, int numRows, int numCols) {
    // The plain reference for the random test: it uses none of the reader's code, so the two agree
    // only if the reader places the cells rightly.
    Rows board(static_cast<size_t>(numRows), std::string(static_cast<size_t>(numCols), ' '));
    // cells must fit the board: the sizes are unsigned, and a larger pattern would wrap to a huge
    // offset. The halves round down, so an odd row or column left over goes to the bottom or the
    // right: 999 rows on 1000 give top 0 and leave the last row dead. Unlike the places in Where,
    // these count from 0.
    const size_t top = (static_cast<size_t>(numRows) - cells.size()) / 2;
    const size_t left = (static_cast<size_t>(numCols) - cells[0].size()) / 2;
    for (size_t r = 0; r < cells.size(); ++r) {
        board[top + r].replace(left, cells[r].size(), cells[r]);
    }
    return board;
}

// One size of run with a pattern for it. The pattern's sides must not exceed the run's, or centred
// could not place it; where they are equal the pattern fills the board from edge to edge.
struct RandomCase {
    int runRows;
    int runCols;
    int rows;  // the pattern's
    int cols;
    double density;
};

// Runs are added as row fills and rows copied whole, wrapping round the
// slots; each must give the board that cell by cell placing would.
TEST_F(WithASize, RandomPatternsGiveTheBoardOfAPlainReference) {
    // A fixed seed, so a failure comes back on the next run. The one generator feeds the grids,
    // the line ends, the far places and the shuffles, so adding, removing or moving a case changes
    // what the cases after it get.
    std::mt19937 random(29);
    const RandomCase cases[] = {
        {5, 5, 5, 5, 0.5},
        {23, 43, 23, 43, 0.02},
        {23, 43, 23, 43, 0.5},
        {23, 43, 7, 12, 0.98},
        {30, 60, 17, 33, 0.5},
        {7, 1000, 7, 1000, 0.5},
        {1000, 7, 1000, 7, 0.5},
        {1000, 5, 999, 5, 0.3},
        {1000, 1000, 1000, 1000, 0.5},
        {1000, 1000, 1000, 1000, 0.02},
        {1000, 1000, 333, 777, 0.9},
    };
    // One of the three is drawn for each case, so wrapped RLE runs meet all three kinds over time
    // only if cases are added; a given seed and list settle which case gets which.
    const std::string lineEnds[] = {"\n", "\r\n", "\r"};
    for (const RandomCase& test : cases) {
        // Set anew for each case. The board and pattern sizes go up and down through the list, so
        // a smaller case follows a larger one and anything kept from the larger would show.
        setRunSize(test.runRows, test.runCols);
        const Rows cells = randomCells(random, test.rows, test.cols, test.density);
        // Made once from the grid itself: the RLE text and the Life 1.06 texts, wherever their
        // cells lie, must give this same board, since without a plane a pattern's coordinates do
        // not matter.
        const Rows expected = centred(cells, test.runRows, test.runCols);
        const std::string name = std::to_string(test.rows) + "x" + std::to_string(test.cols) +
                                 " on " + std::to_string(test.runRows) + "x" +
                                 std::to_string(test.runCols);
        // The draws here follow the making of the grid, and the shuffles below follow them in
        // turn. Swapping any of these steps changes the numbers the others receive.
        const std::string lineEnd = lineEnds[random() % 3];
        // The generator gives 0 to 4294967295, so subtracting 2147483648 spreads far over the
        // whole range of an int, from -2147483648 to 2147483647. The arithmetic needs long long,
        // as the first value alone would not fit an int.
        const long long far = static_cast<long long>(random() % 4294967296U) - 2147483648LL;
        // Keeps the last row within an int. If far is 2147483647 and there are 1000 rows, y
        // becomes 2147482647 and the last row lies at 2147483646. A far of 0 or less has room
        // above it, so it is used as it is.
        const long long y = far > 0 ? far - test.rows : far;
        // Every case is read as RLE, dense or not, because runs keep that text short; the Life
        // 1.06 texts are added where the number of live cells allows.
        std::vector<std::string> texts = {asRle(cells, lineEnd)};
        // A file of a line a live cell is kept to boards whose reading stays quick.
        if (static_cast<double>(test.rows) * test.cols * test.density < 30000) {
            // Starts left of 0 and below it, so most of these patterns cross column 0. Among the
            // largest boards, density 0.02 gives about 20000 lines and is included, while 0.5
            // would give about 500000 and is read as RLE alone.
            texts.push_back(asLife106(cells, -7, 3, random));
            // From the column and row one past the slots' last on.
            texts.push_back(asLife106(cells, test.runCols, test.runRows, random));
            // The same guard for the columns as y has for the rows: for a positive far the pattern
            // ends just before it, and otherwise starts at it.
            texts.push_back(asLife106(cells, far > 0 ? far - test.cols : far, y, random));
        }
        // Reads the texts one after the other on purpose: each follows another with the same live
        // cells but a different origin, so it also shows that nothing depends on where the earlier
        // one lay.
        for (const std::string& text : texts) {
            const Loaded loaded = read(text);
            ASSERT_TRUE(loaded.ok) << name << ": " << loaded.problem;
            ASSERT_EQ(loaded.numRows, test.runRows) << name;
            ASSERT_EQ(loaded.numCols, test.runCols) << name;
            EXPECT_EQ(interior(loaded.board, loaded.numRows, loaded.numCols), expected)
                << name << ": " << readable(text);
        }
    }
}

// A board or pattern too large for the run is refused with both of its
// sides and the run's, and with the --size that loads it: its own sides, and
// on each at least the run's, since --size holds for the whole run.
struct TooLargeCase {
    // Used as the test's name, so letters and digits only and unique within the suite.
    const char* name;
    // Rows come first, as in --size and setRunSize, whereas the RLE headers and planes in the
    // texts give the width first.
    int runRows;  // the run's --size, or 0 and 0 for none
    int runCols;
    std::string text;
    // The whole message, compared character for character. Where it ends in a --size, the test
    // also loads the text with that size, so a wrong expected size fails twice.
    std::string problem;
};

// Keeps failure output readable: some texts are boards of a million cells, and others hold line
// ends that would break up the report.
void PrintTo(const TooLargeCase& param, std::ostream* out) {
    *out << param.name << ": " << readable(param.text);
}

// Has its own fixture because each case sets a size for the run, and the second half of the test
// may set another.
class TooLarge : public testing::TestWithParam<TooLargeCase> {
 protected:
    // Takes back whichever size was set last, the case's own or the one its message suggested,
    // also when an assertion ended the test early.
    void TearDown() override { setRunSize(0, 0); }
};

// Works in two steps: the text must be refused with the exact message, and then the advice in that
// message is followed to see that it really works.
TEST_P(TooLarge, NamesTheSizeThatLoadsIt) {
    const TooLargeCase& param = GetParam();
    // For the cases with 0 and 0 this leaves the run without a size, so the limits of 23 rows and
    // 43 columns apply.
    setRunSize(param.runRows, param.runCols);
    // Read before anything else changes the run's size, because the message depends on the size in
    // force at this moment.
    const Loaded refused = read(param.text);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.problem, param.problem);
    EXPECT_TRUE(untouched(refused));
    // The size the line names does load the file.
    const std::size_t at = refused.problem.find("--size ");
    // A message without "--size " belongs to a text that no size could load: a side beyond 1000,
    // or a count below 1. Such a case ends here, with just its refusal checked.
    if (at != std::string::npos) {
        int rows = 0;
        int cols = 0;
        // Takes the size from the message itself rather than from the expected text, as a user
        // would copy it. Both numbers must be found, or the size set next would be 0 on one side.
        ASSERT_EQ(std::sscanf(refused.problem.c_str() + at, "--size %dx%d", &rows, &cols), 2);
        setRunSize(rows, cols);
        const Loaded loaded = read(param.text);
        // Loads the same text again under the suggested size. For the plane P100,0 around a
        // pattern of 50 rows that is 50 by 100: the columns come from the plane, and the rows from
        // the pattern.
        EXPECT_TRUE(loaded.ok) << loaded.problem;
    }
}

// An own-format board of rows by cols, every cell live.
std::string ownBoard(int rows, int cols) {
    // The cells follow the two counts as one unbroken string: this format needs no line end
    // between rows, since the counts say where each row stops. ownBoard(30, 1) gives "30 1", a
    // line end and 30 stars.
    return std::to_string(rows) + " " + std::to_string(cols) + "\n" +
           std::string(static_cast<size_t>(rows) * static_cast<size_t>(cols), '*');
}

// Must agree with the 30 and 60 in the cases that use it, as a macro cannot take its numbers from
// them.
#define AT_SIZE_30X60 "; this run's board holds at most 30 rows by 60 columns"
// Replaces both the suggestion and NO_LARGER when the run already has the largest size, and so
// ends the message.
#define AT_LARGEST \
    "; this run's board holds at most 1000 rows by 1000 columns, the largest board there is"

// The size expected in a message is found side by side as the larger of what the text needs and
// what the run allows. Without --size a board of 30 by 10 gives 30x43, as 10 is below 43, and one
// of 120 by 300 gives 120x300. With 30 by 60 set, 31 by 10 gives 31x60. The pair 1000 by 1000 and
// 1000 by 1001 marks where a suggestion stops being possible.
INSTANTIATE_TEST_SUITE_P(
    Run, TooLarge,
    testing::Values(
        // Without --size.
        TooLargeCase{"OwnFormatTooTall", 0, 0, ownBoard(30, 10),
                     "gives 30 rows and 10 columns" AT_MOST ": use --size 30x43 to load it"},
        // A single column is within a board: only the rows are too many.
        TooLargeCase{"OwnFormatTooTallInOneColumn", 0, 0, ownBoard(30, 1),
                     "gives 30 rows and 1 column" AT_MOST ": use --size 30x43 to load it"},
        TooLargeCase{"OwnFormatTooLargeBothWays", 0, 0, ownBoard(120, 300),
                     "gives 120 rows and 300 columns" AT_MOST ": use --size 120x300 to load it"},
        TooLargeCase{"OwnFormatAsLargeAsAnyBoard", 0, 0, ownBoard(1000, 1000),
                     "gives 1000 rows and 1000 columns" AT_MOST
                     ": use --size 1000x1000 to load it"},
        TooLargeCase{"OwnFormatLargerThanAnyBoard", 0, 0, "5 1001 *",
                     "gives 5 rows and 1001 columns" AT_MOST NO_LARGER},
        // A count below 1 fits no board, whatever the other.
        TooLargeCase{"OwnFormatNoRowsAndTooManyColumns", 0, 0, "0 50 *",
                     "gives 0 rows and 50 columns; a board holds 1 to 23 rows and 1 to 43 columns"},
        TooLargeCase{"RleTooLargeBothWays", 0, 0, "x = 50, y = 30\n50o29$o!",
                     "holds a pattern of 30 rows by 50 columns" AT_MOST
                     ": use --size 30x50 to load it"},
        TooLargeCase{"PlaintextTooWide", 0, 0, std::string(59, '.') + "O\nO\n",
                     "holds a pattern of 2 rows by 60 columns" AT_MOST
                     ": use --size 23x60 to load it"},
        TooLargeCase{"Life106AsLargeAsAnyBoard", 0, 0, "#Life 1.06\n0 0\n999 999\n",
                     "holds a pattern of 1000 rows by 1000 columns" AT_MOST
                     ": use --size 1000x1000 to load it"},
        TooLargeCase{"Life106LargerThanAnyBoard", 0, 0, "#Life 1.06\n0 0\n1000 0\n",
                     "holds a pattern of 1 row by 1001 columns" AT_MOST NO_LARGER},
        TooLargeCase{"Life105TooTall", 0, 0, "#Life 1.05\n#P 0 0\n*\n#P 0 40\n*\n",
                     "holds a pattern of 41 rows by 1 column" AT_MOST
                     ": use --size 41x43 to load it"},
        // A plane names both of its sides, or says which it leaves unbounded.
        TooLargeCase{"PlaneTooLargeBothWays", 0, 0, "x = 1, y = 1, rule = B3/S23:P100,50\no!",
                     "asks for a plane of 50 rows by 100 columns" AT_MOST
                     ": use --size 50x100 to load it"},
        TooLargeCase{"PlaneOfRowsOnly", 0, 0, "x = 3, y = 1, rule = B3/S23:P0,30\n3o!",
                     "asks for a plane of 30 rows, with no bound on its columns" AT_MOST
                     ": use --size 30x43 to load it"},
        // Along the side the plane leaves unbounded, the pattern's own size.
        TooLargeCase{"PlaneOfColumnsOnlyAroundATallPattern", 0, 0,
                     "x = 1, y = 50, rule = B3/S23:P100,0\no49$o!",
                     "asks for a plane of 100 columns, with no bound on its rows" AT_MOST
                     ": use --size 50x100 to load it"},
        TooLargeCase{"PatternTooTallForThePlanesOpenSide", 0, 0,
                     "x = 1, y = 30, rule = B3/S23:P10,0\no29$o!",
                     "holds a pattern of 30 rows by 1 column" AT_MOST
                     ": use --size 30x43 to load it"},
        TooLargeCase{"PlaneLargerThanAnyBoard", 0, 0, "x = 1, y = 1, rule = B3/S23:P1001,10\no!",
                     "asks for a plane of 10 rows by 1001 columns" AT_MOST NO_LARGER},
        // With --size, every side keeps at least the run's own.
        TooLargeCase{"OwnFormatWithASize", 30, 60, ownBoard(31, 10),
                     "gives 31 rows and 10 columns" AT_SIZE_30X60 ": use --size 31x60 to load it"},
        TooLargeCase{"RleWithASize", 30, 60, "x = 61, y = 2\n61o$o!",
                     "holds a pattern of 2 rows by 61 columns" AT_SIZE_30X60
                     ": use --size 30x61 to load it"},
        TooLargeCase{"PlaneWithASize", 30, 60, "x = 1, y = 1, rule = B3/S23:P61,40\no!",
                     "asks for a plane of 40 rows by 61 columns" AT_SIZE_30X60
                     ": use --size 40x61 to load it"},
        TooLargeCase{"Life106LargerThanAnyBoardWithASize", 30, 60, "#Life 1.06\n0 0\n0 1000\n",
                     "holds a pattern of 1001 rows by 1 column" AT_SIZE_30X60 NO_LARGER},
        TooLargeCase{"OwnFormatOneColumnMoreThanANarrowRun", 1000, 5, ownBoard(5, 6),
                     "gives 5 rows and 6 columns; this run's board holds at most 1000 rows by 5 "
                     "columns: use --size 1000x6 to load it"},
        TooLargeCase{"OwnFormatLargerThanAnyBoardWithOneSideAtTheLargest", 1000, 500, "1001 5 *",
                     "gives 1001 rows and 5 columns; this run's board holds at most 1000 rows by "
                     "500 columns" NO_LARGER},
        // At the largest size there is no larger board to name.
        TooLargeCase{"OwnFormatAtTheLargestSize", 1000, 1000, "1001 1000 *",
                     "gives 1001 rows and 1000 columns" AT_LARGEST},
        TooLargeCase{"Life106AtTheLargestSize", 1000, 1000, "#Life 1.06\n0 0\n0 1000\n",
                     "holds a pattern of 1001 rows by 1 column" AT_LARGEST},
        TooLargeCase{"PlaneAtTheLargestSize", 1000, 1000,
                     "x = 1, y = 1, rule = B3/S23:P1001,1000\no!",
                     "asks for a plane of 1000 rows by 1001 columns" AT_LARGEST}),
    [](const testing::TestParamInfo<TooLargeCase>& test) { return test.param.name; });

// Pairs a text with its exact message, and where a pattern is too large the numbers show how it is
// measured. In "o5bo40bo!" the live cells span 1 + 5 + 1 + 40 + 1 = 48 columns, and that is what
// is reported, not the 50 of the header. The header's y still counts while it fits: "x = 44, y =
// 3" with one written row is reported as 3 rows. Line numbers count from the top of the text,
// comments and empty lines included.
INSTANTIATE_TEST_SUITE_P(
    Pattern, Refusal,
    testing::Values(
        RefusalCase{"NoKnownFirstCharacter", "hello", "does not hold a board"},
        RefusalCase{"RleRuleOfNine", "x = 3, y = 3, rule = B36/S239\nbo$2bo$3o!",
                    "gives the rule B36/S239 on line 1, whose count 9 is more than a cell's eight "
                    "neighbours"},
        RefusalCase{"RleHeaderWithoutHeight", "x = 3\nbo!",
                    "is damaged: line 1 is not a header x = W, y = H"},
        RefusalCase{"RleHeaderWithJunk", "x = 3, y = 1 z\n3o!",
                    "is damaged: line 1 is not a header x = W, y = H, rule = R"},
        RefusalCase{"RleHeaderCountBeyondAnInt", "x = 99999999999, y = 1\no!",
                    "says on line 1 that its pattern is 99999999999 columns wide, and no board "
                    "is that large"},
        RefusalCase{"RleHeaderWidthJustBeyondAnInt", "x = 2147483648, y = 1\no!",
                    "says on line 1 that its pattern is 2147483648 columns wide, and no board "
                    "is that large"},
        RefusalCase{"RleOnlyComments", "#C nothing else",
                    "is damaged: line 1 is not a header x = W, y = H"},
        RefusalCase{"RleOtherLetter", "x = 3, y = 1\n2oz!",
                    "is damaged: 'z' on line 2 is not a pattern item"},
        RefusalCase{"RleCountOfZero", "x = 3, y = 1\n0o!", "is damaged: line 2 has a count of 0"},
        RefusalCase{"RleRowLongerThanWidth", "x = 2, y = 2\n2o$3o!",
                    "is damaged: line 2 makes row 2 longer than 2 columns"},
        RefusalCase{"RleMoreRowsThanHeight", "x = 2, y = 1\no$o!",
                    "is damaged: line 2 makes more rows than its y = 1"},
        RefusalCase{"RleHugeRowEndsThenACell", "x = 2, y = 1\n9999999999$o!",
                    "is damaged: line 2 has a count beyond an int"},
        RefusalCase{"RleWithoutItsEnd", "x = 2, y = 1\n2o",
                    "is damaged: the pattern ends on line 2, before its '!'"},
        RefusalCase{"RleTooWide", "x = 44, y = 3\n44o!",
                    "holds a pattern of 3 rows by 44 columns" AT_MOST
                    ": use --size 23x44 to load it"},
        RefusalCase{"RleOneRunTooWide", "x = 200, y = 1\n10b100o!",
                    "holds a pattern of 1 row by 100 columns" AT_MOST
                    ": use --size 23x100 to load it"},
        RefusalCase{"RleTooWideAfterItsFirstCell", "x = 50, y = 1\no5bo40bo!",
                    "holds a pattern of 1 row by 48 columns" AT_MOST
                    ": use --size 23x48 to load it"},
        RefusalCase{"RleNoRows", "x = 0, y = 0\n!", "holds no live cells"},
        RefusalCase{"RleOnlyDeadCells", "x = 3, y = 3\n3b$3b$3b!", "holds no live cells"},
        RefusalCase{"RleRunOverflowingItsRow", "x = 2, y = 1\no2o!",
                    "is damaged: line 2 makes row 1 longer than 2 columns"},
        RefusalCase{"RleRowLongerThanOneColumn", "x = 1, y = 1\n2o!",
                    "is damaged: line 2 makes row 1 longer than 1 column"},
        RefusalCase{"RleHeaderWithASemicolon", "x = 1; y = 1\no!",
                    "is damaged: line 1 is not a header x = W, y = H"},
        RefusalCase{"RleHeaderWithoutEquals", "x 1, y 1\no!",
                    "is damaged: line 1 is not a header x = W, y = H"},
        RefusalCase{"RleRuleWithoutItsKey", "x = 1, y = 1, B3/S23\no!",
                    "is damaged: line 1 is not a header x = W, y = H, rule = R"},
        RefusalCase{"RleHeightBeyondAnInt", "x = 1, y = 99999999999\no!",
                    "says on line 1 that its pattern is 99999999999 rows high, and no board is "
                    "that large"},
        RefusalCase{"RleEmptyRule", "x = 1, y = 1, rule =  \no!", "gives an empty rule on line 1"},
        RefusalCase{
            "RleLettersAmongTheCounts", "x = 1, y = 1, rule = 2S/3\no!",
            "gives the rule 2S/3 on line 1, which holds 'S' where a count of neighbours belongs"},
        // Counts that are refused are what is said, whatever the plane after them.
        RefusalCase{"RleOtherNeighbourhoodOnAKleinBottle", "x = 1, y = 1, rule = 23/36H:K5,5\no!",
                    "gives the rule 23/36H:K5,5 on line 1, of the six neighbours of its hexagonal "
                    "neighbourhood; this program plays rules of all eight neighbours"},
        RefusalCase{"RleMoreStatesOnAKleinBottle", "x = 1, y = 1, rule = 23/3/3:K5,5\no!",
                    "gives the rule 23/3/3:K5,5 on line 1, a rule of more than two states; this "
                    "program plays live and dead cells only"},
        RefusalCase{"RleNoRuleOnAKleinBottle", "x = 1, y = 1, rule = 23:K5,5\no!",
                    "gives the rule 23:K5,5 on line 1, which is not of the form B3/S23"},
        RefusalCase{"RleBareTorus", "x = 1, y = 1, rule = B3/S23:T\no!",
                    "gives the rule B3/S23:T on line 1, whose plane is not :Tw,h"},
        RefusalCase{"RleRuleLongerThanAnyRule",
                    "x = 1, y = 1, rule = B3/S23" + std::string(1000, ' ') + "x\no!",
                    "is damaged: its rule is longer than 1000 characters"},
        // Older files give their rule on a #r line, read as the header's.
        RefusalCase{"RleOtherNeighbourhoodOnACommentLine",
                    "#N HighLife\n#r 23/36H\nx = 3, y = 3\nbo$2bo$3o!",
                    "gives the rule 23/36H on line 2, of the six neighbours of its hexagonal "
                    "neighbourhood; "
                    "this program plays rules of all eight neighbours"},
        RefusalCase{"RleEmptyRuleOnACommentLine", "#r \nx = 1, y = 1\no!",
                    "gives an empty rule on line 1"},
        RefusalCase{"RleOtherRuleInTheHeaderBelowARuleLine",
                    "#r 23/3\nx = 1, y = 1, rule = B36/S23\no!",
                    "gives the rule 23/3 on its #r line but B36/S23 in its header"},
        RefusalCase{"RlePlaneOnTheRuleLineOnly", "#r B3/S23:P10,10\nx = 1, y = 1, rule = 23/3\no!",
                    "gives the rule B3/S23:P10,10 on its #r line but 23/3 in its header"},
        RefusalCase{"RleTorusInTheHeaderOnly", "#r 23/3\nx = 1, y = 1, rule = B3/S23:T10,10\no!",
                    "gives the rule 23/3 on its #r line but B3/S23:T10,10 in its header"},
        RefusalCase{"RlePlanesOfTwoSizes", "#r 23/3:P10,10\nx = 1, y = 1, rule = B3/S23:P10,8\no!",
                    "gives the rule 23/3:P10,10 on its #r line but B3/S23:P10,8 in its header"},
        RefusalCase{"RlePlanesOfTwoWidths", "#r 23/3:P10,10\nx = 1, y = 1, rule = B3/S23:P8,10\no!",
                    "gives the rule 23/3:P10,10 on its #r line but B3/S23:P8,10 in its header"},
        RefusalCase{"RleTorusInBothOffIt", "#r 23/3:T5,5\nx = 6, y = 1, rule = B3/S23:T5,5\n6o!",
                    "has a live cell off its plane of 5 columns"},
        RefusalCase{"RleDamagedPosition", "#CXRLE Pos=1\nx = 1, y = 1\no!",
                    "is damaged: line 1, a #CXRLE line, does not give Pos=x,y"},
        // The line named is the file's own: the lines before the first item,
        // comment lines, the header and empty lines all count, whatever
        // their line ends, and a damaged item is named on the line it is on.
        RefusalCase{"RleLineAfterCommentsAndEmptyLines",
                    "\n\n#N g\n#C c\n\nx = 2, y = 2\n2o$\n\n3o!",
                    "is damaged: line 9 makes row 2 longer than 2 columns"},
        RefusalCase{"RleLineAfterIndentedLines", "#C c\n\t#C d\n x = 2, y = 1\n3o!",
                    "is damaged: line 4 makes row 1 longer than 2 columns"},
        RefusalCase{"RleLinesOfEveryEnd", "#C a\r\n#C b\rx = 1, y = 1\r\n\r\no\rz!",
                    "is damaged: 'z' on line 6 is not a pattern item"},
        RefusalCase{"RleLineAfterASplitCount", "x = 20, y = 1\n1\n0o\n\nq!",
                    "is damaged: 'q' on line 5 is not a pattern item"},
        RefusalCase{"RleSplitCountBeyondAnInt", "x = 5, y = 1\no2147\n483648o!",
                    "is damaged: line 3 has a count beyond an int"},
        RefusalCase{"RleRowPastItsHeightOnALaterLine", "x = 1, y = 2\no$\no$\n\no!",
                    "is damaged: line 5 makes more rows than its y = 2"},
        RefusalCase{"RleHeaderAfterARuleLineAndAnEmptyLine", "#N g\n#r 23/3\n\nx = 1\no!",
                    "is damaged: line 4 is not a header x = W, y = H"},
        RefusalCase{"RleDamagedPositionAfterAnEmptyLine", "\n#N g\n#CXRLE Pos=1\nx = 1, y = 1\no!",
                    "is damaged: line 3, a #CXRLE line, does not give Pos=x,y"},
        // A file that ends early is named at its last item, not at the empty
        // lines after it.
        RefusalCase{"RleEndsAfterEmptyLines", "#C c\nx = 2, y = 1\n2o\n\n\n",
                    "is damaged: the pattern ends on line 3, before its '!'"},
        RefusalCase{"RleEndsRightAfterItsHeader", "#C c\nx = 2, y = 1\n",
                    "is damaged: the pattern ends on line 2, before its '!'"},
        RefusalCase{"RleEndsAfterACount", "x = 2, y = 1\no\n5\n",
                    "is damaged: the pattern ends on line 3, before its '!'"},
        RefusalCase{"PlaintextLineAfterCommentsAndEmptyLines", "\n\n!Name: g\n.O\n!inner\n\n.X\n",
                    "is damaged: 'X' on line 7, row 3 of its pattern, is not a cell"},
        RefusalCase{"PlaintextLinesOfEveryEnd", "!c\r\n.O\r\r.X\n",
                    "is damaged: 'X' on line 4, row 3 of its pattern, is not a cell"},
        RefusalCase{"PlaintextOtherCharacter", ".O.\n.X.\n",
                    "is damaged: 'X' on line 2, row 2 of its pattern, is not a cell"},
        RefusalCase{"PlaintextBlankInsideARow", "O O\n",
                    "is damaged: ' ' on line 1, row 1 of its pattern, is not a cell"},
        RefusalCase{"PlaintextTooTall", lines(24, "O"),
                    "holds a pattern of 24 rows by 1 column" AT_MOST
                    ": use --size 24x43 to load it"},
        RefusalCase{"PlaintextFarTallerThanTheGrid", lines(30, "OOOOOOOOOO"),
                    "holds a pattern of 30 rows by 10 columns" AT_MOST
                    ": use --size 30x43 to load it"},
        RefusalCase{"PlaintextTooWide", std::string(43, '.') + "O\nO\n",
                    "holds a pattern of 2 rows by 44 columns" AT_MOST
                    ": use --size 23x44 to load it"},
        RefusalCase{"PlaintextOnlyDeadCells", "...\n...\n", "holds no live cells"},
        RefusalCase{"PlaintextBlankBeforeATabFirst", " \tO\n",
                    "is damaged: ' ' on line 1, row 1 of its pattern, is not a cell"},
        RefusalCase{
            "PlaintextCharacterBeyondAscii", "O\xc3\xa9\n",
            "is damaged: the character U+00E9 on line 1, row 1 of its pattern, is not a cell"},
        RefusalCase{
            "Utf16PlaintextBeyondAscii", utf16(u".O\r\n\u2588\r\n", false),
            "is damaged: the character U+2588 on line 2, row 2 of its pattern, is not a cell"},
        RefusalCase{"Utf16OwnFormatLatinLetter", utf16(u"1 2 *\u00e9", false),
                    "has the character U+00E9 at row 1, column 2; a cell is a printable "
                    "character"},
        RefusalCase{"Utf16OwnFormatBeyondAscii", utf16(u"1 2\r\n*\U0001F600", true),
                    "has the character U+1F600 at row 1, column 2; a cell is a printable "
                    "character"},
        RefusalCase{"Utf16LoneHalfOfAPair", utf16(u"1 1 \xD800*", false),
                    "has the character U+FFFD at row 1, column 1; a cell is a printable "
                    "character"},
        RefusalCase{"PlaintextOnlyComments", "!only a comment\n!and another",
                    "holds no live cells"},
        RefusalCase{"PlaintextBlankBeforeTheFirstRow", " O\nO..\n",
                    "is damaged: ' ' on line 1, row 1 of its pattern, is not a cell"},
        RefusalCase{"PlaintextTabInsideARow", "O\tO\n",
                    "is damaged: a tab on line 1, row 1 of its pattern, is not a cell"},
        RefusalCase{"PlaintextControlByte", "O\x1b[2J\n",
                    "is damaged: the byte 0x1B on line 1, row 1 of its pattern, is not a cell"},
        RefusalCase{"PlaintextNulByte", std::string("O\0O\n", 4),
                    "is damaged: the byte 0x00 on line 1, row 1 of its pattern, is not a cell"},
        RefusalCase{"RleControlByte", "x = 2, y = 1\n\x1b]0;title\x07o!",
                    "is damaged: the byte 0x1B on line 2 is not a pattern item"},
        RefusalCase{
            "RleRuleWithControlBytes", "x = 1, y = 1, rule = B3\x1b[2J\to\x80\no!",
            "gives the rule B3<0x1B>[2J<tab>o<0x80> on line 1, which is not of the form B3/S23"},
        RefusalCase{"RleOnATorusTooLarge", "x = 1, y = 1, rule = B3/S23:T10,1001\no!",
                    "asks for a plane of 1001 rows by 10 columns" AT_MOST
                    ", and no board is larger than 1000 by 1000"},
        RefusalCase{"RleOnAKleinBottle", "x = 1, y = 1, rule = B3/S23:K10*,10\no!",
                    "gives the rule B3/S23:K10*,10 on line 1, on a Klein bottle; this program's "
                    "boards wrap "
                    "only as a torus"},
        RefusalCase{"RlePlaneWithoutItsHeight", "x = 1, y = 1, rule = B3/S23:P10\no!",
                    "gives the rule B3/S23:P10 on line 1, whose plane is not :Pw,h"},
        RefusalCase{"RlePlaneWithoutItsWidth", "x = 1, y = 1, rule = B3/S23:P,10\no!",
                    "gives the rule B3/S23:P,10 on line 1, whose plane is not :Pw,h"},
        RefusalCase{"RlePlaneOfTheLargestInt", "x = 1, y = 1, rule = B3/S23:P2147483647,10\no!",
                    "asks for a plane of 10 rows by 2147483647 columns" AT_MOST NO_LARGER},
        RefusalCase{"RlePlaneTooWide", "x = 1, y = 1, rule = B3/S23:P44,10\no!",
                    "asks for a plane of 10 rows by 44 columns" AT_MOST
                    ": use --size 23x44 to load it"},
        RefusalCase{"RlePlaneTooTall", "x = 1, y = 1, rule = B3/S23:P0,24\no!",
                    "asks for a plane of 24 rows, with no bound on its columns" AT_MOST
                    ": use --size 24x43 to load it"},
        RefusalCase{"RlePatternWiderThanItsPlane", "x = 12, y = 1, rule = B3/S23:P10,10\n12o!",
                    "has a live cell off its plane of 10 columns"},
        RefusalCase{"RlePatternTallerThanItsPlane", "x = 1, y = 3, rule = B3/S23:P10,2\no$o$o!",
                    "has a live cell off its plane of 2 rows"},
        RefusalCase{"RleWiderThanAPlaneOfOne", "x = 2, y = 1, rule = B3/S23:P1,1\n2o!",
                    "has a live cell off its plane of 1 column"},
        RefusalCase{"RlePositionedOffItsPlane",
                    "#CXRLE Pos=3,0\nx = 3, y = 1, rule = B3/S23:P6,3\n3o!",
                    "has a live cell off its plane of 6 columns"},
        RefusalCase{
            "Life106MoreStates", "#Life 1.06\n#R B36/S23/3\n0 0\n",
            "gives the rule B36/S23/3 on line 2, a rule of more than two states; this program "
            "plays live and dead cells only"},
        RefusalCase{"Life106OffItsPlane", "#Life 1.06\n#R B3/S23:P4,4\n0 -2\n0 2\n",
                    "has a live cell off its plane of 4 rows"},
        RefusalCase{"Life106NotTwoNumbers", "#Life 1.06\n0 0\n1 x\n",
                    "is damaged: line 3 is not two whole numbers"},
        RefusalCase{"Life106ThreeNumbers", "\n\n#Life 1.06\n0 0 0\n",
                    "is damaged: line 4 is not two whole numbers"},
        RefusalCase{"Life106BeyondAnInt", "#Life 1.06\n2147483648 0\n",
                    "is damaged: line 2 has a number beyond an int"},
        RefusalCase{"Life106FarBeyondAnInt", "#Life 1.06\n2147483649 0\n",
                    "is damaged: line 2 has a number beyond an int"},
        RefusalCase{"Life106LongNumberBeyondAnInt",
                    "#Life 1.06\n0 -" + std::string(2000, '9') + "\n",
                    "is damaged: line 2 has a number beyond an int"},
        RefusalCase{"Life106OneNumberAlone", "#Life 1.06\n5\n",
                    "is damaged: line 2 is not two whole numbers"},
        RefusalCase{"Life106LongDamagedLine", "#Life 1.06\n0 0" + std::string(2000, ' ') + "0\n",
                    "is damaged: line 2 is not two whole numbers"},
        RefusalCase{"Life106TooWide", "#Life 1.06\n-2147483648 0\n2147483647 0\n",
                    "holds a pattern of 1 row by 4294967296 columns" AT_MOST NO_LARGER},
        // Once the cells span more than the board, more rows of them cost
        // nothing: a file like this one must not keep a reader busy.
        RefusalCase{"Life106TooWideOnEveryRow",
                    [] {
                        // Two cells at the ends of an int's range span 2147483647 + 2147483648 + 1
                        // = 4294967296 columns, which an unsigned 32-bit number cannot hold
                        // either, so the message also shows that the width is counted in a wider
                        // type.
                        std::string text = "#Life 1.06\n-2147483648 0\n2147483647 0\n";
                        // Adds one cell to each of the rows 1 to 22; with row 0 that makes the 23
                        // rows of the message, as many as the board allows, so the width alone is
                        // too large.
                        for (int y = 1; y < 23; ++y) {
                            text += "0 " + std::to_string(y) + "\n";
                        }
                        return text;
                    }(),
                    "holds a pattern of 23 rows by 4294967296 columns" AT_MOST NO_LARGER},
        RefusalCase{"Life106NoCell", "#Life 1.06\n#D nothing here\n\n", "holds no live cells"},
        RefusalCase{"Life105OtherCharacter", "#Life 1.05\n#P 0 0\n.*.\n.o.\n",
                    "is damaged: 'o' on line 4, row 2 of its block, is not a cell"},
        RefusalCase{"Life105VonNeumann", "#Life 1.05\n#R 3/23v\n*\n",
                    "gives the rule 3/23v on line 2, of the four neighbours of its von Neumann "
                    "neighbourhood; this program plays rules of all eight neighbours"},
        RefusalCase{"Life105EmptyRule", "#Life 1.05\n#R\n*\n", "gives an empty rule on line 2"},
        RefusalCase{"Life105BlankInsideARow", "#Life 1.05\n#P 0 0\n* *\n",
                    "is damaged: ' ' on line 3, row 1 of its block, is not a cell"},
        RefusalCase{"Life105BadPosition", "#Life 1.05\n#P x 1\n*\n",
                    "is damaged: line 2 is not #P x y"},
        // Read to their ends, these are not #P 1 2 and #R 23/3.
        RefusalCase{"Life105LongPosition", "#Life 1.05\n#P 1 2" + std::string(995, ' ') + "3\n*\n",
                    "is damaged: line 2 is not #P x y"},
        RefusalCase{"Life105LongRule", "#Life 1.05\n#R 23/3" + std::string(995, ' ') + "4\n*\n",
                    // A long rule is shown cut, after 256 characters.
                    "gives the rule 23/3" + std::string(252, ' ') +
                        "... on line 2, which holds ' ' where a count of neighbours belongs"},
        RefusalCase{"Life105BlocksTooFarApart", "#Life 1.05\n#P 0 0\n*\n#P 0 30\n*\n",
                    "holds a pattern of 31 rows by 1 column" AT_MOST
                    ": use --size 31x43 to load it"},
        RefusalCase{"Life105NoLiveCell", "#Life 1.05\n#P 0 0\n...\n", "holds no live cells"},
        RefusalCase{"Macrocell", "[M2] (golly 4.2)\n#R B3/S23\n1 2 3 4 5\n",
                    "is a macrocell file, a format for patterns far larger than this board"},
        // Almost a known first line: not Life 1.05, and not a macrocell file.
        RefusalCase{"Life107IsReadAsRle", "#Life 1.07\n*\n",
                    "is damaged: line 2 is not a header x = W, y = H"},
        RefusalCase{"HashL5IsReadAsRle", "#L5\n*\n",
                    "is damaged: line 2 is not a header x = W, y = H"},
        RefusalCase{"BracketButNotMacrocell", "[M1]\n#R B3/S23\n1 2 3 4 5\n",
                    "does not hold a board"},
        RefusalCase{"HalfAByteOrderMark", "\xEF\xBB 1 1 *", "does not hold a board"},
        // Named for what they are, by their first bytes or line, whatever their names.
        RefusalCase{"MCell", "#MCell 4.20\n#GAME Life\n#L 2.A$.A\n",
                    "is an MCell file (.mcl), a format this program does not read"},
        RefusalCase{
            "Gzip", std::string("\x1F\x8B\x08\x00\x00\x00", 6),
            "is compressed (gzip or zip): unpack it first, then load the board file inside"},
        RefusalCase{
            "Zip", std::string("PK\x03\x04\x14\x00", 6),
            "is compressed (gzip or zip): unpack it first, then load the board file inside"},
        RefusalCase{"AlmostZip", "PK\x03x", "does not hold a board"},
        RefusalCase{"AlmostGzip", "\x1F 1 1 *", "does not hold a board"}),
    refusalName);

// --- Rules ------------------------------------------------------------------

TEST(Rule, ConwaysRuleInEverySpelling) {
    // Covers either letter case, either order of the two halves, digits in any order, and the
    // slash left out. Without letters the survival counts come first, so "23/3" means the same as
    // "B3/S23".
    for (const char* rule : {"B3/S23", "b3/s23", "S23/B3", "s32/b3", "B3/S32", "23/3", "32/3",
                             "B3S23", "b3s23", "S23B3"}) {
        // The sides start at -1, a value no rule gives, so finding 0 below proves that readRule
        // wrote them; 0 stands for a side without a bound.
        Plane plane{-1, -1};
        std::string problem;
        EXPECT_TRUE(readRule(rule, plane, problem)) << rule << ": " << problem;
        EXPECT_EQ(plane.rows, 0) << rule;
        EXPECT_EQ(plane.cols, 0) << rule;
    }
}

// Every spelling a file may give, with the rule it means as the program writes it.
TEST(Rule, LifeLikeRulesInEverySpelling) {
    // Digits come back in ascending order and once each: "B63/S32" is written B36/S23, and
    // "B33/S23" is B3/S23. Either half may be empty: "/2" has no survival counts and a birth count
    // of 2, so it means B2/S.
    const std::pair<const char*, const char*> spellings[] = {
        {"B36/S23", "B36/S23"},
        {"b36s23", "B36/S23"},
        {"S23/B36", "B36/S23"},
        {"23/36", "B36/S23"},
        {"B63/S32", "B36/S23"},
        {"B33/S23", "B3/S23"},
        {"B2/S", "B2/S"},
        {"b/s23", "B/S23"},
        {"B/S", "B/S"},
        {"/2", "B2/S"},
        {"S/B2", "B2/S"},
        {"B0/S8", "B0/S8"},
        {"B012345678/S012345678", "B012345678/S012345678"},
        {"B3678/S34678", "B3678/S34678"},
        {"b1357S1357", "B1357/S1357"},
        {"12345/3", "B3/S12345"},
    };
    for (const auto& [spelling, meant] : spellings) {
        Plane plane{-1, -1};
        std::string problem;
        // Ends the test at the first spelling that is refused, since the rule would then say
        // nothing about how the spelling was read.
        ASSERT_TRUE(readRule(spelling, plane, problem)) << spelling << ": " << problem;
        // Compares the rule through its text and not through its bits, so a failure shows the rule
        // that was understood.
        EXPECT_EQ(ruleText(plane.rule), meant) << spelling;
        // None of these spellings names a plane, so neither pair of edges may wrap and the sides
        // must be unbounded.
        EXPECT_FALSE(plane.rule.wrapTopBottom || plane.rule.wrapLeftRight) << spelling;
        EXPECT_EQ(plane.rows, 0) << spelling;
    }
}

TEST(Rule, RulesThisProgramCannotPlayAreRefusedByWhatTheyAre) {
    // The second half of a pair is the reason alone, from its comma on. Where a rule fails in more
    // than one way the more telling reason is expected: "B2/S34V" is refused for its
    // neighbourhood, not for the letter V.
    const std::pair<const char*, const char*> refusals[] = {
        {"B39/S23", ", whose count 9 is more than a cell's eight neighbours"},
        {"23/39", ", whose count 9 is more than a cell's eight neighbours"},
        {"B3/S2x3", ", which holds 'x' where a count of neighbours belongs"},
        {"2S/3", ", which holds 'S' where a count of neighbours belongs"},
        {"B3", ", which is not of the form B3/S23"},
        {"S23", ", which is not of the form B3/S23"},
        {"B3/B23", ", which is not of the form B3/S23"},
        {"Life", ", which is not of the form B3/S23"},
        {"B2/S34V",
         ", of the four neighbours of its von Neumann neighbourhood; this program "
         "plays rules of all eight neighbours"},
        {"B2/S34H",
         ", of the six neighbours of its hexagonal neighbourhood; this program "
         "plays rules of all eight neighbours"},
        {"B2/S345/C4",
         ", a rule of more than two states; this program plays live and dead "
         "cells only"},
        {"345/2/4",
         ", a rule of more than two states; this program plays live and dead "
         "cells only"},
    };
    for (const auto& [rule, why] : refusals) {
        Plane plane{-1, -1};
        std::string problem;
        EXPECT_FALSE(readRule(rule, plane, problem)) << rule;
        EXPECT_EQ(problem, "gives the rule " + std::string(rule) + why);
    }
}

// Every name, in any letter case, means its rule, and the rule line calls
// the rule by it; --rule takes a spelling or a name, never a plane.
TEST(Rule, NamesInAnyLetterCase) {
    // Letter case is the one freedom a name has. Blanks and signs are part of it, which the
    // refused names further down confirm.
    const std::pair<const char*, const char*> names[] = {
        {"HighLife", "B36/S23"},
        {"highlife", "B36/S23"},
        {"Day & Night", "B3678/S34678"},
        {"DAY & NIGHT", "B3678/S34678"},
        {"Seeds", "B2/S"},
        {"Life without Death", "B3/S012345678"},
        {"2x2", "B36/S125"},
        {"2X2", "B36/S125"},
        {"Maze", "B3/S12345"},
        {"Move", "B368/S245"},
        {"Replicator", "B1357/S1357"},
        {"Diamoeba", "B35678/S5678"},
        {"Conway's Life", "B3/S23"},
        {"conway's life", "B3/S23"},
    };
    for (const auto& [name, meant] : names) {
        // Holds no counts at first, so a rule that came out right must have been written by
        // readRuleOption.
        Rule rule{0, 0, false, false};
        std::string why;
        ASSERT_TRUE(readRuleOption(name, rule, why)) << name << ": " << why;
        EXPECT_EQ(ruleText(rule), meant) << name;
        // Has to be an assertion, since the name found is handed straight on to namedRule.
        ASSERT_NE(ruleName(rule), nullptr) << name;
        // Closes the circle: the name the program gives to a rule must itself be a name it
        // accepts, whichever letter case the user typed.
        EXPECT_TRUE(namedRule(ruleName(rule), rule)) << name;
    }
    // From here on a spelling and not a name is given, in mixed letter case and with its halves
    // swapped, to show that the option takes both kinds.
    Rule rule = conwayRule;
    std::string why;
    EXPECT_TRUE(readRuleOption("s23/B36", rule, why)) << why;
    EXPECT_EQ(ruleText(rule), "B36/S23");
    // In turn: nothing at all, a name cut short, a blank too many, the blanks missing, a rule with
    // a plane, and part of the name "Conway's Life". A near match must not be taken for the name.
    for (const char* notRule : {"", "HighLif", "HighLife ", "Day&Night", "B3/S23:P10,10", "Life"}) {
        EXPECT_FALSE(readRuleOption(notRule, rule, why)) << notRule;
    }
    // The two numbers are sets of bits, births first and survivals second, where bit n stands for
    // n live neighbours. This one is B35/S236, a rule without a name, for which a null pointer is
    // the expected answer.
    EXPECT_EQ(ruleName(Rule{1U << 3U | 1U << 5U, 1U << 2U | 1U << 3U | 1U << 6U, false, false}),
              nullptr);
}

TEST(Rule, TheLineBeforeABoardNamesItsRuleAndEdges) {
    // Bits 3 and 6 are births and bits 2 and 3 survivals, which reads B36/S23. The two flags are
    // the wraps, top with bottom first and left with right second.
    const Rule highLife{1U << 3U | 1U << 6U, 1U << 2U | 1U << 3U, false, false};
    const Rule unnamed{1U << 3U | 1U << 5U, 1U << 2U | 1U << 3U | 1U << 6U, false, false};
    // Takes the rule by value, so the changed flags stay in the copy and the rules defined above,
    // and conwayRule, keep their open edges for the checks that follow.
    const auto onEdges = [](Rule rule, bool topBottom, bool leftRight) {
        rule.wrapTopBottom = topBottom;
        rule.wrapLeftRight = leftRight;
        return rule;
    };
    // The ordinary game needs no line: Conway's rule on a board that does not wrap gives an empty
    // text.
    EXPECT_EQ(ruleLine(conwayRule, 20, 40), "");
    EXPECT_EQ(ruleLine(highLife, 20, 40), "Rule: B36/S23 (HighLife)");
    // The board's sides appear only when edges meet; the same rule without wraps, checked just
    // before, has the same 20 and 40 passed in and does not mention them.
    EXPECT_EQ(ruleLine(onEdges(highLife, true, true), 48, 48),
              "Rule: B36/S23 (HighLife), on a torus of 48 rows by 48 columns");
    EXPECT_EQ(ruleLine(unnamed, 20, 40), "Rule: B35/S236");
    // Wrapped edges are reason enough for a line even with Conway's rule, which is then named. A
    // side of 1 also checks the singular "row" and "column".
    EXPECT_EQ(ruleLine(onEdges(conwayRule, true, true), 1, 1),
              "Rule: B3/S23 (Conway's Life), on a torus of 1 row by 1 column");
    // With one pair of edges joined the board is not a torus, so the text says which edges meet.
    EXPECT_EQ(ruleLine(onEdges(conwayRule, true, false), 68, 40),
              "Rule: B3/S23 (Conway's Life), on a board of 68 rows by 40 columns whose top and "
              "bottom edges meet");
    EXPECT_EQ(ruleLine(onEdges(Rule{1U << 2U, 0, false, false}, false, true), 20, 72),
              "Rule: B2/S (Seeds), on a board of 20 rows by 72 columns whose left and right edges "
              "meet");
}

TEST(Rule, BoundedPlanesAndTori) {
    // The rule texts give the width before the height, while these fields hold the rows first:
    // "T40,20" is 20 rows by 40 columns. A side of 0 is unbounded and cannot wrap, so "T0,68"
    // joins top and bottom alone, and "T0,0" is no different from a plain rule.
    const struct {
        const char* rule;
        int rows;
        int cols;
        bool wrapsRows;
        bool wrapsCols;
    } planes[] = {
        {"B3/S23:P40,20", 20, 40, false, false}, {"23/3:p0,7", 7, 0, false, false},
        {"B3/S23:T40,20", 20, 40, true, true},   {"b36/s23:t48,48", 48, 48, true, true},
        {"B3/S23:T0,68", 68, 0, true, false},    {"B3/S23:T72,0", 0, 72, false, true},
        {"B3/S23:T0,0", 0, 0, false, false},
    };
    for (const auto& expected : planes) {
        // Starts from -1 so that a side expected to be 0 has to have been written, and is not
        // simply what the variable held before.
        Plane plane{-1, -1};
        std::string problem;
        ASSERT_TRUE(readRule(expected.rule, plane, problem)) << problem;
        EXPECT_EQ(plane.rows, expected.rows) << expected.rule;
        EXPECT_EQ(plane.cols, expected.cols) << expected.rule;
        // Rows wrap when the top and bottom edges meet, which is the flag that follows from the
        // height, the second number after the T.
        EXPECT_EQ(plane.rule.wrapTopBottom, expected.wrapsRows) << expected.rule;
        EXPECT_EQ(plane.rule.wrapLeftRight, expected.wrapsCols) << expected.rule;
    }
    // The rule before the colon is one the program can play in each of these, so the reason is
    // about the plane alone. What stands after the colon picks the form the message asks for:
    // :Tw,h after a T, and :Pw,h otherwise, even when the letter is missing or unknown. 2147483648
    // is one more than an int holds, and is still quoted in full.
    const std::pair<const char*, const char*> refusals[] = {
        {"B3/S23:P", ", whose plane is not :Pw,h"},
        {"B3/S23:", ", whose plane is not :Pw,h"},
        {"B0/S8:", ", whose plane is not :Pw,h"},
        {"B3/S23:P4,", ", whose plane is not :Pw,h"},
        {"B3/S23:P4,5,6", ", whose plane is not :Pw,h"},
        {"B3/S23:P-4,5", ", whose plane is not :Pw,h"},
        {"B3/S23:Q4,5", ", whose plane is not :Pw,h"},
        {"B3/S23:T", ", whose plane is not :Tw,h"},
        {"B3/S23:T4,5x", ", whose plane is not :Tw,h"},
        {"B3/S23:P2147483648,5", ", whose plane of 2147483648 columns is larger than any board"},
        {"B3/S23:T5,99999999999", ", whose plane of 99999999999 rows is larger than any board"},
        {"B3/S23:T30+7,20",
         ", on a torus shifted along its columns; this program's tori are "
         "not shifted"},
        {"B3/S23:T30,20-3",
         ", on a torus shifted along its rows; this program's tori are not "
         "shifted"},
        {"B3/S23:K8,8", ", on a Klein bottle; this program's boards wrap only as a torus"},
        {"B3/S23:c8,8", ", on a cross-surface; this program's boards wrap only as a torus"},
        {"B3/S23:S10", ", on a sphere; this program's boards wrap only as a torus"},
    };
    for (const auto& [rule, why] : refusals) {
        Plane plane{-1, -1};
        std::string problem;
        EXPECT_FALSE(readRule(rule, plane, problem)) << rule;
        // As with the refused counts, the message is compared whole, so the rule is quoted with
        // its plane as it was spelled, small letters included.
        EXPECT_EQ(problem, "gives the rule " + std::string(rule) + why);
    }
}

}  // namespace

// --- The examples folder ------------------------------------------------------

namespace {

// Finds the folder from LIFE_TEST_DIR, which the build defines, so the tests do not depend on the
// directory they are started from. A file that cannot be opened gives an empty text and no error
// at this point; the callers therefore check ok before they use the board.
Loaded readExample(const std::string& name) {
    std::ifstream in(std::string(LIFE_TEST_DIR) + "/../examples/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return read(text.str());
}

TEST(Examples, EachFormatOfAnExampleGivesTheSameBoard) {
    // The first file of each row is the one the others are compared with.
    const std::vector<std::vector<std::string>> examples = {
        {"glider.txt", "glider.rle", "glider.cells"},
        {"pulsar.txt", "pulsar.rle", "pulsar.cells"},
        {"gosper_gun.txt", "gosper_gun.rle", "gosper_gun.cells"},
        {"acorn.rle", "acorn.lif"},
        {"r_pentomino.rle", "r_pentomino.lif"},
    };
    // Each further file is compared with the first of its row and not with its neighbour, so one
    // bad file gives one failure. The first must load, or there is nothing to compare with.
    for (const auto& files : examples) {
        const Loaded first = readExample(files[0]);
        ASSERT_TRUE(first.ok) << files[0] << ": " << first.problem;
        // Starts at 1 to skip the file already read. The sides are compared before the cells, so a
        // difference in size is reported as such.
        for (size_t n = 1; n < files.size(); ++n) {
            const Loaded other = readExample(files[n]);
            ASSERT_TRUE(other.ok) << files[n] << ": " << other.problem;
            EXPECT_EQ(other.numRows, first.numRows) << files[n];
            EXPECT_EQ(other.numCols, first.numCols) << files[n];
            EXPECT_EQ(interior(other.board, other.numRows, other.numCols),
                      interior(first.board, first.numRows, first.numCols))
                << files[n];
        }
    }
}

// The bounded-plane example plays as it would on its own 10 by 10 plane: the
// glider flies into the far corner and stops there as a block.
TEST(Examples, TheGliderInABoxEndsAsABlockInItsCorner) {
    // Not const, since nextGeneration changes this board in place.
    Loaded box = readExample("glider_box.rle");
    ASSERT_TRUE(box.ok) << box.problem;
    // The sides come from the plane in the file's rule. They are asserted because the block's
    // place below is written for a board of 10 by 10.
    ASSERT_EQ(box.numRows, 10);
    ASSERT_EQ(box.numCols, 10);
    // A glider moves one cell diagonally in four generations. Being 3 cells wide, it has at most 7
    // cells to go on a side of 10, which takes 28 generations, so 40 leave time for it to settle.
    // A block does not change, so a few generations more would make no difference.
    for (int generation = 0; generation < 40; ++generation) {
        nextGeneration(box.board, box.numRows, box.numCols, conwayRule);
    }
    // Eight blanks and two stars in the last two rows: the block fills rows 9 and 10 and columns 9
    // and 10, right against the frame.
    Rows block(10, std::string(10, ' '));
    block[8] = block[9] = "        **";
    EXPECT_EQ(interior(box.board, box.numRows, box.numCols), block);
}

// On an endless plane the acorn and the R-pentomino grow for thousands of
// generations; on this bounded board each falls into a cycle of period 2,
// from generation 129 and 69 on.
TEST(Examples, TheAcornAndTheRPentominoFallIntoACycleOfTwo) {
    // The first entry spells out std::pair, from which the type of the list is deduced; that is
    // what lets the second be written with bare braces.
    for (const auto& [name, start] : {std::pair{"acorn.rle", 129}, {"r_pentomino.rle", 69}}) {
        Loaded loaded = readExample(name);
        ASSERT_TRUE(loaded.ok) << name << ": " << loaded.problem;
        std::vector<Rows> generations;
        // Stores the board before each step, so generations[0] is the board as loaded and the
        // index is the generation's number. Going up to start + 2 inclusive stores 132 boards for
        // the acorn, 0 to 131, just enough for the comparisons below.
        for (int generation = 0; generation <= start + 2; ++generation) {
            generations.push_back(interior(loaded.board, loaded.numRows, loaded.numCols));
            nextGeneration(loaded.board, loaded.numRows, loaded.numCols, conwayRule);
        }
        // Lets the checks below name generations by number, leaving the conversion to an unsigned
        // index in one place.
        const auto at = [&](int generation) {
            return generations[static_cast<size_t>(generation)];
        };
        // The next generation depends on the present one alone, so a board that returns once
        // returns for ever: if 131 equals 129, the acorn's cycle has a length of 1 or 2.
        EXPECT_EQ(at(start + 2), at(start)) << name;
        // Rules out a length of 1, a board that has simply stopped changing.
        EXPECT_NE(at(start + 1), at(start)) << name;
        // Shows that start is the first generation of the cycle and not just one within it: had
        // the cycle begun a generation earlier, 130 would equal 128 for the acorn.
        EXPECT_NE(at(start + 1), at(start - 1)) << name;
    }
}

// Keeps two copies of one board in step: a change to the built-in board has to be made in
// builtin.txt as well, or this fails.
TEST(Examples, TheBuiltInBoardAsAFile) {
    const Loaded file = readExample("builtin.txt");
    ASSERT_TRUE(file.ok) << file.problem;
    Board board;
    int numRows = 0;
    int numCols = 0;
    // Fills the board and both counts, which start at 0. Should the two boards differ in size, the
    // lists of rows differ in length or width, so the single comparison below covers the sizes
    // too.
    predefinedBoard(board, numRows, numCols);
    EXPECT_EQ(interior(file.board, file.numRows, file.numCols), interior(board, numRows, numCols));
}

}  // namespace
