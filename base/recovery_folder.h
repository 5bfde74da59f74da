// The editor's own folder for what must survive a crash: recovery copies of unsaved changes and
// the safety copies of pages written in place whose own folder cannot take them.
#pragma once

#include <optional>
#include <string>

namespace base {

enum class FolderUse { Find, Make };

// $XDG_STATE_HOME/marquill/recovery (~/.local/state/marquill/recovery when that is unset or not
// absolute). Make creates what is missing, the last two folders with mode 0700. std::nullopt when
// it is missing (Find) or cannot be made, and when it is not a private folder of this user: a
// link, a folder of another owner, or one that others may enter.
std::optional<std::string> RecoveryFolder(FolderUse use);

}   // namespace base
