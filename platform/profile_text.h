// A settings file's text read as sections and keys, and the edits a write makes to it, each
// leaving every byte outside the changed line as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The value of the first key named key in the first section named section: trimmed of blanks,
// one pair of enclosing quotes removed. Std::nullopt when the section or the key is missing.
std::optional<std::string> profileValue(std::string_view text, std::string_view section, std::string_view key);

// True when the names and the value can be written as one key line that reads back as them.
bool canWriteEntry(std::string_view section, std::string_view key, std::string_view value);

// The edits return the new text, or std::nullopt when the text stays as it is.
std::optional<std::string> profileWithValue(std::string_view text, std::string_view section, std::string_view key,
                                            std::string_view value);
std::optional<std::string> profileWithoutKey(std::string_view text, std::string_view section, std::string_view key);
std::optional<std::string> profileWithoutSection(std::string_view text, std::string_view section);

}   // namespace platform
