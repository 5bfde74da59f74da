// The command registry against the menu bar, the accelerators and the toolbar.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "resources/accelerators.h"
#include "resources/menu.h"
#include "resources/toolbar_buttons.h"
#include "shell/command_registry.h"
#include "tests/core/commands_to_come.h"

namespace {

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

std::vector<int> sentCommands() {
    std::vector<int> commands = menuCommands();
    for (const platform::Accelerator& a : resources::ACCELERATORS) commands.push_back(a.command);
    return commands;
}

}   // namespace

TEST(CommandRegistry, TableInvariants) {
    std::set<int> seen;
    for (int number : shell::CommandNumbers()) EXPECT_TRUE(seen.insert(number).second) << number << " stands twice";

    const auto expectHandler = [](int command, const char* from) {
        if (testing_support::COMMANDS_TO_COME.count(command)) return;
        EXPECT_TRUE(shell::HasCommand(command)) << from << " command " << command << " has no handler";
    };
    const std::vector<int> menu = menuCommands();
    EXPECT_GT(menu.size(), 300u);
    for (int command : menu) expectHandler(command, "menu");
    for (const platform::Accelerator& a : resources::ACCELERATORS) expectHandler(a.command, "accelerator");
    for (const resources::ToolbarButton& b : resources::TOOLBAR_BUTTONS) expectHandler(b.command, "toolbar");
    EXPECT_FALSE(shell::HasCommand(9999));
}

TEST(CommandRegistry, CommandsToComeAreStillWithoutHandlerAndInTheMenu) {
    const std::vector<int> sent = sentCommands();
    for (int command : testing_support::COMMANDS_TO_COME) {
        EXPECT_FALSE(shell::HasCommand(command)) << "command " << command << " has landed: take it off the list";
        EXPECT_NE(std::find(sent.begin(), sent.end(), command), sent.end()) << command;
    }
}
