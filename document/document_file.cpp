// Reading, inserting, writing and backing up documents.
#include "document/document_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>

#include "base/app_state.h"
#include "base/message_boxes.h"
#include "base/paths.h"
#include "document/line_ends.h"

namespace document {
namespace {

// Closes a descriptor when it goes out of scope.
struct Descriptor {
    int fd;
    explicit Descriptor(int f) : fd(f) {}
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
};

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}   // namespace

ReadResult ReadDocumentBytes(const std::string& path, std::string& bytes) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.fd < 0) return ReadResult::Unreadable;
    struct stat info {};
    if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) return ReadResult::Unreadable;
    if (info.st_size >= READ_LIMIT) return ReadResult::TooLarge;
    bytes.assign(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(file.fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return ReadResult::Unreadable;
        got += static_cast<std::size_t>(n);
    }
    return ReadResult::Read;
}

std::optional<std::string> ReadDocumentFile(const std::string& path) {
    std::string bytes;
    switch (ReadDocumentBytes(path, bytes)) {
    case ReadResult::Read: return bytes;
    case ReadResult::TooLarge: base::ShowSizeLimitMessage(); return std::nullopt;
    case ReadResult::Unreadable: return std::nullopt;
    }
    return std::nullopt;
}

std::string ExpandLineEnds(std::string text) {
    std::size_t lone = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) ++lone;
    if (lone == 0) return text;
    std::string out;
    out.reserve(text.size() + lone);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

int LoadDocument(platform::EditControl& edit, const std::string& path) {
    auto bytes = ReadDocumentFile(path);
    if (!bytes) return 0;
    base::app().lineEnds = LineEndsOf(*bytes);
    edit.setText(ExpandLineEnds(std::move(*bytes)));
    return 1;
}

int InsertDocument(platform::EditControl& edit, const std::string& path) {
    auto bytes = ReadDocumentFile(path);
    if (!bytes) return 0;
    const std::string text = ExpandLineEnds(std::move(*bytes));
    if (static_cast<long>(text.size()) + edit.length() > INSERT_LIMIT) {
        base::ShowSizeLimitMessage();
        return 0;
    }
    const platform::Selection s = edit.selection();
    if (s.start != s.end) edit.setSelection(s.start, s.start);
    return edit.replaceSelection(text) ? 1 : 0;
}

int WriteDocumentFile(const std::string& path, std::string_view bytes) {
    const std::string folder = base::DirectoryOf(path);
    std::string temporary = (folder.empty() ? std::string(".") : folder) + "/.marquill-save-XXXXXX";
    Descriptor file(::mkstemp(temporary.data()));
    if (file.fd < 0) return 0;
    struct stat existing {};
    const mode_t mode = ::stat(path.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : 0644;
    const bool written = ::fchmod(file.fd, mode) == 0 && writeAll(file.fd, bytes) && ::fsync(file.fd) == 0;
    if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return 0;
    }
    return 1;
}

int SaveDocument(platform::EditControl& edit, const std::string& path) {
    return WriteDocumentFile(path, WithLineEnds(edit.text(), base::app().lineEnds));
}

std::string BackupNameOf(const std::string& path) {
    const std::size_t name = base::NameStart(path);
    const std::size_t dot = path.rfind('.');
    const std::size_t cut = (dot != std::string::npos && dot > name) ? dot : path.size();
    return path.substr(0, cut) + ".bak";
}

int MakeBackup(const std::string& path) {
    if (path.empty()) return 0;
    const std::string backup = BackupNameOf(path);
    struct stat info {};
    if (::stat(backup.c_str(), &info) != 0) std::rename(path.c_str(), backup.c_str());
    return 1;
}

int CutToDirectory(std::string& path) {
    if (path.empty()) return 0;
    path = base::DirectoryOf(path);
    return 1;
}

}   // namespace document
