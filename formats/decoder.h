// A file's bytes decoded into plain lines, as every file reader sees them.
//
// A byte-order mark is taken off, UTF-16 becomes UTF-8, and every line end
// (CR LF from Windows, CR alone from the classic Mac OS, LF) becomes '\n'.
// Without a mark the text is taken as UTF-8, of which ASCII is a part, and
// its bytes pass unchanged.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <streambuf>

// Reads up to size bytes from a source into buffer: returns how many, 0 at
// the end of the source, or a negative number if the read failed.
using ReadBytes = long (*)(void* source, char* buffer, std::size_t size);

// The decoded text of a file, read from a source through read, blockSize
// bytes at a time. A read that fails ends the text there and sets failed,
// with the errno value it left, or 0 where it left none.
class TextBuffer : public std::streambuf {
 public:
    TextBuffer(ReadBytes read, void* source, std::size_t blockSize);
    [[nodiscard]] bool failed() const { return failed_; }
    [[nodiscard]] int failure() const { return failure_; }

 protected:
    int_type underflow() override;

 private:
    enum class Encoding { unknown, utf8, utf16le, utf16be };
    int rawByte();
    void unreadByte(int byte);
    long nextUnit();
    long nextCharacter();
    std::size_t put(long code, char* out) const;
    // The passes over the bytes left in the block: each puts at most space bytes into out,
    // stops before what needs the next block, and returns how many it put.
    std::size_t passUtf8(char* out, std::size_t space);
    std::size_t decodeUtf16(char* out, std::size_t space);
    std::size_t decodeBlock(char* out, std::size_t space);
    // The UTF-16 unit of the two bytes at block_[at].
    [[nodiscard]] long unitAt(std::size_t at) const;

    ReadBytes read_;
    void* source_;
    std::size_t blockSize_;
    bool failed_ = false;
    int failure_ = 0;
    Encoding encoding_ = Encoding::unknown;
    char block_[4096] = {};
    std::size_t blockAt_ = 0;
    std::size_t blockEnd_ = 0;
    // Telling UTF-8 from a byte-order mark takes up to three bytes, all of
    // which go back when they are no mark.
    int unread_[3] = {};
    int unreadCount_ = 0;
    long pendingUnit_ = -1;
    char out_[1024] = {};
};
