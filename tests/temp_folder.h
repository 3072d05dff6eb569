// A folder of a test's own for its files, removed with all it holds when the
// test ends, however it ends: a failed ASSERT returns early, and cleaning up
// must not depend on reaching the test's last lines.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

class TempFolder {
 public:
    TempFolder() {
        char name[] = "/tmp/life_test_XXXXXX";
        if (mkdtemp(name) != nullptr) {
            path_ = name;
        }
    }
    ~TempFolder() {
        if (!path_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(path_, ignored);
        }
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder's path, or "" if it could not be made.
    [[nodiscard]] const std::string& path() const { return path_; }

 private:
    std::string path_;
};
