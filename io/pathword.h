// The path typed at the file prompt, read from one line as a shell reads one word.
//
// The word's rules:
//  - It begins after any white space and ends at the first blank, tab,
//    vertical tab, form feed, carriage return or line end outside quotes, or
//    at the end of input. Blanks and tabs after it are read too; the rest of
//    the line stays for the next prompts.
//  - Its parts are joined: plain characters, a backslash and the character
//    it makes part of the name, '...' and "...". Inside '...' nothing is
//    special; inside "..." a backslash makes only " \ ` and $ part of the
//    name and is itself a character of the name before anything else.
//  - A backslash before a carriage return, a line end or the end of input is
//    a character of the name, inside "..." too; the word never goes on to
//    another line. Outside quotes the carriage return after it still ends
//    the word.
//  - Two rules keep older habits working. A quote that begins the word and
//    is never closed on its line runs to the line end, as typed, a carriage
//    return just before the line end left out. A quote inside the word that
//    no later quote of its kind on its line closes is a character of the
//    name (Bill's.rle), and what follows it is read on as the word.
//  - ~ alone or ~/ at its start, unquoted and unescaped, is the home folder
//    (HOME, on Windows USERPROFILE); with none set, or an empty one, the
//    path is taken as typed.
//  - On Windows a backslash separates folders (~\ is the home folder too)
//    and escapes nothing, inside quotes or out.
//  - A path longer than the longest path is read on to its word's end by
//    the same rules, at the pace of a plain scan, and kept only up to one
//    byte beyond: the closing quote of a quote inside the word is looked for
//    no further than the longest path.
#pragma once

#include <climits>
#include <cstddef>
#include <string>

// The longest path, in bytes, that the system can open: a longer one is
// refused at once, and readPath keeps no more of it than one byte beyond.
#ifdef _WIN32
constexpr std::size_t longestPath = 32767;
#else
constexpr std::size_t longestPath = PATH_MAX - 1;
#endif

// A path as it was typed, and as it is understood.
struct TypedPath {
    std::string path;  // its quotes and backslashes taken off, a leading ~ made the home folder
    bool moreOnLine;   // cut at an unquoted blank, with more text after it on its line, though
                       // no blank in it was quoted or escaped: the likeliest path cut short
};

// Reads one path word. At the end of input, with nothing read, it ends the program as every
// prompt does; once a Ctrl-C has cancelled the step it reads nothing and gives an empty path.
TypedPath readPath();
