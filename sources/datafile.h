// The data-file source: a board loaded from a file whose path the user
// types, or gives on the command line.
//
// Only a regular file is opened: the type is checked by name first, so that
// no FIFO, device or socket is ever opened, and the file is opened without
// waiting and checked again on the open descriptor. Its bytes are read as
// boardfile.h says.
#pragma once

#include <cstddef>
#include <string>

#include "board/grid.h"

// A board file is read in blocks of this many bytes.
constexpr std::size_t fileBlock = 4096;

#ifndef _WIN32
// Reads from the descriptor that source points to, as a board file is read: again when a
// signal cut the read short, and at once, failing, when there is nothing to read yet.
long readDescriptor(void* source, char* buffer, std::size_t size);
#endif

// How opening and reading a board file ended.
enum class FileRead { loaded, notOpened, refused };

// Reads the board in the file at path as readBoard does. When the file could not be opened,
// sets problem to the system's reason; when it was refused, to why, worded to follow "The file
// NAME ".
FileRead openBoard(const std::string& path, BoardRow* board, int& numRows, int& numCols,
                   std::string& problem);

// Loads the board in the file at path; on failure prints why in one line, with hint after a
// file that could not be opened, and returns false.
bool loadBoardFrom(const std::string& path, BoardRow* board, int& numRows, int& numCols,
                   const char* hint);

// Asks for a path and loads the board its file holds; on failure says why and returns false.
bool loadBoard(BoardRow* board, int& numRows, int& numCols);
