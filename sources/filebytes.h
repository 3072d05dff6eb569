// Reading a board file's bytes: in blocks, up to the largest a board file
// may be, broken off by a Ctrl-C; then handing them to the board's reader.
//
// No more of a file than one byte past the limit is ever read, whatever
// size the file gave before it was opened, so one that grows while it is
// read is refused as too large all the same, unless its board ends within
// the limit. Between blocks the read looks for a Ctrl-C that cancelled the
// step under way (see interrupt.h), so a long read can be broken off. Only
// once the bytes are read are they decoded and understood, as boardfile.h
// says.
#pragma once

#include <cstddef>
#include <string>

#include "board/grid.h"
#include "board/lifelike.h"
#include "formats/decoder.h"

// A board file is read in blocks of this many bytes.
constexpr std::size_t fileBlock = 4096;

// The most bytes of a board file that are read. The largest board written
// out cell by cell takes about 1 MB (2 MB in UTF-16), and a Life 1.06 file
// of a million live cells, in UTF-16 with CR LF line ends, about 20 MB;
// only padding (long comments, leading zeros, far coordinates) makes a file
// that holds a board larger than this, and such a file is refused.
constexpr long long largestFile = 64LL << 20U;

// Why a file larger than largestFile is refused, worded to follow "The file NAME ".
std::string tooLargeProblem();

// How opening and reading a board file ended: cancelled is a Ctrl-C that cancelled the step
// while the file was read.
enum class FileRead { loaded, notOpened, refused, cancelled };

#ifndef _WIN32
// Reads from the descriptor that source points to, as a board file is read: again when a
// signal cut the read short, and at once, failing, when there is nothing to read yet.
long readDescriptor(void* source, char* buffer, std::size_t size);
#endif

// Reads up to size bytes from the std::istream that source points to, failing if the stream
// could not be read.
long readStreamBlock(void* source, char* buffer, std::size_t size);

// Reads the bytes of file through read, then the board they hold as readBoard does; gives
// refused with tooLargeProblem() where the board's reader needed more than largestFile bytes,
// and cancelled once a Ctrl-C has cancelled the step while the bytes were read.
FileRead readBoardFile(ReadBytes read, void* file, BoardRow* board, int& numRows, int& numCols,
                       Rule& rule, std::string& problem);
