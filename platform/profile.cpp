// The private-profile calls: each reads the settings file afresh; writes edit it under its lock.
#include "platform/profile.h"

#include "base/decimal.h"
#include "platform/profile_file.h"
#include "platform/profile_text.h"

namespace platform {
namespace {

std::optional<std::string> lookUp(std::string_view section, std::string_view key, const std::string& path) {
    const std::optional<std::string> text = readProfileFile(path);
    return text ? profileValue(*text, section, key) : std::nullopt;
}

std::string_view withoutTrailingBlanks(std::string_view text) {
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

}   // namespace

std::string GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view def,
                                    const std::string& path, std::size_t maxChars) {
    std::string result = lookUp(section, key, path).value_or(std::string(withoutTrailingBlanks(def)));
    if (maxChars > 0 && result.size() > maxChars - 1) result.resize(maxChars - 1);
    return result;
}

int GetPrivateProfileInt(std::string_view section, std::string_view key, int def, const std::string& path) {
    const std::optional<std::string> value = lookUp(section, key, path);
    return value && !value->empty() ? base::DecimalValue(*value) : def;
}

bool WritePrivateProfileString(std::string_view section, std::optional<std::string_view> key,
                               std::optional<std::string_view> value, const std::string& path) {
    if (key && value)
        return editProfileFile(path,
                               [&](std::string_view text) { return profileWithValue(text, section, *key, *value); });
    if (!profileFileExists(path)) return true;   // nothing to delete, and a delete never creates the file
    if (key)
        return editProfileFile(path, [&](std::string_view text) { return profileWithoutKey(text, section, *key); });
    return editProfileFile(path, [&](std::string_view text) { return profileWithoutSection(text, section); });
}

bool WritePrivateProfileEntries(std::string_view section, const std::vector<ProfileEntry>& entries,
                                const std::string& path) {
    return UpdatePrivateProfileEntries(
        section, [&](const ProfileReader&) { return std::optional<std::vector<ProfileEntry>>(entries); }, path);
}

bool UpdatePrivateProfileEntries(std::string_view section, const ProfileUpdate& update, const std::string& path) {
    return editProfileFile(path, [&](std::string_view text) {
        const std::optional<std::vector<ProfileEntry>> entries =
            update([&](std::string_view key) { return profileValue(text, section, key); });
        if (!entries) return EditedText{};
        for (const ProfileEntry& entry : *entries)
            if (!canWriteEntry(section, entry.key, entry.value)) return EditedText{EditedText::Outcome::Refused, {}};
        std::string current(text);
        bool changed = false;
        for (const ProfileEntry& entry : *entries) {
            EditedText step = profileWithValue(current, section, entry.key, entry.value);
            if (step.outcome == EditedText::Outcome::Refused) return step;
            if (step.outcome == EditedText::Outcome::Changed) {
                current = std::move(step.text);
                changed = true;
            }
        }
        return changed ? EditedText{EditedText::Outcome::Changed, std::move(current)} : EditedText{};
    });
}

}   // namespace platform
