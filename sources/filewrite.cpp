#include "sources/filewrite.h"

#include <cerrno>
#include <cstdlib>
#ifdef _WIN32
#include <io.h>

#include <cstdio>
#include <filesystem>

#include "board/winapi.h"
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#endif

#include "formats/messages.h"
#include "io/interrupt.h"

namespace {

// The new file's name begins so, in the folder of the file it replaces.
const char* const newFilePrefix = ".life-";

#ifdef _WIN32

namespace fs = std::filesystem;

bool mayWrite(const fs::path& name, std::string& problem) {
    std::error_code error;
    const fs::file_status status = fs::status(name, error);
    if (status.type() == fs::file_type::directory) {
        problem = "it is a directory";
        return false;
    }
    if (fs::exists(status) && status.type() != fs::file_type::regular) {
        problem = "it is not a regular file";
        return false;
    }
    const fs::path folder = name.has_parent_path() ? name.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, error)) {
        problem = "its folder " + systemReason(ENOENT);
        return false;
    }
    return true;
}

// The file a name stands for: a symbolic link's target.
fs::path target(const fs::path& name) {
    std::error_code error;
    const fs::path real = fs::is_symlink(name, error) ? fs::canonical(name, error) : name;
    return error ? name : real;
}

// Writes bytes to a new file at temporary, flushed to the disk.
bool writeNew(const fs::path& temporary, const std::string& bytes) {
    FILE* file = _wfopen(temporary.c_str(), L"wbx");
    if (file == nullptr) {
        return false;
    }
    const bool whole = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                       std::fflush(file) == 0 && _commit(_fileno(file)) == 0;
    return std::fclose(file) == 0 && whole;
}

FileWrite writeWhole(const std::string& path, const std::string& bytes, std::string& problem) {
    const fs::path name = target(fs::u8path(path));
    const fs::path folder = name.has_parent_path() ? name.parent_path() : fs::path(".");
    const fs::path temporary =
        folder / (newFilePrefix + std::to_string(GetCurrentProcessId()) + ".tmp");
    if (!writeNew(temporary, bytes)) {
        problem = systemReason(errno);
        _wremove(temporary.c_str());
        return FileWrite::failed;
    }
    if (stepCancelled()) {
        _wremove(temporary.c_str());
        return FileWrite::cancelled;
    }
    if (MoveFileExW(temporary.c_str(), name.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0) {
        problem = "it could not be replaced (Windows error " + std::to_string(GetLastError()) + ")";
        _wremove(temporary.c_str());
        return FileWrite::failed;
    }
    return FileWrite::written;
}

#else

// The folder of the file at path, "." where the path names none.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a name stands for: where the name is a symbolic link, or goes through one, the path
// of the file it leads to; otherwise the name itself.
std::string target(const std::string& path) {
    char real[PATH_MAX];
    return realpath(path.c_str(), real) != nullptr ? std::string(real) : path;
}

bool writeAll(int descriptor, const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t wrote = write(descriptor, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno != EINTR) {
            return false;
        }
        done += wrote > 0 ? static_cast<std::size_t>(wrote) : 0;
    }
    return true;
}

// Flushes the folder's entries to the disk, so that the rename outlives a crash too; where the
// system cannot, the file is whole all the same.
void syncFolder(const std::string& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        static_cast<void>(fsync(descriptor));
        close(descriptor);
    }
}

// The permissions the new file takes: those of the file it replaces, or else those a new file
// gets, read-write for all less the process's mask.
mode_t modeFor(const std::string& name) {
    struct stat info {};
    if (stat(name.c_str(), &info) == 0) {
        return info.st_mode & 07777U;
    }
    const mode_t mask = umask(0);
    umask(mask);
    return 0666U & ~mask;
}

// Writes bytes to a new file made from the template, flushed to the disk, with mode; returns 0,
// or the errno value of the call that failed (the template then cleared if no file was made).
int writeNew(std::string& temporary, const std::string& bytes, mode_t mode) {
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) {
        temporary.clear();
        return errno;
    }
    const bool whole =
        fchmod(descriptor, mode) == 0 && writeAll(descriptor, bytes) && fsync(descriptor) == 0;
    const int error = whole ? 0 : errno;
    const bool closed = close(descriptor) == 0;
    return error != 0 || closed ? error : errno;
}

FileWrite writeWhole(const std::string& path, const std::string& bytes, std::string& problem) {
    const std::string name = target(path);
    std::string temporary = folderOf(name) + "/" + newFilePrefix + "XXXXXX";
    int error = writeNew(temporary, bytes, modeFor(name));
    if (error == 0 && stepCancelled()) {
        unlink(temporary.c_str());
        return FileWrite::cancelled;
    }
    if (error == 0 && rename(temporary.c_str(), name.c_str()) == 0) {
        syncFolder(folderOf(name));
        return FileWrite::written;
    }
    error = error != 0 ? error : errno;
    problem = systemReason(error);
    if (!temporary.empty()) {
        unlink(temporary.c_str());
    }
    return FileWrite::failed;
}

bool mayWrite(const std::string& path, std::string& problem) {
    // Only by its name: opening a FIFO would release a process waiting on it.
    struct stat info {};
    if (stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        problem = S_ISDIR(info.st_mode) ? "it is a directory" : "it is not a regular file";
        return false;
    }
    const std::string folder = folderOf(target(path));
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        problem = "its folder " + shownText(folder) + ": " + systemReason(ENOENT);
        return false;
    }
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        problem = "its folder " + shownText(folder) + ": " + systemReason(errno);
        return false;
    }
    return true;
}

#endif

}  // namespace

bool mayWriteFile(const std::string& path, std::string& problem) {
    if (path.empty() || path.find('\0') != std::string::npos) {
        problem = "no file has that name";
        return false;
    }
#ifdef _WIN32
    if (!isUtf8(path)) {
        problem = "its name is not in UTF-8";
        return false;
    }
    return mayWrite(fs::u8path(path), problem);
#else
    return mayWrite(path, problem);
#endif
}

FileWrite writeFileWhole(const std::string& path, const std::string& bytes, std::string& problem) {
    return mayWriteFile(path, problem) ? writeWhole(path, bytes, problem) : FileWrite::failed;
}
