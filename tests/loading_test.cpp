// Reading a file a block at a time gives exactly what reading it a byte at a
// time gives: the decoder's text, and every reader's board or refusal, for
// texts split at every place, in every encoding, damaged at random.

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "formats/boardfile.h"
#include "formats/decoder.h"
#include "sources/datafile.h"
#include "test_util.h"

namespace {

// --- Sources ---------------------------------------------------------------------------

// Bytes in memory, handed out as a file might: first bytes in the first read, then at most
// chunk at a time, and a failed read once failAt bytes are out (never, if beyond the end).
struct Chunked {
    std::string bytes;
    std::size_t first;
    std::size_t chunk;
    std::size_t failAt = std::string::npos;
    std::size_t at = 0;
};

long readChunked(void* source, char* buffer, std::size_t size) {
    auto& chunked = *static_cast<Chunked*>(source);
    if (chunked.at >= chunked.failAt) {
        return -1;
    }
    std::size_t got = chunked.at == 0 ? chunked.first : chunked.chunk;
    got = got < size ? got : size;
    got = got < chunked.bytes.size() - chunked.at ? got : chunked.bytes.size() - chunked.at;
    got = got < chunked.failAt - chunked.at ? got : chunked.failAt - chunked.at;
    std::memcpy(buffer, chunked.bytes.data() + chunked.at, got);
    chunked.at += got;
    return static_cast<long>(got);
}

// What the decoder gives, and whether a read failed.
struct Decoded {
    std::string text;
    bool failed;
};

Decoded decodeAll(TextBuffer& buffer) {
    std::istream in(&buffer);
    std::string text{std::istreambuf_iterator<char>(in), {}};
    return {text, buffer.failed()};
}

Decoded decodeByBlocks(Chunked source) {
    TextBuffer buffer(readChunked, &source, fileBlock);
    return decodeAll(buffer);
}

// The text decoded from a source that gives a byte at a time: no block
// holds more than one byte, so the decoder takes it a character at a time.
Decoded decodeByBytes(const std::string& bytes) { return decodeByBlocks({bytes, 1, 1}); }

// --- Random texts ------------------------------------------------------------------------

// A text of count pieces in UTF-8, with marks, line ends of every kind and characters of
// every length, and bytes that spell none.
std::string randomUtf8(std::mt19937& random, std::size_t count) {
    static const std::string pieces[] = {"a",
                                         "*",
                                         "0",
                                         " ",
                                         "\t",
                                         "\n",
                                         "\r",
                                         "\r\n",
                                         "\n\r",
                                         "\r\r",
                                         "\xC3\xA9",
                                         "\xE2\x82\xAC",
                                         "\xF0\x9F\x98\x80",
                                         "\xEF\xBB\xBF",
                                         "\xFF\xFE",
                                         "\xFE\xFF",
                                         "\xE2",
                                         "\x80",
                                         "\xFF",
                                         std::string(1, '\0')};
    std::string text;
    for (std::size_t n = 0; n < count; ++n) {
        text += pieces[random() % std::size(pieces)];
    }
    return text;
}

// A text of count UTF-16 units with CR, LF, pairs, lone halves of pairs and characters of
// every UTF-8 length, after the mark of the given byte order.
std::string randomUtf16(std::mt19937& random, std::size_t count, bool bigEndian) {
    // Among them units one of whose bytes alone would be ASCII, even a line end, and the
    // units on either side of the halves of pairs.
    static const char16_t units[] = {u'a',   u'*',   u' ',   u'\n',  u'\r',  0x00E9, 0x0141, 0x2A00,
                                     0x2A2A, 0x0D0A, 0x0A0D, 0x07FF, 0x0800, 0x20AC, 0xFFFF, 0xD7FF,
                                     0xD800, 0xDBFF, 0xDC00, 0xDFFF, 0xE000, 0xFEFF, 0};
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (std::size_t n = 0; n < count; ++n) {
        const char16_t unit = units[random() % std::size(units)];
        const auto high = static_cast<char>(unit >> 8U);
        const auto low = static_cast<char>(unit & 0xFFU);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

// Random texts of every kind: UTF-8 with and without its mark, UTF-16 both ways round, and
// some with an odd last byte.
std::vector<std::string> randomTexts(std::mt19937& random, std::size_t count, int each) {
    std::vector<std::string> texts;
    for (int n = 0; n < each; ++n) {
        texts.push_back(randomUtf8(random, count));
        texts.push_back("\xEF\xBB\xBF" + randomUtf8(random, count));
        texts.push_back(randomUtf16(random, count, false));
        texts.push_back(randomUtf16(random, count, true) + "*");
    }
    return texts;
}

// Whether the decoder gave the same both ways; the first difference ends a test, so that
// one fault shows once, not at every split of every text.
testing::AssertionResult sameText(const Decoded& actual, const Decoded& expected) {
    if (actual.failed != expected.failed) {
        return testing::AssertionFailure() << (actual.failed ? "failed" : "did not fail");
    }
    if (actual.text != expected.text) {
        std::size_t at = 0;
        while (at < actual.text.size() && at < expected.text.size() &&
               actual.text[at] == expected.text[at]) {
            ++at;
        }
        return testing::AssertionFailure()
               << "from byte " << at << " of the text gave " << readable(actual.text.substr(at))
               << ", not " << readable(expected.text.substr(at));
    }
    return testing::AssertionSuccess();
}

// --- The decoder ---------------------------------------------------------------------------

TEST(BlockDecoding, ShortTextsSplitAtEveryPlace) {
    std::mt19937 random(29);
    for (const std::string& bytes : randomTexts(random, 24, 40)) {
        const Decoded expected = decodeByBytes(bytes);
        for (std::size_t first = 1; first <= bytes.size(); ++first) {
            for (const std::size_t chunk : {1U, 2U, 3U, 5U, 4096U}) {
                ASSERT_TRUE(sameText(decodeByBlocks({bytes, first, chunk}), expected))
                    << "first " + std::to_string(first) + ", then " + std::to_string(chunk) << " "
                    << readable(bytes);
            }
        }
    }
}

// Longer than the decoder's kilobyte of text: every character still lands whole, at every
// place around that edge.
TEST(BlockDecoding, LongTextsInBlocksOfEverySize) {
    std::mt19937 random(1029);
    for (const std::string& bytes : randomTexts(random, 1500, 3)) {
        const Decoded expected = decodeByBytes(bytes);
        for (std::size_t first = 1; first <= 64; ++first) {
            ASSERT_TRUE(sameText(decodeByBlocks({bytes, first, 4096}), expected))
                << "first " + std::to_string(first) << " " << readable(bytes);
        }
        for (const std::size_t chunk : {7U, 509U, 1021U, 1024U, 4095U}) {
            ASSERT_TRUE(sameText(decodeByBlocks({bytes, chunk, chunk}), expected))
                << "blocks of " + std::to_string(chunk) << " " << readable(bytes);
        }
    }
}

// A read that fails ends the text where it failed, however the bytes before it came.
TEST(BlockDecoding, AFailedReadEndsTheTextThere) {
    std::mt19937 random(7);
    for (const std::string& bytes : randomTexts(random, 30, 10)) {
        for (std::size_t failAt = 0; failAt <= bytes.size(); ++failAt) {
            Decoded expected = decodeByBytes(bytes.substr(0, failAt));
            expected.failed = failAt < bytes.size();
            for (const std::size_t chunk : {1U, 3U, 4096U}) {
                const std::size_t failure = failAt < bytes.size() ? failAt : std::string::npos;
                ASSERT_TRUE(sameText(decodeByBlocks({bytes, chunk, chunk, failure}), expected))
                    << "failing at " + std::to_string(failAt) << " " << readable(bytes);
            }
        }
    }
}

// --- The readers ------------------------------------------------------------------------------

// A small board of every format, for the damage below to work on.
const char* const files[] = {
    "3 4\n-*-*\n*--.\n**-*\n",
    "x = 4, y = 3, rule = B3/S23\nbo$2o2bo$obo!\n",
    "#C c\n#CXRLE Pos=-1,-2\nx = 3, y = 2\n3o$bo!\n",
    "!Name: n\n.O..\nO..O\nOOO.\n",
    "#Life 1.05\n#D d\n#N\n#P -2 -1\n.*.\n..*\n***\n#P 3 3\n*\n",
    "#Life 1.06\n#D d\n0 -1\n1 0\n-1 1\n0 1\n1 1\n",
};

// What the damage puts in: items of every format, white space of every kind, and bytes
// beyond ASCII.
const char* const damages[] = {
    "\r",   "\n",  "\r\n", " ",  "\t",       "\v",       "\f",
    "#",    "!",   "*",    "O",  ".",        "o",        "b",
    "$",    "-",   "7",    "-3", "\xC3\xA9", "\xE2\x82", "\xF0\x9F\x98\x80",
    "\xFF", "\x01"};

// The file with a few random places damaged: a byte replaced, taken out or put in.
std::string damaged(std::mt19937& random, std::string text) {
    const int count = static_cast<int>(random() % 4);
    for (int n = 0; n < count && !text.empty(); ++n) {
        const std::size_t at = random() % text.size();
        const std::string piece = damages[random() % std::size(damages)];
        switch (random() % 3) {
            case 0:
                text.replace(at, 1, piece);
                break;
            case 1:
                text.erase(at, 1);
                break;
            default:
                text.insert(at, piece);
        }
    }
    return text;
}

// The file as a Windows editor may keep it: CR LF line ends, and in UTF-16 after a mark,
// where each byte stands for the character of its value.
std::string reencoded(std::mt19937& random, const std::string& text) {
    std::string lines;
    const bool crlf = random() % 2 == 0;
    for (const char ch : text) {
        lines += crlf && ch == '\n' ? "\r\n" : std::string(1, ch);
    }
    const unsigned form = random() % 3;
    if (form == 0) {
        return lines;
    }
    std::string bytes = form == 1 ? "\xFF\xFE" : "\xFE\xFF";
    for (const char ch : lines) {
        bytes += form == 1 ? std::string{ch, '\0'} : std::string{'\0', ch};
    }
    return bytes;
}

std::unique_ptr<Loaded> loadByBlocks(Chunked source) {
    auto loaded = std::make_unique<Loaded>();
    fillGrid(loaded->board, '#');
    loaded->numRows = -7;
    loaded->numCols = -9;
    TextBuffer text(readChunked, &source, fileBlock);
    loaded->ok = readBoard(text, loaded->board, loaded->numRows, loaded->numCols, loaded->rule,
                           loaded->problem);
    return loaded;
}

TEST(BlockReading, EveryReaderGivesWhatItGivesByBytes) {
    std::mt19937 random(2029);
    for (int round = 0; round < 400; ++round) {
        // A comment or blanks before the board put its items across every edge of the blocks.
        const std::string file = files[round % std::size(files)];
        const std::string pad(random() % 2100, file[0] == '#' || file[0] == '!' ? 'c' : ' ');
        const std::string text = file[0] == '#'   ? "#C" + pad + "\n" + file
                                 : file[0] == '!' ? "!" + pad + "\n" + file
                                                  : pad + file;
        const std::string bytes = reencoded(random, damaged(random, text));
        const auto expected = loadByBlocks({bytes, 1, 1});
        for (const std::size_t chunk : {1U, 2U, 5U, 4096U}) {
            const std::size_t first = 1 + random() % bytes.size();
            const auto loaded = loadByBlocks({bytes, first, chunk});
            const bool same = loaded->ok == expected->ok && loaded->numRows == expected->numRows &&
                              loaded->numCols == expected->numCols &&
                              sameGrid(loaded->board, expected->board);
            ASSERT_EQ(loaded->problem, expected->problem) << readable(bytes);
            ASSERT_TRUE(same) << "another board from " << readable(bytes);
        }
    }
}

// The own format skips between its cells exactly the bytes that formatted extraction of a
// char skips, and no other.
TEST(OwnFormatCells, WhiteSpaceBetweenCellsIsWhatExtractionSkips) {
    const Loaded plain = read("1 2 **");
    ASSERT_TRUE(plain.ok) << plain.problem;
    for (int byte = 0; byte < 256; ++byte) {
        const std::string between(1, static_cast<char>(byte));
        std::istringstream extraction(between + "*");
        char first = 0;
        extraction >> first;
        const Loaded loaded = read("1 2 *" + between + "*");
        const bool skipped = loaded.ok && loaded.numCols == 2 && loaded.board[1][2] == '*';
        EXPECT_EQ(skipped, first == '*') << "byte " << byte;
    }
}

}  // namespace
