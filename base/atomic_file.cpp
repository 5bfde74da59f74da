// The safe writer over POSIX calls: O_TMPFILE or a named temporary file, fchown and fchmod,
// fsync, link or rename, and the in-place write behind a safety copy.
#include "base/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/descriptor.h"
#include "base/file_calls.h"
#include "base/file_read.h"
#include "base/paths.h"
#include "base/recovery_folder.h"
#include "base/safety_copy.h"

namespace base {
namespace {

constexpr int MAX_LINKS = 40;   // as the kernel follows at most 40
constexpr mode_t PRIVATE_MODE = 0600;
constexpr std::string_view TEMPORARY_PREFIX = ".marquill-save-";

// The error of the call that just failed.
WriteResult failed() { return {errno != 0 ? errno : EIO}; }

// The process's umask, read without changing it where /proc tells it.
mode_t currentUmask() {
    if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned mask = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, status)) found = std::sscanf(line, "Umask: %o", &mask) == 1;
        std::fclose(status);
        if (found) return static_cast<mode_t>(mask);
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// Removes the temporary files that saves killed before their rename left in the folder (known by
// a writer that no longer runs: a kill can always fall between giving the new file a name and
// renaming it over the old one), and repairs what the safety copies there tell of.
void repairFolder(const std::string& folder, const LockedPage* held) {
    std::vector<std::string> names;
    if (DIR* listing = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(listing)) {
            const std::string_view name = entry->d_name;
            if (name.starts_with(TEMPORARY_PREFIX) || name.starts_with(SAFETY_COPY_PREFIX)) names.emplace_back(name);
        }
        ::closedir(listing);
    }
    for (const std::string& name : names)
        if (name.starts_with(SAFETY_COPY_PREFIX))
            RepairFromSafetyCopy(folder, name, held);
        else if (writerIsGone(name, TEMPORARY_PREFIX))
            ::unlink(inFolder(folder, name).c_str());
}

// The folder the page is saved into and the recovery folder, where copies go that cannot go beside
// their page; once when they are the same (a recovery copy's write).
void repairEverywhere(const std::string& folder, const LockedPage* held) {
    const int saved = errno;
    if (!folder.empty()) repairFolder(folder, held);
    if (const auto recovery = RecoveryFolder(FolderUse::Find); recovery && *recovery != folder)
        repairFolder(*recovery, held);
    errno = saved;
}

// A temporary file in a folder, private until it is given its final mode. Unnamed where the file
// system offers O_TMPFILE; a named one is removed again unless it has been committed.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& folder) : folder_(folder) {
        fd_ = Descriptor(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, PRIVATE_MODE));
        if (fd_.valid() || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return;
        for (int attempt = 0; attempt < 100 && !fd_.valid(); ++attempt) {
            name_ = inFolder(folder, uniqueName(TEMPORARY_PREFIX));
            fd_ = Descriptor(::open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, PRIVATE_MODE));
            if (!fd_.valid() && errno != EEXIST) break;
        }
        if (!fd_.valid()) name_.clear();
    }
    ~TemporaryFile() {
        if (!name_.empty()) {
            const int saved = errno;
            ::unlink(name_.c_str());
            errno = saved;
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool valid() const { return fd_.valid(); }
    int fd() const { return fd_.get(); }

    // Gives the file the name path, which must not exist yet.
    bool linkAs(const std::string& path) {
        if (!name_.empty()) {
            // A file system without hard links still renames without replacing.
            const bool linked = ::link(name_.c_str(), path.c_str()) == 0;
            if (!linked && errno != EPERM && errno != EOPNOTSUPP) return false;
            if (linked)
                ::unlink(name_.c_str());
            else if (::renameat2(AT_FDCWD, name_.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) != 0)
                return false;
            name_.clear();
            return true;
        }
        // Linking the descriptor itself needs a privilege; the /proc name of it works for everyone.
        if (::linkat(fd_.get(), "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0) return true;
        if (errno == EEXIST) return false;
        const std::string self = "/proc/self/fd/" + std::to_string(fd_.get());
        return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0;
    }

    // Puts the file in place of path in one rename.
    bool renameOver(const std::string& path) {
        if (name_.empty()) {
            // An unnamed file needs a name to be renamed from; it holds that name only between
            // the link and the rename.
            for (int attempt = 0; attempt < 100 && name_.empty(); ++attempt) {
                const std::string candidate = inFolder(folder_, uniqueName(TEMPORARY_PREFIX));
                if (linkAs(candidate))
                    name_ = candidate;
                else if (errno != EEXIST)
                    return false;
            }
            if (name_.empty()) return false;
        }
        if (::rename(name_.c_str(), path.c_str()) != 0) return false;
        name_.clear();
        return true;
    }

private:
    std::string folder_;
    std::string name_;
    Descriptor fd_;
};

// What a file system without modes or owners (FAT through FUSE, some network mounts) answers
// when asked to set them: the file is written all the same, as cp does.
bool hasNoSuchMetadata(int error) { return error == ENOSYS || error == EPERM || error == EOPNOTSUPP; }

// Gives the temporary file the owner, group and mode of the file it replaces.
enum class Kept { All, NotOwner, Failed };
Kept keepMetadata(int fd, const struct stat& old) {
    struct stat now {};
    if (::fstat(fd, &now) != 0) return Kept::Failed;
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        if (errno == EPERM) return Kept::NotOwner;
        if (errno != ENOSYS && errno != EOPNOTSUPP) return Kept::Failed;
    }
    return ::fchmod(fd, old.st_mode & 07777) == 0 || hasNoSuchMetadata(errno) ? Kept::All : Kept::Failed;
}

// The outcome of a replacement by rename; cannotKeep asks for the in-place write instead.
struct Renamed {
    WriteResult result;
    bool cannotKeep = false;
};

Renamed replaceByRename(const std::string& target, std::string_view bytes, const struct stat* old, NewFile created,
                        const WriteSteps& steps) {
    const std::string folder = folderOf(target);
    repairEverywhere(folder, nullptr);
    TemporaryFile temporary(folder);
    if (!temporary.valid()) return {failed(), old && errno == EACCES};
    if (old) {
        const Kept kept = keepMetadata(temporary.fd(), *old);
        if (kept == Kept::NotOwner) return {{}, true};
        if (kept == Kept::Failed) return {failed()};
    } else if (created == NewFile::Shared && ::fchmod(temporary.fd(), 0666 & ~currentUmask()) != 0 &&
               !hasNoSuchMetadata(errno)) {
        return {failed()};
    }
    if (!writeAllAt(temporary.fd(), bytes, 0, steps) || ::fsync(temporary.fd()) != 0) return {failed()};
    const bool placed = old ? temporary.renameOver(target)
                            : temporary.linkAs(target) || (errno == EEXIST && temporary.renameOver(target));
    if (!placed) return {failed()};
    syncFolder(folder);
    return {};
}

// Waits for the other savers of the file; a file system without locks is written all the same.
void lockForWriting(int fd) {
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {}
}

WriteResult writeInPlace(const std::string& target, std::string_view bytes, const struct stat& old) {
    const Descriptor file(::open(target.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.valid()) return failed();
    lockForWriting(file.get());
    struct stat now {};
    if (::fstat(file.get(), &now) != 0) return failed();
    if (!S_ISREG(now.st_mode)) return {NOT_A_REGULAR_FILE};
    if (now.st_ino != old.st_ino || now.st_dev != old.st_dev) return {EAGAIN};   // replaced meanwhile
    const LockedPage locked{file.get(), now.st_dev, now.st_ino};
    repairEverywhere(folderOf(target), &locked);
    std::string oldBytes;
    if (ReadOpenFile(file.get(), oldBytes) != ReadOutcome::Read) return failed();
    SafetyCopy copy(target, locked, oldBytes, bytes);
    if (!copy.made()) return {copy.error()};
    if (putBytes(file.get(), bytes)) {
        copy.remove();
        return {};
    }
    const WriteResult error = failed();
    // Undone, the copy goes; otherwise it stays as the only whole form of the old bytes, and the
    // next save into the folder repairs the page from it.
    if (putBytes(file.get(), oldBytes)) copy.remove();
    return error;
}

}   // namespace

std::string WriteResult::reason() const {
    return error == NOT_A_REGULAR_FILE ? "Not a regular file" : std::strerror(error);
}

std::optional<std::string> FollowLinks(const std::string& path) {
    std::string current = path;
    for (int hops = 0; hops <= MAX_LINKS; ++hops) {
        struct stat status {};
        if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return current;
        std::string target(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 255) + 1, '\0');
        const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) return std::nullopt;
        target.resize(static_cast<std::size_t>(length));
        const std::string folder = DirectoryOf(current);
        current = target.front() == '/' || folder.empty() ? target : inFolder(folder, target);
    }
    errno = ELOOP;
    return std::nullopt;
}

WriteResult ReplaceFile(const std::string& path, std::string_view bytes, NewFile created, const WriteSteps& steps) {
    const std::optional<std::string> target = FollowLinks(path);
    if (!target) return failed();
    struct stat old {};
    const bool exists = ::lstat(target->c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return failed();
    if (exists && !S_ISREG(old.st_mode)) return {S_ISDIR(old.st_mode) ? EISDIR : NOT_A_REGULAR_FILE};
    if (exists && old.st_nlink > 1) return writeInPlace(*target, bytes, old);
    const Renamed renamed = replaceByRename(*target, bytes, exists ? &old : nullptr, created, steps);
    return renamed.cannotKeep ? writeInPlace(*target, bytes, old) : renamed.result;
}

WriteResult CreateFileLike(const std::string& path, std::string_view bytes, const std::string& like) {
    struct stat model {};
    if (::stat(like.c_str(), &model) != 0) return failed();
    const std::string folder = folderOf(path);
    TemporaryFile temporary(folder);
    if (!temporary.valid()) return failed();
    // Another owner or group is kept where the system lets us; the mode is kept always.
    const Kept kept = keepMetadata(temporary.fd(), model);
    if (kept == Kept::Failed ||
        (kept == Kept::NotOwner && ::fchmod(temporary.fd(), model.st_mode & 0777) != 0 && !hasNoSuchMetadata(errno)))
        return failed();
    if (!writeAllAt(temporary.fd(), bytes, 0) || ::fsync(temporary.fd()) != 0 || !temporary.linkAs(path))
        return failed();
    syncFolder(folder);
    return {};
}

void RepairInterruptedSaves(const std::string& folder) { repairEverywhere(folder, nullptr); }

}   // namespace base
