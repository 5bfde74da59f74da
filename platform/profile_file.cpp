// Settings-file input and output: whole reads of a regular file, flock on a lock file, and the
// shared atomic writer.
#include "platform/profile_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>

#include "base/atomic_file.h"
#include "base/descriptor.h"
#include "base/file_read.h"

namespace platform {
namespace {

bool lockExclusively(int fd) {
    // flock waits until the lock is free, but a signal can end the wait with EINTR, so only other
    // errors count as failure.
    while (::flock(fd, LOCK_EX) != 0)
        if (errno != EINTR) return false;
    return true;
}

}   // namespace

std::optional<std::string> readProfileFile(const std::string& path) {
    std::string bytes;
    if (base::ReadRegularFile(path, bytes) != base::ReadOutcome::Read) return std::nullopt;
    return bytes;
}

bool profileFileExists(const std::string& path) {
    struct stat status {};
    // stat follows links, so a link whose target is gone counts as missing.
    return ::stat(path.c_str(), &status) == 0;
}

bool editProfileFile(const std::string& path, const ProfileEdit& edit) {
    // Resolved before the lock is named, so writers coming through a link and writers naming the
    // file itself share one lock.
    const std::optional<std::string> target = base::FollowLinks(path);
    if (!target) return false;
    const std::string lockPath = *target + ".lock";
    // The lock needs its own file because a replacement puts a new file at the target's path,
    // where a lock on the old one would hold nobody back.
    const base::Descriptor lock(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!lock.valid() || !lockExclusively(lock.get())) return false;
    std::string bytes;
    const base::ReadOutcome read = base::ReadRegularFile(*target, bytes);
    // Only a missing file may pass as empty text; after any other failed read, the edit would
    // replace existing settings with just the new entry.
    if (read != base::ReadOutcome::Read && read != base::ReadOutcome::Missing) return false;
    const EditedText edited = edit(bytes);
    switch (edited.outcome) {
    case EditedText::Outcome::Unchanged: return true;
    case EditedText::Outcome::Refused: return false;
    case EditedText::Outcome::Changed: return static_cast<bool>(base::ReplaceFile(*target, edited.text));
    }
    return false;
}

}   // namespace platform
