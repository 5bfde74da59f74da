// Files read and written as DOS text mode does, on every platform, in large blocks.
#include "text_mode.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

constexpr std::size_t blockSize = 1 << 20;
constexpr char ctrlZ = '\x1a';

// Moves the bytes between the CRs together; returns the new end.
char* dropCarriageReturns(char* begin, char* end) {
    char* out = static_cast<char*>(std::memchr(begin, '\r', end - begin));
    if (out == nullptr) return end;
    for (char* in = out + 1; in < end;) {
        char* cr = static_cast<char*>(std::memchr(in, '\r', end - in));
        char* stop = cr != nullptr ? cr : end;
        std::memmove(out, in, stop - in);
        out += stop - in;
        if (cr == nullptr) break;
        in = cr + 1;
    }
    return out;
}

}   // namespace

TextModeReader::TextModeReader(std::FILE* file) : file_(file), buffer_(blockSize) {}

std::string_view TextModeReader::next() {
    while (!ended_) {
        const std::size_t count = std::fread(buffer_.data(), 1, buffer_.size(), file_);
        if (count == 0) {
            ended_ = true;
            failed_ = std::ferror(file_) != 0;
            break;
        }
        char* begin = buffer_.data();
        char* end = begin + count;
        if (char* stop = static_cast<char*>(std::memchr(begin, ctrlZ, count))) {
            end = stop;
            ended_ = true;
        }
        end = dropCarriageReturns(begin, end);
        if (end != begin) return {begin, static_cast<std::size_t>(end - begin)};
    }
    return {};
}

TextModeWriter::TextModeWriter() { buffer_.reserve(blockSize + blockSize / 8); }

bool TextModeWriter::create(const std::string& path) {
    // A piece is replaced by a new file, never written through: a symbolic link or any other
    // non-regular file in its place is refused, and a hard link keeps its other name's bytes.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    if (std::filesystem::is_symlink(status)) return false;
    if (std::filesystem::is_regular_file(status) && !std::filesystem::remove(path, error)) return false;
    file_.reset(std::fopen(path.c_str(), "wbx"));
    if (file_ == nullptr) return false;
    // Our own buffer holds whole pieces, so each piece goes out in as few writes as possible.
    std::setvbuf(file_.get(), nullptr, _IONBF, 0);
    buffer_.clear();
    return true;
}

bool TextModeWriter::write(std::string_view text) {
    while (!text.empty()) {
        const auto* lf = static_cast<const char*>(std::memchr(text.data(), '\n', text.size()));
        const std::size_t line = lf != nullptr ? lf - text.data() : text.size();
        buffer_.append(text.data(), line);
        if (lf != nullptr) {
            buffer_ += "\r\n";
            text.remove_prefix(line + 1);
        } else {
            text = {};
        }
        if (buffer_.size() >= blockSize && !flush()) return false;
    }
    return true;
}

bool TextModeWriter::flush() {
    const bool written = std::fwrite(buffer_.data(), 1, buffer_.size(), file_.get()) == buffer_.size();
    buffer_.clear();
    return written;
}

bool TextModeWriter::close() {
    if (file_ == nullptr) return true;
    const bool flushed = flush();
    const bool closed = std::fclose(file_.release()) == 0;
    return flushed && closed;
}
