// The private-profile calls: reading and writing keys of a settings file with the Windows
// semantics (case-insensitive whole names, first duplicate wins, a write keeps every untouched byte).
// Implemented by platform/profile.cpp over platform/profile_text.cpp and platform/profile_file.cpp.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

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
// False when nothing could be written: the folder is missing, the file cannot be read or replaced,
// or a name or value would not survive as one line (line breaks, NUL, an empty name, a key that
// holds '=' or starts with ';' or '[').
bool WritePrivateProfileString(std::string_view section, std::optional<std::string_view> key,
                               std::optional<std::string_view> value, const std::string& path);

}   // namespace platform
