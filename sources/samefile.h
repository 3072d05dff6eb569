// Telling whether the file a descriptor opened is the file its name was
// checked as.
//
// A file is checked by its name before it is opened, and another file may
// take the name in the instant between. The system's record of each (its
// stat result) tells them apart: a device and an inode number together name
// one file, and neither alone does, since two file systems number their
// files each from the start.
#pragma once

#include <sys/stat.h>

#include <string>

// True if opened is the record of the file that named was the record of; otherwise sets problem
// to why the file is refused, worded to follow "The file NAME ", and returns false.
bool sameFile(const struct stat& named, const struct stat& opened, std::string& problem);
