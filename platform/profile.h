// The private-profile calls: reading and writing keys of a settings file with the Windows
// semantics (case-insensitive whole names, first duplicate wins, a write keeps every untouched byte).
// Implemented by platform/profile.cpp over platform/profile_text.cpp and platform/profile_file.cpp.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The value of key in section, or def (without its trailing blanks) when the file, the section or
// the key is missing. A value is trimmed of blanks and loses one pair of enclosing quotes.
// maxChars > 0 cuts the result to maxChars - 1 characters, as a buffer of that size would;
// 0 means no cut.
std::string GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view def,
                                    const std::string& path, std::size_t maxChars = 0);

// DecimalValue of the value; def when the key is missing or its value is empty.
int GetPrivateProfileInt(std::string_view section, std::string_view key, int def, const std::string& path);

// Sets key in section to value, creating the file, the section or the key as needed.
// value std::nullopt deletes the key; key std::nullopt deletes the section.
// A value is stored so that it reads back exactly: in double quotes when it has blanks at either
// end or is itself enclosed in quotes. False, the file unchanged, when nothing could be written:
// the folder is missing, the file cannot be read or replaced, or a name or value would not read
// back as written (line breaks, NUL, an empty name, a key that holds '=' or starts with ';' or
// '[', a value ending in ^Z, a byte-order mark a delete would bring to the file's start).
// A settings file that is a symbolic link is written where the link points.
bool WritePrivateProfileString(std::string_view section, std::optional<std::string_view> key,
                               std::optional<std::string_view> value, const std::string& path);

struct ProfileEntry {
    std::string key, value;
};
// Sets several keys of one section in one replacement of the file: all are stored, or none is.
[[nodiscard]] bool WritePrivateProfileEntries(std::string_view section, const std::vector<ProfileEntry>& entries,
                                              const std::string& path);

// Reads keys of one section and writes the entries made from them, all under the file's lock, so
// that no other writer's change comes between the read and the write (and none is lost). The
// update reads a key's value (std::nullopt when missing) and gives the entries to store, or
// std::nullopt to leave the file as it is. False when the entries could not be stored.
using ProfileReader = std::function<std::optional<std::string>(std::string_view key)>;
using ProfileUpdate = std::function<std::optional<std::vector<ProfileEntry>>(const ProfileReader& read)>;
[[nodiscard]] bool UpdatePrivateProfileEntries(std::string_view section, const ProfileUpdate& update,
                                               const std::string& path);

}   // namespace platform
