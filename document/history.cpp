// The one writer and the one reading rule of every history list.
#include "document/history.h"

#include "base/dialog_value.h"
#include "base/paths.h"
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

int PushHistory(std::string_view value, std::string_view section, std::string_view base, unsigned n,
                const std::string& settingsPath, HistoryValues values) {
    for (unsigned i = 1; i <= n; ++i)
        if (readEntry(section, base, i, settingsPath, values) == value) return 0;
    for (unsigned i = n; i >= 2; --i) {
        const std::string older = readEntry(section, base, i - 1, settingsPath, HistoryValues::Whole);
        if (!older.empty()) platform::WritePrivateProfileString(section, keyOf(base, i), older, settingsPath);
    }
    platform::WritePrivateProfileString(section, keyOf(base, 1), value, settingsPath);
    return 1;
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
    const std::size_t room = m > name.size() + 5 ? m - name.size() - 5 : 0;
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
