// The data-file source: a board loaded from a file whose path the user
// types, or gives on the command line.
//
// Only a regular file is opened: the type is checked by name first, so that
// no FIFO, device or socket is ever opened, and the file is opened without
// waiting and checked again on the open descriptor: another file may take
// the name in the instant between, and is refused unread. A file whose size
// is larger than any board file is refused unread; otherwise its bytes are
// read as filebytes.h says, and understood as boardfile.h says.
#pragma once

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <string>

#include "board/grid.h"
#include "board/lifelike.h"
#include "sources/filebytes.h"

#ifndef _WIN32
// True if opened is the system's record (its stat result) of the file that named was the record
// of: a device and an inode number together name one file, and neither alone does, since two
// file systems number their files each from the start. Otherwise sets problem to why the file is
// refused, worded to follow "The file NAME ", and returns false.
bool sameFile(const struct stat& named, const struct stat& opened, std::string& problem);
#endif

// Reads the board in the file at path as readBoardFile does, no more than largestFile bytes. When
// the file could not be opened, sets problem to the system's reason; when it was refused, to
// why, worded to follow "The file NAME ".
FileRead openBoard(const std::string& path, BoardRow* board, int& numRows, int& numCols, Rule& rule,
                   std::string& problem);

// Loads the board in the file at path; on failure prints why in one line, with hint after a
// file that could not be opened, and returns false (silently where a Ctrl-C cancelled the step).
bool loadBoardFrom(const std::string& path, BoardRow* board, int& numRows, int& numCols, Rule& rule,
                   const char* hint);

// Asks for a path and loads the board its file holds; on failure says why and returns false.
bool loadBoard(BoardRow* board, int& numRows, int& numCols, Rule& rule);
