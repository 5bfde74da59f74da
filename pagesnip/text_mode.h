// Files read and written as DOS text mode does, on every platform, in large blocks.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Reading drops every CR byte and ends at the first Ctrl-Z byte; all other bytes pass unchanged.
class TextModeReader {
public:
    explicit TextModeReader(std::FILE* file);

    // The next characters of the text, empty at its end. Valid until the next call.
    std::string_view next();

    // True when the text ended because the file could not be read.
    bool failed() const { return failed_; }

private:
    std::FILE* file_;
    std::vector<char> buffer_;
    bool ended_ = false;
    bool failed_ = false;
};

// Writing turns every LF into CR LF; all other bytes pass unchanged. A file of the same name
// is replaced.
class TextModeWriter {
public:
    TextModeWriter();

    bool create(const std::string& path);
    bool write(std::string_view text);
    // Writes what is still buffered and closes the file; false when any write failed.
    bool close();
    bool isOpen() const { return file_ != nullptr; }

private:
    bool flush();

    FileHandle file_;
    std::string buffer_;
};
