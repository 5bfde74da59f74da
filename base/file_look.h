// A file as the system shows it without reading it: which file it is, its size, its time stamps.
#pragma once

#include <cstdint>
#include <string>

namespace base {

struct FileLook {
    std::uint64_t device = 0, inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0, changedNs = 0;   // the content's and the inode's time stamps
    bool operator==(const FileLook&) const = default;
};

enum class FileKind { Regular, Missing, Other };

struct FileGlance {
    FileKind kind = FileKind::Missing;
    FileLook look;   // for a regular file
};

// Follows links. Missing when nothing stands at the path (or a link there names nothing); Other
// for a FIFO, a folder, a device, a loop of links or a path that cannot be looked at.
FileGlance GlanceAt(const std::string& path);

}   // namespace base
