// Every command the menu or the accelerator table sends has a handler, in one table or the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "markup/command_table.h"
#include "resources/accelerators.h"
#include "resources/menu.h"
#include "shell/command_table.h"
#include "tests/core/commands_to_come.h"

namespace {

// Goes down through every level of the menu, adding commands in the order they stand, repeats
// included. An item without items of its own ends the descent.
void collectCommands(const std::vector<platform::MenuItem>& items, std::vector<int>& commands) {
    for (const platform::MenuItem& item : items) {
        if (item.kind == platform::MenuItem::Kind::Command) commands.push_back(item.command);
        collectCommands(item.items, commands);
    }
}

// Joins the two sources that can send a command, so one list serves both tests.
std::vector<int> sentCommands() {
    std::vector<int> commands;
    collectCommands(resources::mainMenu().popups, commands);
    for (const platform::Accelerator& a : resources::ACCELERATORS) commands.push_back(a.command);
    return commands;
}

// A command may be handled by the shell's table or by the markup table; one of them is enough, and
// the markup table is asked only when the shell has no entry.
bool hasHandler(int command) { return shell::findShellCommand(command) || markup::HasMarkupCommand(command); }

}   // namespace

TEST(CommandVocabulary, EveryMenuItemAndAcceleratorHasAHandler) {
    for (int command : sentCommands()) {
        // A listed command is excused here and checked in the next test instead, so it cannot stay
        // listed after its handler has landed.
        if (testing_support::COMMANDS_TO_COME.count(command)) continue;
        EXPECT_TRUE(hasHandler(command)) << "command " << command << " has no handler";
    }
}

TEST(CommandVocabulary, CommandsToComeAreStillWithoutHandlerAndInTheMenu) {
    const std::vector<int> sent = sentCommands();
    for (int command : testing_support::COMMANDS_TO_COME) {
        EXPECT_FALSE(hasHandler(command)) << "command " << command << " has landed: take it off the list";
        EXPECT_NE(std::find(sent.begin(), sent.end(), command), sent.end()) << command;
    }
}
