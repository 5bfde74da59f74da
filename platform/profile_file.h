// Reading a settings file whole, and replacing it atomically under a lock file beside it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The file's bytes; std::nullopt when it is missing, is not a regular file or cannot be read.
std::optional<std::string> readProfileFile(const std::string& path);

bool profileFileExists(const std::string& path);

// What an edit makes of a settings file's text.
struct EditedText {
    enum class Outcome { Changed, Unchanged, Refused };
    Outcome outcome = Outcome::Unchanged;
    std::string text;   // the new text, when changed
};
using ProfileEdit = std::function<EditedText(std::string_view text)>;

// Holds an exclusive lock on the file's path + ".lock" from reading the file to replacing it, so
// writers in other processes never lose each other's changes. A settings file that is a symbolic
// link is edited where the link points. A missing file is edited as empty text and is created
// only when the edit changes it. The new text goes through base::ReplaceFile, so readers see the
// old or the new file, never a part. False when the edit is refused, the folder is missing or the
// file cannot be read or replaced; the file is then as it was.
[[nodiscard]] bool editProfileFile(const std::string& path, const ProfileEdit& edit);

}   // namespace platform
