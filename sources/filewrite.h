// Writing a file whole or not at all: the bytes go to a new file in the
// same folder, which is flushed to the disk and only then renamed over the
// file's name.
//
// A write that fails, or that a Ctrl-C cancels, leaves the file as it was
// and removes the new one. An existing file keeps its permissions, and a
// name that is a symbolic link has its target replaced, not the link. Only
// a regular file is ever replaced: a directory, a FIFO or a device is
// refused, up front by mayWriteFile, before any work that would be lost.
#pragma once

#include <string>

// True if a file may be written at path: it is a regular file or names none yet, in a folder that
// exists and may be written; otherwise sets problem to why, worded to follow "cannot write NAME: ".
bool mayWriteFile(const std::string& path, std::string& problem);

// How writing a file ended.
enum class FileWrite { written, failed, cancelled };

// Writes bytes as the file at path, replacing it whole once they are all on the disk; sets
// problem as mayWriteFile does when it fails. cancelled where a Ctrl-C cancelled the step before
// the file was replaced.
FileWrite writeFileWhole(const std::string& path, const std::string& bytes, std::string& problem);
