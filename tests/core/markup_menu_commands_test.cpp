// The markup menus' commands as the accelerators and the shared menu items reach them.
#include <gtest/gtest.h>

#include <set>

#include "base/commands.h"
#include "resources/accelerators.h"
#include "resources/menu.h"
#include "tests/core/commands_to_come.h"
#include "tests/core/harness.h"
#include "tests/core/markup_fixture.h"

using testing_support::Harness;

namespace {

// Checks that markup commands with an accelerator insert their markup, and that a command still
// works when its menu has been removed. The first test gathers the command numbers of the markup
// menus, counts the accelerators that lead to one of them, and then sends a fixed list of
// commands, each to a fresh editor. The second starts the editor with an option that takes a menu
// away.
constexpr int FIRST_MARKUP_MENU = 2;
constexpr int LAST_MARKUP_MENU = 11;
constexpr int INSERT_CUSTOM_COLOUR = 93;

// Goes down into submenus; a heading or separator adds no number itself, but its children are
// still visited.
void collectCommands(const platform::MenuItem& item, std::vector<int>& commands) {
    if (item.kind == platform::MenuItem::Kind::Command) commands.push_back(item.command);
    for (const platform::MenuItem& child : item.items) collectCommands(child, commands);
}

// The commands of the ten markup menus, and Tools > Insert Custom Colour.
std::vector<int> markupMenuCommands() {
    const platform::MenuBar& menu = resources::mainMenu();
    std::vector<int> commands{INSERT_CUSTOM_COLOUR};
    // Also stops at the number of popups, so a shorter menu bar yields fewer commands instead of
    // an access past its end.
    for (int p = FIRST_MARKUP_MENU; p <= LAST_MARKUP_MENU && p < static_cast<int>(menu.popups.size()); ++p)
        collectCommands(menu.popups[p], commands);
    return commands;
}

}   // namespace

TEST(MarkupMenuCommands, AcceleratorsReachTheirMarkup) {
    struct Case {
        int command;
        std::string_view after;
    };
    const Case cases[] = {
        {53, "[<P>x</P>]"},
        {511, "[<H1>x</H1>]"},
        {516, "[<H6>x</H6>]"},
        {531, "[ ALIGN=\"LEFT\" x]"},
        {532, "[ ALIGN=\"CENTER\" x]"},
        {533, "[ ALIGN=\"RIGHT\" x]"},
        {541, "[<BR>x]"},
        {54, "[<HR>x]"},
        {561, "x|"},
        {601, "[<B>x</B>]"},
        {602, "[<I>x</I>]"},
        {606, "[<EM>x</EM>]"},
        {612, "[<U>x</U>]"},
        {614, "[<BLOCKQUOTE>\r\nx\r\n</BLOCKQUOTE>]"},
        {741, "[<LI>x</LI>]"},
    };
    const std::vector<int> menuCommands = markupMenuCommands();
    const std::set<int> markupCommands(menuCommands.begin(), menuCommands.end());
    int markupAccelerators = 0;
    for (const platform::Accelerator& a : resources::ACCELERATORS) {
        if (!markupCommands.count(a.command) || testing_support::COMMANDS_TO_COME.count(a.command)) continue;
        ++markupAccelerators;
    }
    // Counts keys, not commands: two keys for one command add two. Adding or removing a markup
    // accelerator changes this figure, and so does taking its command off COMMANDS_TO_COME.
    EXPECT_EQ(markupAccelerators, 23);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Harness h("[x]");
        h.command(c.command);
        EXPECT_EQ(h.editState(), c.after);
    }
}

TEST(MarkupMenuCommands, RemovedMenusLeaveSharedCommandsWorking) {
    Harness h("[x]", "[Options]\r\nHTML3Menu=1\r\n");
    // The position -1 means that the bar has no such popup, yet command 5002 is still found
    // elsewhere in it.
    EXPECT_EQ(h.window.menuBar().popupPosition("HTML3"), -1);
    EXPECT_NE(h.window.menuBar().findCommand(5002), nullptr);
    markup_testing::answer(h.platform, "40");
    h.command(base::CMD_IMAGE_WIDTH);
    EXPECT_EQ(h.editState(), "[ WIDTH=40 x]");
}
