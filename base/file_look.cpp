// Looking at a file with stat.
#include "base/file_look.h"

#include <sys/stat.h>

#include <cerrno>

namespace base {

FileGlance GlanceAt(const std::string& path) {
    struct stat status {};
    // ENOTDIR means that a file stands where the path needs a folder, so nothing can be at the
    // path. Other errors, such as a refused permission, do not prove absence.
    if (::stat(path.c_str(), &status) != 0)
        return {errno == ENOENT || errno == ENOTDIR ? FileKind::Missing : FileKind::Other, {}};
    if (!S_ISREG(status.st_mode)) return {FileKind::Other, {}};
    constexpr std::int64_t NS = 1'000'000'000;
    // Seconds and nanoseconds join into one count: 2 s and 5 ns become 2000000005.
    return {FileKind::Regular,
            {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
             static_cast<std::int64_t>(status.st_size),
             static_cast<std::int64_t>(status.st_mtim.tv_sec) * NS + status.st_mtim.tv_nsec,
             static_cast<std::int64_t>(status.st_ctim.tv_sec) * NS + status.st_ctim.tv_nsec}};
}

}   // namespace base
