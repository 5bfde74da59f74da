// Reading a settings file whole, and replacing it atomically under a lock file beside it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The file's bytes; std::nullopt when it is missing or cannot be read.
std::optional<std::string> readProfileFile(const std::string& path);

bool profileFileExists(const std::string& path);

// Gives the new text for the old one, or std::nullopt to leave the file as it is.
using ProfileEdit = std::function<std::optional<std::string>(std::string_view text)>;

// Holds an exclusive lock on path + ".lock" from reading the file to replacing it, so writers in
// other processes never lose each other's changes. A missing file is edited as empty text and is
// created only when the edit gives text. The new text goes to a temporary file in the same folder,
// is flushed to disk and renamed over the file, so readers see the old or the new file, never a
// part. False when the folder is missing or the file cannot be read or replaced.
bool editProfileFile(const std::string& path, const ProfileEdit& edit);

}   // namespace platform
