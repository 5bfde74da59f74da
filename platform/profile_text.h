// A settings file's text read as sections and keys, and the edits a write makes to it, each
// leaving every byte outside the changed line as it was.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/profile_file.h"

namespace platform {

// The value of the first key named key in the first section named section: trimmed of blanks,
// one pair of enclosing quotes removed. Std::nullopt when the section or the key is missing.
std::optional<std::string> profileValue(std::string_view text, std::string_view section, std::string_view key);

// A settings file's text parsed once, for any number of lookups, each reading as profileValue.
class ProfileText {
public:
    explicit ProfileText(std::string text);
    ~ProfileText();
    ProfileText(const ProfileText&) = delete;
    ProfileText& operator=(const ProfileText&) = delete;
    std::optional<std::string> value(std::string_view section, std::string_view key) const;

    struct Lines;   // the index of the text's sections

private:
    const std::string text_;
    const std::unique_ptr<const Lines> lines_;
};

// True when the names and the value can be written as one key line that reads back as them: no
// line break or NUL anywhere, a key that is no comment or header and holds no '=', no final ^Z.
bool canWriteEntry(std::string_view section, std::string_view key, std::string_view value);

// The edits a write makes. Every byte outside the changed lines stays; a value is stored so that
// it reads back exactly (quoted where it needs to be), and an edit that cannot keep that promise,
// or would change how other lines read, is refused.
EditedText profileWithValue(std::string_view text, std::string_view section, std::string_view key,
                            std::string_view value);
EditedText profileWithoutKey(std::string_view text, std::string_view section, std::string_view key);
EditedText profileWithoutSection(std::string_view text, std::string_view section);

}   // namespace platform
