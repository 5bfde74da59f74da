// Writing files safely: a reader sees a file's old bytes or its new ones, never a part, and a
// failed write leaves the old file as it was. Documents, conversions, backups and the settings
// file are all written here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace base {

// The file that path names once the symbolic links in its last component are followed; the path
// itself when it names no link or nothing at all. A dangling link gives the file it points to.
// std::nullopt for a loop of links or a link that cannot be read.
std::optional<std::string> FollowLinks(const std::string& path);

// Gives the regular file at path (its links followed) the bytes, or creates it with mode 0666
// less the umask. The bytes go to a temporary file in the same folder (an unnamed one where the
// file system allows it, so that a killed save leaves nothing behind), which is flushed, given
// the old file's mode, owner and group, and renamed over it; then the folder is flushed. Where a
// rename cannot keep what matters (other hard links, an owner or group that cannot be given, a
// folder that cannot be written), the bytes are written in place once the old ones are safe in a
// copy, which is removed when the write has succeeded or been undone. False, the file unchanged,
// when something other than a regular file stands at the path or the write fails.
[[nodiscard]] bool ReplaceFile(const std::string& path, std::string_view bytes);

// Creates path, which must not exist yet, with the bytes and the mode, owner and group of the
// file `like` (as far as the system lets us). False when path exists or cannot be written.
[[nodiscard]] bool CreateFileLike(const std::string& path, std::string_view bytes, const std::string& like);

}   // namespace base
