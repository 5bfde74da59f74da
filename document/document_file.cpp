// Reading, inserting, writing and backing up documents.
#include "document/document_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <limits>

#include "base/app_state.h"
#include "base/atomic_file.h"
#include "base/file_calls.h"
#include "base/file_read.h"
#include "base/memory.h"
#include "base/message_boxes.h"
#include "base/paths.h"
#include "base/size_rule.h"
#include "document/line_ends.h"
#include "document/page_on_disk.h"
#include "platform/progress.h"

namespace document {

std::int64_t ReportedSize(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? static_cast<std::int64_t>(status.st_size) : 0;
}

ReadResult ReadDocumentBytes(const std::string& path, std::string& bytes, std::int64_t limit, const ReadSteps& steps) {
    base::RepairInterruptedSaves(base::folderOf(path));   // a page whose save was cut gets its old bytes back
    // Besides the bytes read, the control holds the text and a style for each byte.
    constexpr std::int64_t COPIES_HELD = 3;
    const std::optional<std::int64_t> free = base::AvailableMemory();
    if (free && ReportedSize(path) > *free / COPIES_HELD) return ReadResult::OutOfMemory;
    switch (base::ReadRegularFile(path, bytes, static_cast<std::size_t>(limit), steps)) {
    case base::ReadOutcome::Read: return ReadResult::Read;
    case base::ReadOutcome::TooLarge: return ReadResult::TooLarge;
    case base::ReadOutcome::OutOfMemory: return ReadResult::OutOfMemory;
    default: return ReadResult::Unreadable;
    }
}

void ShowReadFailure(ReadResult result, const std::string& path) {
    if (result == ReadResult::TooLarge) base::ShowFileTooLarge(path, ReportedSize(path));
    if (result == ReadResult::OutOfMemory) base::ShowFileOutOfMemory(path, ReportedSize(path));
}

std::optional<std::string> ReadDocumentFile(const std::string& path, const ReadSteps& steps) {
    std::string bytes;
    const ReadResult result = ReadDocumentBytes(path, bytes, base::sizeRule().readBelow, steps);
    if (result == ReadResult::Read) return bytes;
    ShowReadFailure(result, path);
    return std::nullopt;
}

// The line feeds are found with the library's search; each stretch between the lone ones is
// copied whole, and only when there is one.
std::string ExpandLineEnds(std::string text) {
    const auto lone = [&text](std::size_t at) { return at == 0 || text[at - 1] != '\r'; };
    std::size_t count = 0;
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) count += lone(at);
    if (count == 0) return text;
    std::string out;
    out.reserve(text.size() + count);
    std::size_t from = 0;
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
        if (!lone(at)) continue;
        out.append(text, from, at - from).append(1, '\r');
        from = at;
    }
    return out.append(text, from);
}

namespace {

// The file's text for the edit control, line ends repaired; the file's bytes and line ends are
// noted as the ones the document came from and goes back with.
std::optional<std::string> readPageText(const std::string& path, const ReadSteps& steps = {}) {
    auto bytes = ReadDocumentFile(path, steps);
    if (!bytes) return std::nullopt;
    NoteDiskBytes(path, *bytes);
    base::app().lineEnds = LineEndsOf(*bytes);
    return ExpandLineEnds(std::move(*bytes));
}

std::string nameOf(const std::string& path) { return path.substr(base::NameStart(path)); }

}   // namespace

// The bar counts the bytes read, and the control's taking them as one step more.
bool LoadDocument(platform::EditControl& edit, const std::string& path) {
    const std::int64_t size = ReportedSize(path);
    platform::WorkProgress progress("Opening " + nameOf(path), size, size + 1, platform::ProgressStyle::Blocking);
    const auto text =
        readPageText(path, [&progress](std::size_t read) { (void)progress.advance(static_cast<std::int64_t>(read)); });
    if (!text) return false;
    edit.setText(*text);
    (void)progress.advance(size + 1);
    ++base::app().revision;
    return true;
}

// A load is not held to the edit control's limit, so neither is a reload: the limit steps aside
// for the one replacement.
bool ReloadDocument(platform::EditControl& edit, const std::string& path) {
    const auto text = readPageText(path);
    if (!text) return false;
    const int caret = std::min(edit.selection().start, static_cast<int>(text->size()));
    const int limit = edit.limit();
    edit.setLimit(std::numeric_limits<int>::max());
    const bool replaced = edit.replaceRange(0, edit.length(), *text, {caret, caret});
    edit.setLimit(limit);
    return replaced;
}

bool InsertDocument(platform::EditControl& edit, const std::string& path) {
    auto bytes = ReadDocumentFile(path);
    if (!bytes) return false;
    const std::string text = ExpandLineEnds(std::move(*bytes));
    if (static_cast<std::int64_t>(text.size()) + edit.length() > base::sizeRule().documentAtMost) {
        base::ShowFileTooLarge(path, static_cast<std::int64_t>(text.size()) + edit.length());
        return false;
    }
    const platform::Selection s = edit.selection();
    if (s.start != s.end) edit.setSelection(s.start, s.start);
    return edit.replaceSelection(text);
}

base::WriteResult WriteDocumentFile(const std::string& path, std::string_view bytes, const base::WriteSteps& steps) {
    return base::ReplaceFile(path, bytes, base::NewFile::Shared, steps);
}

// From the control's own bytes where the page keeps CR LF line ends; a copy only to change them.
base::WriteResult SaveDocument(platform::EditControl& edit, const std::string& path) {
    base::WriteResult written;
    platform::WorkProgress progress("Saving " + nameOf(path), edit.length(), edit.length(),
                                    platform::ProgressStyle::Blocking);
    const base::WriteSteps steps = [&progress](std::size_t done) {
        return progress.advance(static_cast<std::int64_t>(done));
    };
    edit.readText([&](std::string_view text) {
        const base::LineEnds ends = base::app().lineEnds;
        const std::string changed =
            ends == base::LineEnds::CrLf ? std::string() : WithLineEnds(std::string(text), ends);
        const std::string_view bytes = ends == base::LineEnds::CrLf ? text : std::string_view(changed);
        written = WriteDocumentFile(path, bytes, steps);
        if (written) NoteDiskBytes(path, bytes);
    });
    return written;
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
