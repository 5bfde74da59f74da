// The shell's command table: File, Edit, Search, Help, the recent files and the browser commands.
#include "shell/command_table.h"

#include <algorithm>

#include "base/commands.h"
#include "dialogs/about_dialog.h"
#include "settings/browsers.h"
#include "settings/editor_font.h"
#include "settings/options.h"
#include "shell/browser_commands.h"
#include "shell/edit_commands.h"
#include "shell/file_commands.h"
#include "shell/find_dialog.h"
#include "shell/view_commands.h"
#include "shell/wndproc.h"

namespace shell {

using namespace base;
namespace {

// Pairs command numbers with handlers of one signature and looks a handler up by its number.
// findShellCommand scans the span that shellCommands returns and gives a pointer to the matching
// row, or null. The recent-file numbers take one more step: each has its own recentFile instance,
// which sends CMD_OPEN_RECENT with its entry number, and the row for that command leads to
// OpenRecentCommand. Number 162, for example, reaches recentFile<2>, which has the setting File2
// opened.
template <int Entry>
std::intptr_t recentFile(std::intptr_t) {
    return SendCommand(CMD_OPEN_RECENT, Entry);
}

std::intptr_t aboutCommand(std::intptr_t) { return dialogs::AboutCommand(); }

// Each number needs a single row, because the lookup stops at the first match and a second row
// would never be reached. The recent-file rows must cover CMD_RECENT_FIRST to CMD_RECENT_LAST
// without a gap, so widening that range takes another row here as well.
constexpr ShellCommand SHELL_COMMANDS[] = {
    {CMD_NEW_DOCUMENT, NewDocumentCommand},
    {CMD_NEW_WINDOW, NewWindowCommand},
    {CMD_OPEN, OpenCommand},
    {CMD_SAVE, SaveCommand},
    {CMD_SAVE_AS, SaveAsCommand},
    {CMD_INSERT_FILE, InsertFileCommand},
    {CMD_PRINT, PrintCommand},
    {CMD_EXIT, ExitCommand},
    {CMD_UNDO, UndoCommand},
    {CMD_CUT, CutCommand},
    {CMD_COPY, CopyCommand},
    {CMD_PASTE, PasteCommand},
    {CMD_DELETE, DeleteCommand},
    {CMD_SELECT_ALL, SelectAllCommand},
    {CMD_TIME_DATE, TimeDateCommand},
    {CMD_WORD_WRAP, WordWrapCommand},
    {CMD_STATUS_BAR, StatusBarCommand},
    {CMD_LINE_NUMBERS, LineNumbersCommand},
    {CMD_FONT, settings::FontCommand},
    {CMD_OPTIONS, settings::OptionsCommand},
    {CMD_FIND, FindCommand},
    {CMD_FIND_NEXT, FindNextCommand},
    {CMD_REPLACE, ReplaceCommand},
    {CMD_HELP, HelpCommand},
    {CMD_ABOUT, aboutCommand},
    {CMD_TEST_PAGE, TestPage},
    {CMD_BROWSERS_SETUP, settings::BrowsersSetup},
    {CMD_BROWSER_RELOAD, ReloadBrowser},
    {CMD_OPEN_RECENT, OpenRecentCommand},
    {CMD_RECENT_FIRST, recentFile<1>},
    {CMD_RECENT_FIRST + 1, recentFile<2>},
    {CMD_RECENT_FIRST + 2, recentFile<3>},
    {CMD_RECENT_FIRST + 3, recentFile<4>},
    {CMD_RECENT_LAST, recentFile<5>},
};

}   // namespace

std::span<const ShellCommand> shellCommands() { return SHELL_COMMANDS; }

const ShellCommand* findShellCommand(int number) {
    const auto commands = shellCommands();
    const auto it =
        std::find_if(commands.begin(), commands.end(), [&](const ShellCommand& c) { return c.number == number; });
    // The pointer leads into the constant array itself, so it stays valid for the whole run and
    // the caller owns nothing.
    return it == commands.end() ? nullptr : &*it;
}

}   // namespace shell
