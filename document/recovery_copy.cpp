// The recovery copy's record and the reading of the recovery folder.
#include "document/recovery_copy.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <limits>

#include "base/descriptor.h"
#include "base/file_calls.h"
#include "base/file_read.h"
#include "base/record_file.h"

namespace document {
namespace {

// Turns a recovery copy into a record and back, and searches the recovery folder for copies whose
// editors are gone. AbandonedCopies gathers names by their suffix and hands each file to readCopy,
// which vets it, reads the writer from its head and only then loads and parses the whole. The
// outcome decides whether the file is offered, renamed or left in place. EncodeRecoveryCopy and
// ParseRecoveryCopy must agree on field names and values, and the writer's fields must stay ahead
// of the text.
constexpr std::string_view KIND = "marquill recovery copy";
constexpr std::string_view SUFFIX = ".recovery";
constexpr std::string_view UTF8 = "UTF-8", WINDOWS_1252 = "Windows-1252";

std::string number(long long value) { return std::to_string(value); }

// Refuses a value too large for the target instead of letting the cast wrap it: 2147483648 fails
// for a 32-bit signed field. On failure the target keeps its old value.
template <typename Number>
bool readNumber(const base::Record& record, std::string_view name, Number& into) {
    const std::optional<std::uint64_t> value = record.number(name);
    if (!value || *value > static_cast<std::uint64_t>(std::numeric_limits<Number>::max())) return false;
    into = static_cast<Number>(*value);
    return true;
}

// The page's look: all five fields, or none of them.
std::optional<std::optional<base::FileLook>> readLook(const base::Record& record) {
    // The outer optional tells whether the fields could be read, the inner one whether there is a
    // look at all. The first field alone decides that a look is expected; after it, a missing or
    // oversized field fails the record.
    if (!record.text("pagedevice")) return std::optional<base::FileLook>();
    base::FileLook look;
    if (!readNumber(record, "pagedevice", look.device) || !readNumber(record, "pageinode", look.inode) ||
        !readNumber(record, "pagesize", look.size) || !readNumber(record, "pagemodified", look.modifiedNs) ||
        !readNumber(record, "pagechanged", look.changedNs))
        return std::nullopt;
    return std::optional<base::FileLook>(look);
}

// Enough for every field before the text, a path of the longest kind included.
constexpr std::size_t HEAD_BYTES = std::size_t{16} * 1024;

// The writer the copy's first fields name, read without the text after them; std::nullopt when they
// do not tell.
std::optional<base::ProcessStamp> writerOf(int fd) {
    // Reading at an explicit offset leaves the descriptor's position alone, so the full read that
    // follows in readCopy still starts at the beginning.
    std::string head(HEAD_BYTES, '\0');
    const ssize_t got = ::pread(fd, head.data(), head.size(), 0);
    // A failed read returns -1, which unchecked would become an enormous size.
    head.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    const std::optional<base::Record> record = base::Record::parseHead(KIND, head);
    base::ProcessStamp writer;
    if (!record || !readNumber(*record, "pid", writer.pid) || !readNumber(*record, "started", writer.started))
        return std::nullopt;
    return writer;
}

enum class Read { Copy, Unreadable, LeftAlone };

Read readCopy(const std::string& file, RecoveryCopy& copy) {
    struct stat status {};
    // Looked at before opening, and without following a link, so that a FIFO or device found here
    // is never opened.
    if (::lstat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid())
        return Read::LeftAlone;
    // The name may have changed hands since the look above: a link then fails to open, and a FIFO
    // does not block the editor.
    const base::Descriptor opened(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat now {};
    if (!opened.valid() || ::fstat(opened.get(), &now) != 0) return Read::Unreadable;
    // The same questions asked of the file really opened; another inode means the name was given
    // to a different file in between.
    if (!S_ISREG(now.st_mode) || now.st_ino != status.st_ino || now.st_uid != ::geteuid()) return Read::LeftAlone;
    // A running editor's copy is its own: its text, perhaps of a large page, is not read.
    if (const std::optional<base::ProcessStamp> writer = writerOf(opened.get()); writer && base::IsRunning(*writer))
        return Read::LeftAlone;
    std::string bytes;
    if (base::ReadOpenFile(opened.get(), bytes) != base::ReadOutcome::Read) return Read::Unreadable;
    std::optional<RecoveryCopy> parsed = ParseRecoveryCopy(bytes);
    if (!parsed) return Read::Unreadable;
    copy = std::move(*parsed);
    return Read::Copy;
}

}   // namespace

std::string EncodeRecoveryCopy(const RecoveryCopy& copy) {
    // The digits live in locals that last until EncodeRecord returns, so a field may refer to them
    // without a copy of its own.
    const std::string changed = number(copy.changedAt), pid = number(copy.writer.pid);
    const std::string started = std::to_string(copy.writer.started);
    std::vector<base::RecordField> fields{
        {"path", copy.path},
        {"lineends", copy.lineEnds == base::LineEnds::Lf ? "LF" : "CR LF"},
        {"encoding", copy.utf8 ? UTF8 : WINDOWS_1252},
        {"changed", changed},
        {"pid", pid},
        {"started", started},
    };
    std::string stamp[5];
    if (copy.page) {
        stamp[0] = std::to_string(copy.page->device);
        stamp[1] = std::to_string(copy.page->inode);
        stamp[2] = number(copy.page->size);
        stamp[3] = number(copy.page->modifiedNs);
        stamp[4] = number(copy.page->changedNs);
        fields.insert(fields.end(), {{"pagedevice", stamp[0]},
                                     {"pageinode", stamp[1]},
                                     {"pagesize", stamp[2]},
                                     {"pagemodified", stamp[3]},
                                     {"pagechanged", stamp[4]}});
    }
    // The text goes last because writerOf reads just the first 16384 bytes and has to find the
    // process fields there, however long the page is.
    fields.push_back({"text", copy.text});
    return base::EncodeRecord(KIND, fields);
}

std::optional<RecoveryCopy> ParseRecoveryCopy(std::string_view bytes) {
    const std::optional<base::Record> record = base::Record::parse(KIND, bytes);
    if (!record) return std::nullopt;
    RecoveryCopy copy;
    const auto path = record->text("path"), text = record->text("text");
    const auto lineEnds = record->text("lineends"), encoding = record->text("encoding");
    if (!path || !text || !lineEnds || !encoding) return std::nullopt;
    // C file calls stop at a NUL, so a path holding one would name a different file than the
    // record says.
    if ((!path->empty() && path->front() != '/') || path->find('\0') != std::string_view::npos) return std::nullopt;
    if ((*lineEnds != "LF" && *lineEnds != "CR LF") || (*encoding != UTF8 && *encoding != WINDOWS_1252))
        return std::nullopt;
    const auto page = readLook(*record);
    if (!page || !readNumber(*record, "changed", copy.changedAt) || !readNumber(*record, "pid", copy.writer.pid) ||
        !readNumber(*record, "started", copy.writer.started))
        return std::nullopt;
    copy.path = std::string(*path);
    copy.text = std::string(*text);
    copy.lineEnds = *lineEnds == "LF" ? base::LineEnds::Lf : base::LineEnds::CrLf;
    copy.utf8 = *encoding == UTF8;
    copy.page = *page;
    return copy;
}

std::string NewRecoveryCopyName() { return base::uniqueName("") + std::string(SUFFIX); }

std::vector<FoundCopy> AbandonedCopies(const std::string& folder) {
    // Names are collected before any file is handled, so the renames below do not change the
    // folder while it is being listed. A folder that cannot be opened yields no copies.
    std::vector<std::string> names;
    if (DIR* listing = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(listing))
            if (std::string_view(entry->d_name).ends_with(SUFFIX)) names.emplace_back(entry->d_name);
        ::closedir(listing);
    }
    std::vector<FoundCopy> found;
    for (const std::string& name : names) {
        FoundCopy candidate{base::inFolder(folder, name), {}};
        switch (readCopy(candidate.file, candidate.copy)) {
        case Read::LeftAlone: break;
        // "x.recovery" becomes "x.recovery.bad", which no longer ends in the suffix, so later
        // searches pass it by.
        case Read::Unreadable: std::rename(candidate.file.c_str(), (candidate.file + ".bad").c_str()); break;
        case Read::Copy:
            // Asked again with the fully parsed writer, since the head may not have told who it
            // was.
            if (!base::IsRunning(candidate.copy.writer)) found.push_back(std::move(candidate));
            break;
        }
    }
    return found;
}

}   // namespace document
