// The private-profile calls: reads see the settings file as it is now; writes edit it under its lock.
#include "platform/profile.h"

#include <time.h>

#include <memory>
#include <mutex>

#include "base/decimal.h"
#include "base/file_look.h"
#include "platform/profile_file.h"
#include "platform/profile_text.h"

namespace platform {
namespace {

// Reads come in bursts (the start reads some twenty keys, a dialog a list), and a settings file may
// be large: its text is read and parsed once, and kept while the file's look stays the same, so a
// write by another editor (a new file, or a new change time) is seen by the next read. A change in
// the same clock tick as the read could leave the look as it was, so a copy read within a tick or
// two of the file's last change (two seconds where the file system keeps whole seconds) is not kept.
class ProfileCache {
public:
    std::shared_ptr<const ProfileText> text(const std::string& path) {
        const std::lock_guard<std::mutex> lock(guard_);
        const std::optional<base::FileLook> look = lookOf(path);
        if (!look) return nullptr;
        if (text_ && path == path_ && *look == look_) return text_;
        const long long now = realTime();
        std::optional<std::string> read = readProfileFile(path);
        if (!read) return nullptr;
        auto parsed = std::make_shared<const ProfileText>(std::move(*read));
        // A file system that keeps whole seconds shows no nanoseconds.
        const bool coarse = look->modifiedNs % 1000000000 == 0 && look->changedNs % 1000000000 == 0;
        const long long settled = coarse ? 2000000000 : 20000000;
        const bool keep = lookOf(path) == look && look->changedNs + settled < now;
        path_ = keep ? path : std::string();
        look_ = *look;
        text_ = keep ? parsed : nullptr;
        return parsed;
    }

private:
    static std::optional<base::FileLook> lookOf(const std::string& path) {
        const base::FileGlance glance = base::GlanceAt(path);
        return glance.kind == base::FileKind::Regular ? std::optional(glance.look) : std::nullopt;
    }
    static long long realTime() {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        return static_cast<long long>(now.tv_sec) * 1000000000 + now.tv_nsec;
    }
    std::mutex guard_;   // reads come from the window's thread and from workers
    std::string path_;
    base::FileLook look_;
    std::shared_ptr<const ProfileText> text_;
};

std::optional<std::string> lookUp(std::string_view section, std::string_view key, const std::string& path) {
    static ProfileCache cache;
    const std::shared_ptr<const ProfileText> text = cache.text(path);
    return text ? text->value(section, key) : std::nullopt;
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
        std::optional<ProfileText> parsed;   // parsed at the first read, for every read after it
        const std::optional<std::vector<ProfileEntry>> entries = update([&](std::string_view key) {
            if (!parsed) parsed.emplace(std::string(text));
            return parsed->value(section, key);
        });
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
