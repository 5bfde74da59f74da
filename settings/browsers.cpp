// The keys of [Browsers], read and written at the moment of use.
#include "settings/browsers.h"

#include <array>
#include <filesystem>

#include "base/app_state.h"
#include "base/decimal.h"
#include "dialogs/dialog_history.h"
#include "document/history.h"
#include "platform/profile.h"

namespace settings {

namespace {

// Wraps the browser section of the settings file, whose path is taken from the application state
// at each call. Nothing is cached here, so a read follows what was last written. The history list
// goes through the dialog helpers; the family test reads no settings and judges a program by name
// alone.
const std::string& settingsFile() { return base::app().settingsPath; }

bool beginsWithChromiumName(std::string_view name) {
    // Prefixes cover variants such as google-chrome-beta and chromium-browser. The comparison is
    // case-sensitive.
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
    return dialogs::ReadDialogHistory(BROWSERS_SECTION, document::HistoryValues::Whole);
}

void AddBrowserToHistory(std::string_view path) {
    dialogs::PushDialogHistory(path, BROWSERS_SECTION, document::HistoryValues::Whole);
}

bool IsChromiumFamily(const std::string& path) {
    if (beginsWithChromiumName(document::FileNameOf(path))) return true;
    // A link named x-www-browser that leads to google-chrome fails the first test and passes this
    // one. A path that cannot be resolved counts as no match instead of throwing.
    std::error_code error;
    const std::filesystem::path target = std::filesystem::canonical(path, error);
    return !error && beginsWithChromiumName(target.filename().string());
}

}   // namespace settings
