// The word-wrap, status bar and line-number switches of the Edit menu.
#include "shell/view_commands.h"

#include <string>

#include "base/app_state.h"
#include "base/commands.h"
#include "platform/edit_control.h"
#include "platform/profile.h"
#include "shell/status_line.h"

namespace shell {
namespace {

// Keeps three things in step for a view switch: its key in the settings file, the part of the
// window it governs and the check on its menu item. The status bar and the line numbers also have
// a value in AppState, which the apply functions read, so it must be stored before they run. Word
// wrap has no such copy: its state is read from the file whenever it is needed.
constexpr const char* VIEW = "View";
constexpr const char* GENERAL = "General";

void applyStatusBar(platform::MainWindow& window) {
    const bool on = base::app().StatusBar != 0;
    window.showStatusBar(on);
    window.menuBar().checkCommand(base::CMD_STATUS_BAR, on);
    // Fills the bar as soon as it shows; with the bar off this call returns without setting any
    // text.
    UpdateStatusLine();
}

void applyLineNumbers(platform::MainWindow& window) {
    const bool on = base::app().LineNumbers != 0;
    window.showLineNumbers(on);
    window.menuBar().checkCommand(base::CMD_LINE_NUMBERS, on);
}

// Flips the key's value in memory and in the settings file; the window shows it.
std::intptr_t toggle(int& value, const char* key, void (*apply)(platform::MainWindow&)) {
    base::AppState& s = base::app();
    value = value ? 0 : 1;
    platform::WritePrivateProfileString(VIEW, key, std::to_string(value), s.settingsPath);
    if (s.mainWindow) {
        // The value was flipped above through the reference into AppState, so apply already reads
        // the new state.
        apply(*s.mainWindow);
        s.mainWindow->drawMenuBar();
    }
    return 0;
}

}   // namespace

bool WordWrapSetting() {
    const std::string wrap = platform::GetPrivateProfileString(GENERAL, "WordWrap", "n", base::app().settingsPath, 2);
    // Only a small "n" in first place turns wrapping off: "no" gives false, while "N", "y" and an
    // empty value give true.
    return wrap.empty() || wrap[0] != 'n';
}

void LoadViewSettings(platform::MainWindow& window) {
    base::AppState& s = base::app();
    // Both values are stored before the apply calls below, which take them from AppState and not
    // as arguments.
    s.StatusBar = platform::GetPrivateProfileInt(VIEW, "StatusBar", 1, s.settingsPath);
    s.LineNumbers = platform::GetPrivateProfileInt(VIEW, "LineNumbers", 0, s.settingsPath);
    applyStatusBar(window);
    applyLineNumbers(window);
    window.menuBar().checkCommand(base::CMD_WORD_WRAP, WordWrapSetting());
}

// The control wraps or scrolls at once; the key keeps the choice for the next window.
std::intptr_t WordWrapCommand(std::intptr_t) {
    base::AppState& s = base::app();
    // The new state is the opposite of what the file says now, so the key must be written for the
    // next switch to go the other way.
    const bool on = !WordWrapSetting();
    platform::WritePrivateProfileString(GENERAL, "WordWrap", on ? "y" : "n", s.settingsPath);
    if (s.editWindow) s.editWindow->setWordWrap(on);
    if (s.mainWindow) {
        s.mainWindow->menuBar().checkCommand(base::CMD_WORD_WRAP, on);
        s.mainWindow->drawMenuBar();
    }
    return 0;
}

std::intptr_t StatusBarCommand(std::intptr_t) { return toggle(base::app().StatusBar, "StatusBar", applyStatusBar); }

std::intptr_t LineNumbersCommand(std::intptr_t) {
    return toggle(base::app().LineNumbers, "LineNumbers", applyLineNumbers);
}

}   // namespace shell
