// The command registry against the menu bar, the accelerators and the toolbar.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "resources/accelerators.h"
#include "resources/menu.h"
#include "resources/toolbar_buttons.h"
#include "shell/command_registry.h"
#include "tests/core/commands_to_come.h"

namespace {

// Walks the menu depth first and adds each command before those below it. Items of other kinds add
// nothing themselves, but their own items are still visited, which is how nested popups are
// reached. A command that stands in two places is added twice.
void collectCommands(const std::vector<platform::MenuItem>& items, std::vector<int>& commands) {
    for (const platform::MenuItem& item : items) {
        if (item.kind == platform::MenuItem::Kind::Command) commands.push_back(item.command);
        collectCommands(item.items, commands);
    }
}

std::vector<int> menuCommands() {
    std::vector<int> commands;
    collectCommands(resources::mainMenu().popups, commands);
    return commands;
}

// The menu's commands followed by those of the accelerators. The toolbar's are not among them, so
// a command found only there does not count as sent.
std::vector<int> sentCommands() {
    std::vector<int> commands = menuCommands();
    for (const platform::Accelerator& a : resources::ACCELERATORS) commands.push_back(a.command);
    return commands;
}

}   // namespace

TEST(CommandRegistry, TableInvariants) {
    std::set<int> seen;
    // insert reports false for a number already in the set, which is how a second entry for the
    // same command shows.
    for (int number : shell::CommandNumbers()) EXPECT_TRUE(seen.insert(number).second) << number << " stands twice";

    // Commands still to be built are passed over here; the next test sees to it that they leave
    // the list once they have a handler.
    const auto expectHandler = [](int command, const char* from) {
        if (testing_support::COMMANDS_TO_COME.count(command)) return;
        EXPECT_TRUE(shell::HasCommand(command)) << from << " command " << command << " has no handler";
    };
    const std::vector<int> menu = menuCommands();
    // Guards the loop below, which would pass without checking anything if the walk found no
    // commands.
    EXPECT_GT(menu.size(), 300u);
    for (int command : menu) expectHandler(command, "menu");
    for (const platform::Accelerator& a : resources::ACCELERATORS) expectHandler(a.command, "accelerator");
    for (const resources::ToolbarButton& b : resources::TOOLBAR_BUTTONS) expectHandler(b.command, "toolbar");
    // A number without a command, so that a HasCommand that says yes to everything would not pass.
    EXPECT_FALSE(shell::HasCommand(9999));
}

// Holds the list to the truth from both sides: a listed command must have no handler yet, and the
// menu or an accelerator must send it. While the list is empty the loop has nothing to check.
TEST(CommandRegistry, CommandsToComeAreStillWithoutHandlerAndInTheMenu) {
    const std::vector<int> sent = sentCommands();
    for (int command : testing_support::COMMANDS_TO_COME) {
        EXPECT_FALSE(shell::HasCommand(command)) << "command " << command << " has landed: take it off the list";
        EXPECT_NE(std::find(sent.begin(), sent.end(), command), sent.end()) << command;
    }
}

namespace {

// An accelerator's key as menu items write it: "Ctrl+Shift+N", "Alt+1", "F10", "Ctrl+Del".
std::string keyNameOf(const platform::Accelerator& accelerator) {
    const platform::KeyChord chord = platform::chordOf(accelerator);
    // The order Ctrl, Alt, Shift is fixed, because the result is compared as text with what the
    // menu items show.
    std::string name =
        std::string(chord.ctrl ? "Ctrl+" : "") + (chord.alt ? "Alt+" : "") + (chord.shift ? "Shift+" : "");
    if (chord.key == platform::VK_RETURN) return name + "Enter";
    if (chord.key == platform::VK_DELETE) return name + "Del";
    if (chord.key == platform::VK_SPACE) return name + "Space";
    // The codes of the function keys follow one another, so F10, nine above VK_F1, gives 9 + 1 and
    // the name "F10".
    if (chord.key >= platform::VK_F1 && chord.key <= platform::VK_F12)
        return name + "F" + std::to_string(chord.key - platform::VK_F1 + 1);
    // For letters and digits a virtual key code equals the ASCII code of the capital letter or the
    // digit, so the code of N turns into "N" as it is.
    return name + static_cast<char>(chord.key);
}

// The same walk as collectCommands, but it keeps pointers to the items for their texts. They lead
// into the menu itself and are good only while that stays alive and unchanged.
void collectItems(const std::vector<platform::MenuItem>& items, std::vector<const platform::MenuItem*>& found) {
    for (const platform::MenuItem& item : items) {
        if (item.kind == platform::MenuItem::Kind::Command) found.push_back(&item);
        collectItems(item.items, found);
    }
}

}   // namespace

// A menu item shows every key that sends its command, after a tab; the edit control's own Undo
// key too.
TEST(CommandRegistry, MenuItemsShowTheirKeys) {
    const platform::MenuBar& menu = resources::mainMenu();
    std::vector<const platform::MenuItem*> items;
    collectItems(menu.popups, items);
    for (const platform::Accelerator& a : resources::ACCELERATORS) {
        const std::string key = keyNameOf(a);
        // An accelerator whose command has no menu item matches nothing here and passes. A command
        // with several items must show the key in each of them.
        for (const platform::MenuItem* item : items) {
            if (item->command != a.command) continue;
            const std::size_t tab = item->text.find('\t');
            ASSERT_NE(tab, std::string::npos) << item->text << " shows no key, " << key;
            // Blanks on both sides let only a whole key match: without them F1 would be found in
            // an item that shows F10. They also let an item show several keys with a blank between
            // them.
            const std::string shown = " " + item->text.substr(tab + 1) + " ";
            EXPECT_NE(shown.find(" " + key + " "), std::string::npos) << item->text << " does not show " << key;
        }
    }
    // Undo is checked by its whole text, since the loop above demands only the keys of the
    // accelerator table.
    const platform::MenuItem* undo = platform::findCommandIn(menu.popups, base::CMD_UNDO);
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->text, "&Undo\tCtrl+Z");
}

// The keys a Linux user presses, where the classic table leaves them free; the classic keys stay.
TEST(CommandRegistry, LinuxKeysBesideTheClassicOnes) {
    const std::pair<std::string, int> keys[] = {
        {"Ctrl+O", base::CMD_OPEN},  {"Ctrl+N", base::CMD_NEW_DOCUMENT}, {"Ctrl+Shift+N", base::CMD_NEW_WINDOW},
        {"Ctrl+P", base::CMD_PRINT}, {"Ctrl+Shift+Z", base::CMD_REDO},   {"F1", base::CMD_HELP},
        {"F3", base::CMD_FIND_NEXT}, {"Ctrl+Q", base::CMD_BLOCKQUOTE},   {"F10", base::CMD_OPEN},
    };
    // Gathers every command a key sends under the key's name, so that a key entered twice shows as
    // a list of two.
    std::map<std::string, std::vector<int>> table;
    for (const platform::Accelerator& a : resources::ACCELERATORS) table[keyNameOf(a)].push_back(a.command);
    // Asking the map for a key it lacks makes an empty list, so a missing key fails the comparison
    // and needs no check of its own.
    for (const auto& [key, command] : keys) EXPECT_EQ(table[key], std::vector<int>{command}) << key;
    for (const auto& [key, commands] : table) EXPECT_EQ(commands.size(), 1u) << key << " sends more than one command";
}
