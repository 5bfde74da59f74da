// Writing files safely: a reader sees a file's old bytes or its new ones, never a part, and a
// failed write leaves the old file as it was. Documents, conversions, backups, the settings file
// and the recovery copies are all written here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/file_calls.h"

namespace base {

// What a write did: error 0 when it succeeded, else the system's error number of the step that
// failed, or NOT_A_REGULAR_FILE.
inline constexpr int NOT_A_REGULAR_FILE = -1;
struct [[nodiscard]] WriteResult {
    int error = 0;
    explicit operator bool() const { return error == 0; }
    // The system's words for the error ("No space left on device").
    std::string reason() const;
};

// The file that path names once the symbolic links in its last component are followed; the path
// itself when it names no link or nothing at all. A dangling link gives the file it points to.
// std::nullopt for a loop of links or a link that cannot be read.
std::optional<std::string> FollowLinks(const std::string& path);

// Who may read a file the write creates: as the umask says (0666 less it), or its owner only.
enum class NewFile { Shared, Private };

// Gives the regular file at path (its links followed) the bytes, or creates it with mode 0666
// less the umask (0600 when Private). The bytes go to a temporary file in the same folder (an unnamed one where the
// file system allows it, so that a killed save leaves nothing behind), which is flushed, given
// the old file's mode, owner and group, and renamed over it; then the folder is flushed. A file
// system that has no modes or owners to give is written all the same. Where a rename cannot keep
// what matters (other hard links, an owner or group that cannot be given, a folder that cannot be
// written), the bytes are written in place, under a lock on the file, once the old ones are safe
// in a safety copy, which is removed when the write has succeeded or been undone; a write cut by
// a kill is repaired from its copy by the next save into the folder or the next start. An error,
// the file unchanged, when something other than a regular file stands at the path or the write
// fails.
// Steps, when given, are told of the write's progress and can stop it: the file then stays as it
// was, and the result is ECANCELED.
WriteResult ReplaceFile(const std::string& path, std::string_view bytes, NewFile created = NewFile::Shared,
                        const WriteSteps& steps = {});

// Creates path, which must not exist yet, with the bytes and the mode, owner and group of the
// file `like` (as far as the system lets us). An error when path exists or cannot be written.
WriteResult CreateFileLike(const std::string& path, std::string_view bytes, const std::string& like);

// Puts back the old bytes of the pages whose in-place write a kill or a crash cut short, as the
// safety copies in the folder (none when it is empty) and in the recovery folder tell, and removes
// what killed saves left there. Every save does it for its own folder; the editor does it at start
// and whenever it reads a page, for the page's folder.
void RepairInterruptedSaves(const std::string& folder);

}   // namespace base
