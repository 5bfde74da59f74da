// The safe writer over POSIX calls: O_TMPFILE or a named temporary file, fchown and fchmod,
// fsync, link or rename, and the in-place write behind a safety copy.
#include "base/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "base/descriptor.h"
#include "base/file_read.h"
#include "base/paths.h"

namespace base {
namespace {

constexpr int MAX_LINKS = 40;   // as the kernel follows at most 40
constexpr mode_t PRIVATE_MODE = 0600;
constexpr std::string_view TEMPORARY_PREFIX = ".marquill-save-";
constexpr std::string_view COPY_PREFIX = ".marquill-copy-";

std::string folderOf(const std::string& path) {
    const std::string folder = DirectoryOf(path);
    return folder.empty() ? std::string(".") : folder;
}

std::string inFolder(const std::string& folder, std::string_view name) {
    return folder.ends_with('/') ? folder + std::string(name) : folder + "/" + std::string(name);
}

// prefix, the process id, '-', twelve random letters: the process id tells a later save whether
// the file's writer is still running.
std::string randomName(std::string_view prefix) {
    static constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937_64 generator{std::random_device{}()};
    std::string name = std::string(prefix) + std::to_string(::getpid()) + "-";
    for (int i = 0; i < 12; ++i) name += LETTERS[generator() % LETTERS.size()];
    return name;
}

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

bool writeAllAt(int fd, std::string_view bytes, off_t offset) {
    while (!bytes.empty()) {
        const ssize_t put = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(put));
        offset += put;
    }
    return true;
}

bool readAllAt(int fd, std::string& bytes) {
    bytes.clear();
    char chunk[16384];
    for (off_t offset = 0;;) {
        const ssize_t got = ::pread(fd, chunk, sizeof chunk, offset);
        if (got == 0) return true;
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        bytes.append(chunk, static_cast<std::size_t>(got));
        offset += got;
    }
}

// Removes the temporary files that saves killed before their rename left in the folder, known by
// a writer that no longer runs. A kill can always fall between giving the new file a name and
// renaming it over the old one, so the next save clears what that leaves.
void removeLeftovers(const std::string& folder) {
    DIR* listing = ::opendir(folder.c_str());
    if (!listing) return;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (!name.starts_with(TEMPORARY_PREFIX)) continue;
        const std::string_view rest = name.substr(TEMPORARY_PREFIX.size());
        const std::size_t dash = rest.find('-');
        if (dash == 0 || dash == std::string_view::npos ||
            rest.substr(0, dash).find_first_not_of("0123456789") != std::string_view::npos)
            continue;
        const pid_t writer = static_cast<pid_t>(std::strtol(std::string(rest.substr(0, dash)).c_str(), nullptr, 10));
        if (writer > 0 && ::kill(writer, 0) != 0 && errno == ESRCH) ::unlinkat(::dirfd(listing), entry->d_name, 0);
    }
    ::closedir(listing);
}

// Makes a finished rename or link durable; a folder that cannot be flushed does not undo it.
void syncFolder(const std::string& folder) {
    const Descriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.valid()) ::fsync(handle.get());
}

// A temporary file in a folder, private until it is given its final mode. Unnamed where the file
// system offers O_TMPFILE; a named one is removed again unless it has been committed.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& folder) : folder_(folder) {
        fd_ = Descriptor(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, PRIVATE_MODE));
        if (fd_.valid() || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return;
        for (int attempt = 0; attempt < 100 && !fd_.valid(); ++attempt) {
            name_ = inFolder(folder, randomName(TEMPORARY_PREFIX));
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
                const std::string candidate = inFolder(folder_, randomName(TEMPORARY_PREFIX));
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

// Gives the temporary file the owner, group and mode of the file it replaces.
enum class Kept { All, NotOwner, Failed };
Kept keepMetadata(int fd, const struct stat& old) {
    struct stat now {};
    if (::fstat(fd, &now) != 0) return Kept::Failed;
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0)
        return errno == EPERM ? Kept::NotOwner : Kept::Failed;
    return ::fchmod(fd, old.st_mode & 07777) == 0 ? Kept::All : Kept::Failed;
}

enum class Replaced { Done, Failed, CannotKeep };

Replaced replaceByRename(const std::string& target, std::string_view bytes, const struct stat* old) {
    const std::string folder = folderOf(target);
    removeLeftovers(folder);
    TemporaryFile temporary(folder);
    if (!temporary.valid()) return old && errno == EACCES ? Replaced::CannotKeep : Replaced::Failed;
    if (old) {
        const Kept kept = keepMetadata(temporary.fd(), *old);
        if (kept != Kept::All) return kept == Kept::NotOwner ? Replaced::CannotKeep : Replaced::Failed;
    } else if (::fchmod(temporary.fd(), 0666 & ~currentUmask()) != 0) {
        return Replaced::Failed;
    }
    if (!writeAllAt(temporary.fd(), bytes, 0) || ::fsync(temporary.fd()) != 0) return Replaced::Failed;
    const bool placed = old ? temporary.renameOver(target)
                            : temporary.linkAs(target) || (errno == EEXIST && temporary.renameOver(target));
    if (!placed) return Replaced::Failed;
    syncFolder(folder);
    return Replaced::Done;
}

// The old bytes of a file written in place, kept in a private file until they are no longer needed.
class SafetyCopy {
public:
    SafetyCopy(const std::string& target, std::string_view bytes) {
        const char* temporaryFolder = std::getenv("TMPDIR");
        for (const std::string& folder : {folderOf(target), std::string(temporaryFolder ? temporaryFolder : "/tmp")}) {
            const std::string name = inFolder(folder, randomName(COPY_PREFIX));
            const Descriptor copy(
                ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, PRIVATE_MODE));
            if (!copy.valid()) continue;
            if (writeAllAt(copy.get(), bytes, 0) && ::fsync(copy.get()) == 0) {
                name_ = name;
                return;
            }
            ::unlink(name.c_str());
        }
    }
    bool made() const { return !name_.empty(); }
    void remove() { ::unlink(name_.c_str()); }

private:
    std::string name_;
};

bool writeInPlace(const std::string& target, std::string_view bytes, const struct stat& old) {
    const Descriptor file(::open(target.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat now {};
    if (!file.valid() || ::fstat(file.get(), &now) != 0 || !S_ISREG(now.st_mode) || now.st_ino != old.st_ino ||
        now.st_dev != old.st_dev)
        return false;
    std::string oldBytes;
    if (!readAllAt(file.get(), oldBytes)) return false;
    SafetyCopy copy(target, oldBytes);
    if (!copy.made()) return false;
    const auto put = [&](std::string_view text) {
        return writeAllAt(file.get(), text, 0) && ::ftruncate(file.get(), static_cast<off_t>(text.size())) == 0 &&
               ::fsync(file.get()) == 0;
    };
    if (put(bytes)) {
        copy.remove();
        return true;
    }
    const int error = errno;
    if (put(oldBytes)) copy.remove();   // undone; otherwise the copy stays as the only whole form of the old bytes
    errno = error;
    return false;
}

}   // namespace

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

bool ReplaceFile(const std::string& path, std::string_view bytes) {
    const std::optional<std::string> target = FollowLinks(path);
    if (!target) return false;
    struct stat old {};
    const bool exists = ::lstat(target->c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return false;
    if (exists && !S_ISREG(old.st_mode)) {
        errno = EINVAL;
        return false;
    }
    if (exists && old.st_nlink > 1) return writeInPlace(*target, bytes, old);
    switch (replaceByRename(*target, bytes, exists ? &old : nullptr)) {
    case Replaced::Done: return true;
    case Replaced::CannotKeep: return writeInPlace(*target, bytes, old);
    case Replaced::Failed: return false;
    }
    return false;
}

bool CreateFileLike(const std::string& path, std::string_view bytes, const std::string& like) {
    struct stat model {};
    if (::stat(like.c_str(), &model) != 0) return false;
    const std::string folder = folderOf(path);
    TemporaryFile temporary(folder);
    if (!temporary.valid()) return false;
    // Another owner or group is kept where the system lets us; the mode is kept always.
    const Kept kept = keepMetadata(temporary.fd(), model);
    if (kept == Kept::Failed || (kept == Kept::NotOwner && ::fchmod(temporary.fd(), model.st_mode & 0777) != 0))
        return false;
    if (!writeAllAt(temporary.fd(), bytes, 0) || ::fsync(temporary.fd()) != 0 || !temporary.linkAs(path)) return false;
    syncFolder(folder);
    return true;
}

}   // namespace base
