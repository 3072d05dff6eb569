// One large board, 1000 x 1000 and about half live, written in every format a board file may
// take, for the loading benchmarks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace loadtexts {

constexpr int side = 1000;

// Whether the cell at row r, column c (from 0) of the board is live: a fixed scramble of its
// place, so that every format writes the same board and every run the same files.
inline bool liveAt(int r, int c) {
    std::uint64_t z = static_cast<std::uint64_t>(r) * side + static_cast<std::uint64_t>(c);
    z += 0x9E3779B97F4A7C15U;
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9U;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBU;
    return ((z ^ (z >> 31U)) & 1U) != 0;
}

inline long liveCount() {
    long count = 0;
    for (int r = 0; r < side; ++r) {
        for (int c = 0; c < side; ++c) {
            count += liveAt(r, c) ? 1 : 0;
        }
    }
    return count;
}

// Every row of the board as live and dead characters, each row after lineEnd.
inline std::string rows(char live, char dead, const std::string& lineEnd) {
    std::string text;
    for (int r = 0; r < side; ++r) {
        for (int c = 0; c < side; ++c) {
            text += liveAt(r, c) ? live : dead;
        }
        text += lineEnd;
    }
    return text;
}

inline std::string ownFormat() { return "1000 1000\n" + rows('*', '-', "\n"); }

inline std::string plaintext() {
    return "!Name: soup\n!Half live at random.\n" + rows('O', '.', "\n");
}

inline std::string life105(const std::string& lineEnd) {
    return "#Life 1.05" + lineEnd + "#D soup" + lineEnd + "#N" + lineEnd + "#P -500 -500" +
           lineEnd + rows('*', '.', lineEnd);
}

inline std::string life106(const std::string& lineEnd) {
    std::string text = "#Life 1.06" + lineEnd;
    for (int r = 0; r < side; ++r) {
        for (int c = 0; c < side; ++c) {
            if (liveAt(r, c)) {
                text += std::to_string(c - side / 2) + ' ' + std::to_string(r - side / 2) + lineEnd;
            }
        }
    }
    return text;
}

// Appends a run of count cells, 'o' or 'b', to the RLE text, wrapping its lines at 70.
inline void addRun(std::string& text, std::size_t& lineStart, long count, char tag) {
    const std::string run = (count > 1 ? std::to_string(count) : "") + tag;
    if (text.size() - lineStart + run.size() > 70) {
        text += '\n';
        lineStart = text.size();
    }
    text += run;
}

inline std::string rle() {
    std::string text = "#N soup\nx = 1000, y = 1000, rule = B3/S23\n";
    std::size_t lineStart = text.size();
    for (int r = 0; r < side; ++r) {
        int c = 0;
        while (c < side) {
            const bool live = liveAt(r, c);
            int end = c;
            while (end < side && liveAt(r, end) == live) {
                ++end;
            }
            // Dead cells at the end of a row are not written.
            if (live || end < side) {
                addRun(text, lineStart, end - c, live ? 'o' : 'b');
            }
            c = end;
        }
        addRun(text, lineStart, 1, r + 1 < side ? '$' : '!');
    }
    return text + '\n';
}

// ASCII text as UTF-16, little-endian, after its byte-order mark.
inline std::string utf16(const std::string& ascii) {
    std::string bytes = "\xFF\xFE";
    for (const char ch : ascii) {
        bytes += ch;
        bytes += '\0';
    }
    return bytes;
}

// A format's text and the name of its file.
struct Format {
    const char* name;
    const char* file;
    std::string (*text)();
};

inline const Format formats[] = {
    {"own", "own.txt", ownFormat},
    {"rle", "soup.rle", rle},
    {"plaintext", "soup.cells", plaintext},
    {"life105", "soup105.lif", [] { return life105("\n"); }},
    {"life105_utf16", "soup105_utf16.lif", [] { return utf16(life105("\r\n")); }},
    {"life106", "soup106.lif", [] { return life106("\n"); }},
    {"life106_utf16", "soup106_utf16.lif", [] { return utf16(life106("\r\n")); }},
};

// A file of three live cells, which loads onto a board of the same size.
inline const char* const threeCells = "x = 3, y = 1\n3o!\n";

}  // namespace loadtexts
