// Safety copies as records beside the page or in the recovery folder, and the repair they allow.
#include "base/safety_copy.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "base/content_hash.h"
#include "base/descriptor.h"
#include "base/file_calls.h"
#include "base/file_read.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "base/recovery_folder.h"

namespace base {
namespace {

constexpr std::string_view KIND = "marquill safety copy";
constexpr mode_t PRIVATE_MODE = 0600;
// A page changed this long after its copy was written was written again since, by another program.
constexpr time_t LATER_WRITE_SECONDS = 60;

std::optional<std::string> makeCopy(const std::string& folder, std::string_view record) {
    const std::string name = inFolder(folder, uniqueName(SAFETY_COPY_PREFIX));
    const Descriptor copy(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, PRIVATE_MODE));
    if (!copy.valid()) return std::nullopt;
    if (!writeAllAt(copy.get(), record, 0) || ::fsync(copy.get()) != 0) {
        const int error = errno;
        ::unlink(name.c_str());
        errno = error;
        return std::nullopt;
    }
    syncFolder(folder);
    return name;
}

void removeCopy(const std::string& path) {
    ::unlink(path.c_str());
    syncFolder(folderOf(path));
}

enum class Lock { Held, Busy, Unsupported };

Lock lockWithoutWaiting(int fd) {
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) return Lock::Busy;
        if (errno != EINTR) return Lock::Unsupported;
    }
    return Lock::Held;
}

// What the page holds now, measured against the copy.
enum class PageState { Whole, Torn, WrittenSince, Unreadable };

PageState stateOf(int page, const struct stat& pageStatus, const Record& copy, const struct stat& copyStatus) {
    std::string bytes;
    if (ReadOpenFile(page, bytes) != ReadOutcome::Read) return PageState::Unreadable;
    const std::uint64_t hash = ContentHash(bytes);
    const std::string_view old = copy.text("old").value_or("");
    if ((bytes.size() == copy.number("newsize") && hash == copy.number("newhash")) ||
        (bytes.size() == old.size() && hash == copy.number("oldhash")))
        return PageState::Whole;
    return pageStatus.st_ctim.tv_sec > copyStatus.st_mtim.tv_sec + LATER_WRITE_SECONDS ? PageState::WrittenSince
                                                                                       : PageState::Torn;
}

}   // namespace

SafetyCopy::SafetyCopy(const std::string& page, const LockedPage& locked, std::string_view oldBytes,
                       std::string_view newBytes) {
    const std::string device = std::to_string(locked.device), inode = std::to_string(locked.inode);
    const std::string newSize = std::to_string(newBytes.size()), newHash = std::to_string(ContentHash(newBytes));
    const std::string oldHash = std::to_string(ContentHash(oldBytes));
    const auto recordNaming = [&](std::string_view name) {
        return EncodeRecord(KIND, {{"page", name},
                                   {"device", device},
                                   {"inode", inode},
                                   {"newsize", newSize},
                                   {"newhash", newHash},
                                   {"oldhash", oldHash},
                                   {"old", oldBytes}});
    };
    // Beside the page it is named by its last component, so that the folder may move.
    if (const auto beside = makeCopy(folderOf(page), recordNaming(page.substr(NameStart(page))))) {
        path_ = *beside;
        return;
    }
    error_ = errno;
    if (const auto folder = RecoveryFolder(FolderUse::Make))
        if (const auto kept = makeCopy(*folder, recordNaming(AbsolutePath(page)))) path_ = *kept;
}

void SafetyCopy::remove() {
    if (made()) removeCopy(path_);
}

void RepairFromSafetyCopy(const std::string& folder, std::string_view name, const LockedPage* held) {
    const std::string copyPath = inFolder(folder, name);
    const Descriptor copyFile(::open(copyPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat copyStatus {};
    // Only a copy of this user's is trusted: another's could name our page with bytes of its own.
    if (!copyFile.valid() || ::fstat(copyFile.get(), &copyStatus) != 0 || !S_ISREG(copyStatus.st_mode) ||
        copyStatus.st_uid != ::geteuid())
        return;
    std::string bytes;
    if (ReadOpenFile(copyFile.get(), bytes) != ReadOutcome::Read) return;
    const std::optional<Record> copy = Record::parse(KIND, bytes);
    if (!copy) {
        // Cut while it was written: its page was not touched yet.
        if (writerIsGone(name, SAFETY_COPY_PREFIX)) removeCopy(copyPath);
        return;
    }
    const std::string pageName(copy->text("page").value_or(""));
    const std::string pagePath = pageName.starts_with('/') ? pageName : inFolder(folder, pageName);
    Descriptor opened(::open(pagePath.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat pageStatus {};
    if (!opened.valid() && errno != ENOENT) return;   // perhaps readable later
    if (!opened.valid() || ::fstat(opened.get(), &pageStatus) != 0 || !S_ISREG(pageStatus.st_mode) ||
        copy->number("device") != pageStatus.st_dev || copy->number("inode") != pageStatus.st_ino) {
        removeCopy(copyPath);   // another file stands at the page's name now: nothing of ours to mend
        return;
    }
    const bool mine = held && held->device == pageStatus.st_dev && held->inode == pageStatus.st_ino;
    const int page = mine ? held->fd : opened.get();
    if (!mine) {
        const Lock lock = lockWithoutWaiting(page);
        // Busy: its save is still running. Where the file system has no locks, its writer tells.
        if (lock == Lock::Busy || (lock == Lock::Unsupported && !writerIsGone(name, SAFETY_COPY_PREFIX))) return;
    }
    struct stat still {};
    if (::lstat(copyPath.c_str(), &still) != 0 || still.st_ino != copyStatus.st_ino) return;   // repaired meanwhile
    switch (stateOf(page, pageStatus, *copy, copyStatus)) {
    case PageState::Unreadable: return;
    case PageState::Torn:
        if (!putBytes(page, copy->text("old").value_or(""))) return;   // the next repair tries again
        break;
    case PageState::Whole:
    case PageState::WrittenSince: break;
    }
    removeCopy(copyPath);
}

}   // namespace base
