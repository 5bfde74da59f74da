// The one writer and the one reading rule of every history list.
#include "document/history.h"

#include "base/dialog_value.h"
#include "base/paths.h"
#include "base/utf8.h"
#include "platform/profile.h"

namespace document {
namespace {

std::string keyOf(std::string_view base, unsigned index) { return std::string(base) + std::to_string(index); }

std::string readEntry(std::string_view section, std::string_view base, unsigned index, const std::string& settingsPath,
                      HistoryValues values) {
    std::string value = platform::GetPrivateProfileString(section, keyOf(base, index), "", settingsPath);
    return values == HistoryValues::Cut ? base::CutDialogValue(value) : value;
}

}   // namespace

bool PushHistory(std::string_view value, std::string_view section, std::string_view base, unsigned n,
                 const std::string& settingsPath, HistoryValues values) {
    for (unsigned i = 1; i <= n; ++i)
        if (readEntry(section, base, i, settingsPath, values) == value) return false;
    // The shift and the new entry go into the file in one write, so a value the file cannot hold
    // leaves the list as it was instead of half shifted.
    std::vector<platform::ProfileEntry> entries;
    for (unsigned i = n; i >= 2; --i) {
        std::string older = readEntry(section, base, i - 1, settingsPath, HistoryValues::Whole);
        if (!older.empty()) entries.push_back({keyOf(base, i), std::move(older)});
    }
    entries.push_back({keyOf(base, 1), std::string(value)});
    return platform::WritePrivateProfileEntries(section, entries, settingsPath);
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
