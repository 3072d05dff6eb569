// The program under test, for the tests that start it themselves: its path
// is the test executable's first argument; and what they wait for it to do.
#pragma once

#include <dirent.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

inline const char* lifePath = nullptr;

// Waits until the program's process has the file at path open; false if that
// cannot be seen here (no /proc) or does not come within twenty seconds.
inline bool waitUntilOpen(pid_t pid, const std::string& path) {
    const std::string folder = "/proc/" + std::to_string(pid) + "/fd";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        DIR* const descriptors = opendir(folder.c_str());
        if (descriptors == nullptr) {
            return false;
        }
        bool open = false;
        for (const dirent* entry = readdir(descriptors); entry != nullptr && !open;
             entry = readdir(descriptors)) {
            char target[4096] = {};
            const std::string link = folder + "/" + entry->d_name;
            open = readlink(link.c_str(), target, sizeof target - 1) > 0 && path == target;
        }
        closedir(descriptors);
        if (open) {
            return true;
        }
    }
    return false;
}

// Writes a board file at path that takes a while to read: a board after
// some sixty megabytes of blanks. False if it could not be written.
inline bool writeSlowBoardFile(const std::string& path) {
    FILE* const file = std::fopen(path.c_str(), "w");
    if (file == nullptr) {
        return false;
    }
    const std::string blanks(1 << 20, ' ');
    bool written = true;
    for (int megabyte = 0; megabyte < 60 && written; ++megabyte) {
        written = std::fwrite(blanks.data(), 1, blanks.size(), file) == blanks.size();
    }
    written = written && std::fputs("3 3\n***\n***\n***\n", file) >= 0;
    return std::fclose(file) == 0 && written;
}
