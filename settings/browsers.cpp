// The keys of [Browsers], read and written at the moment of use.
#include "settings/browsers.h"

#include <array>
#include <cstdint>
#include <filesystem>

#include "base/app_state.h"
#include "base/decimal.h"
#include "document/history.h"
#include "platform/profile.h"

namespace settings {

namespace {

constexpr const char* HISTORY_BASE = "last";

const std::string& settingsFile() { return base::app().settingsPath; }
unsigned historyLength() { return static_cast<std::uint16_t>(base::app().options.LastImages); }

bool beginsWithChromiumName(std::string_view name) {
    constexpr std::array<std::string_view, 3> prefixes{"chromium", "chrome", "google-chrome"};
    for (std::string_view prefix : prefixes)
        if (name.substr(0, prefix.size()) == prefix) return true;
    return false;
}

}   // namespace

std::string ReadDefaultBrowser() {
    return platform::GetPrivateProfileString(BROWSERS_SECTION, "Default", "", settingsFile());
}

void WriteDefaultBrowser(std::string_view path) {
    platform::WritePrivateProfileString(BROWSERS_SECTION, "Default", path, settingsFile());
}

std::string ReadReloadId() { return platform::GetPrivateProfileString(BROWSERS_SECTION, "ID", "", settingsFile()); }

void WriteReloadId(unsigned number) {
    platform::WritePrivateProfileString(BROWSERS_SECTION, "ID", std::to_string(number), settingsFile());
}

std::vector<std::string> ReadBrowserHistory() {
    return document::ReadHistory(BROWSERS_SECTION, HISTORY_BASE, historyLength(), settingsFile(),
                                 document::HistoryValues::Whole);
}

void AddBrowserToHistory(std::string_view path) {
    document::PushHistory(path, BROWSERS_SECTION, HISTORY_BASE, historyLength(), settingsFile(),
                          document::HistoryValues::Whole);
}

bool IsChromiumFamily(const std::string& path) {
    if (beginsWithChromiumName(document::FileNameOf(path))) return true;
    std::error_code error;
    const std::filesystem::path target = std::filesystem::canonical(path, error);
    return !error && beginsWithChromiumName(target.filename().string());
}

}   // namespace settings
