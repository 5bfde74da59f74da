// The one writer and the one reading rule of every history list.
#include "document/history.h"

#include "base/dialog_value.h"
#include "base/paths.h"
#include "base/utf8.h"
#include "platform/profile.h"

namespace document {
namespace {

std::string keyOf(std::string_view base, unsigned index) { return std::string(base) + std::to_string(index); }

std::string inForm(std::string value, HistoryValues form) {
    if (form == HistoryValues::Cut) return base::CutDialogValue(value);
    return value;
}

std::string readEntry(std::string_view section, std::string_view base, unsigned index, const std::string& settingsPath,
                      HistoryValues values) {
    return inForm(platform::GetPrivateProfileString(section, keyOf(base, index), "", settingsPath), values);
}

}   // namespace

// The list is read, shifted and written under the settings file's lock, so that editors pushing at
// the same moment each see the others' entries and none is lost. The shift and the new entry go
// into the file in one write, so a value the file cannot hold leaves the list as it was.
bool PushHistory(std::string_view value, std::string_view section, std::string_view base, unsigned n,
                 const std::string& settingsPath, HistoryValues values) {
    bool added = false;
    const bool written = platform::UpdatePrivateProfileEntries(
        section,
        [&](const platform::ProfileReader& read) -> std::optional<std::vector<platform::ProfileEntry>> {
            const auto entry = [&](unsigned index, HistoryValues form) {
                return inForm(read(keyOf(base, index)).value_or(""), form);
            };
            for (unsigned i = 1; i <= n; ++i)
                if (entry(i, values) == value) return std::nullopt;
            std::vector<platform::ProfileEntry> entries;
            for (unsigned i = n; i >= 2; --i) {
                std::string older = entry(i - 1, HistoryValues::Whole);
                if (!older.empty()) entries.push_back({keyOf(base, i), std::move(older)});
            }
            entries.push_back({keyOf(base, 1), std::string(value)});
            added = true;
            return entries;
        },
        settingsPath);
    return written && added;
}

std::vector<std::string> ReadHistory(std::string_view section, std::string_view base, unsigned n,
                                     const std::string& settingsPath, HistoryValues values) {
    std::vector<std::string> entries;
    for (unsigned i = 1; i < n; ++i) {
        std::string value = readEntry(section, base, i, settingsPath, values);
        if (!value.empty()) entries.push_back(std::move(value));
    }
    return entries;
}

std::string FileNameOf(std::string_view path) { return std::string(path.substr(base::NameStart(path))); }

std::string ShortenPath(std::string_view path, std::size_t m) {
    if (path.size() <= m) return std::string(path);
    const std::string name = FileNameOf(path);
    std::size_t room = m > name.size() + 5 ? m - name.size() - 5 : 0;
    // The head ends between characters: a UTF-8 path is never cut inside a sequence.
    if (base::isValidUtf8(path))
        while (room > 0 && (static_cast<unsigned char>(path[room]) & 0xC0) == 0x80) --room;
    const char separator = base::NameStart(path) > 0 ? path[base::NameStart(path) - 1] : '/';
    return std::string(path.substr(0, room)) + "..." + separator + name;
}

std::string MenuTextOf(std::string_view text) {
    std::string out;
    for (char c : text) {
        out += c;
        if (c == '&') out += '&';
    }
    return out;
}

}   // namespace document
