// Reading, inserting, writing and backing up documents.
#include "document/document_file.h"

#include <sys/stat.h>

#include "base/app_state.h"
#include "base/atomic_file.h"
#include "base/file_read.h"
#include "base/message_boxes.h"
#include "base/paths.h"
#include "document/line_ends.h"

namespace document {

ReadResult ReadDocumentBytes(const std::string& path, std::string& bytes) {
    // Read to the end, as far as the limit, whatever size the system reports.
    if (base::ReadRegularFile(path, bytes, READ_LIMIT) != base::ReadOutcome::Read) return ReadResult::Unreadable;
    return static_cast<long>(bytes.size()) >= READ_LIMIT ? ReadResult::TooLarge : ReadResult::Read;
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

bool LoadDocument(platform::EditControl& edit, const std::string& path) {
    auto bytes = ReadDocumentFile(path);
    if (!bytes) return false;
    base::app().lineEnds = LineEndsOf(*bytes);
    edit.setText(ExpandLineEnds(std::move(*bytes)));
    ++base::app().revision;
    return true;
}

bool InsertDocument(platform::EditControl& edit, const std::string& path) {
    auto bytes = ReadDocumentFile(path);
    if (!bytes) return false;
    const std::string text = ExpandLineEnds(std::move(*bytes));
    if (static_cast<long>(text.size()) + edit.length() > INSERT_LIMIT) {
        base::ShowSizeLimitMessage();
        return false;
    }
    const platform::Selection s = edit.selection();
    if (s.start != s.end) edit.setSelection(s.start, s.start);
    return edit.replaceSelection(text);
}

bool WriteDocumentFile(const std::string& path, std::string_view bytes) { return base::ReplaceFile(path, bytes); }

bool SaveDocument(platform::EditControl& edit, const std::string& path) {
    return WriteDocumentFile(path, WithLineEnds(edit.text(), base::app().lineEnds));
}

std::string BackupNameOf(const std::string& path) {
    const std::size_t name = base::NameStart(path);
    const std::size_t dot = path.rfind('.');
    const std::size_t cut = (dot != std::string::npos && dot > name) ? dot : path.size();
    return path.substr(0, cut) + ".bak";
}

// The original stays where it is, so that a failed save still leaves the page; the backup is a
// copy with the page's mode, owner and group, made only when no file of its name exists.
void MakeBackup(const std::string& path) {
    if (path.empty()) return;
    const std::optional<std::string> page = base::FollowLinks(path);
    const std::string backup = BackupNameOf(path);
    struct stat info {};
    std::string bytes;
    if (page && ::lstat(backup.c_str(), &info) != 0 && base::ReadRegularFile(*page, bytes) == base::ReadOutcome::Read)
        (void)base::CreateFileLike(backup, bytes, *page);
}

void CutToDirectory(std::string& path) {
    if (!path.empty()) path = base::DirectoryOf(path);
}

}   // namespace document
