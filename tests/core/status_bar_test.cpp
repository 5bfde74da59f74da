// The status bar's four texts and the View switches of the Edit menu, on the headless window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/app_state.h"
#include "base/commands.h"
#include "resources/menu.h"
#include "tests/core/harness.h"

using platform::MenuItem;
using platform::StatusLine;
using testing_support::Harness;
using testing_support::TempDir;
using testing_support::writeFile;

namespace {

// Only commands are listed, in menu order; separators and popups are left out. Two texts next to
// each other here may therefore have a separator between them in the menu.
std::vector<std::string> editItems(Harness& h) {
    std::vector<std::string> texts;
    for (const MenuItem& item : h.window.menuBar().popups.at(resources::MENU_EDIT).items)
        if (item.kind == MenuItem::Kind::Command) texts.push_back(item.text);
    return texts;
}

// Looks at the window's present menu on each call, so it sees a tick changed by the command
// before. The command must be in the menu, as the result is used without a test for null.
bool checked(Harness& h, int command) { return h.window.menuBar().findCommand(command)->checked; }

}   // namespace

TEST(StatusBar, CaretPlaceCountsLinesAndCharactersFromOne) {
    struct Case {
        const char* rule;
        // The page with its caret drawn in: "|" is the caret, and square brackets enclose a
        // selection.
        const char* picture;
        const char* position;
        const char* encoding;
    };
    const Case cases[] = {
        {"an empty page", "|", "Line 1, Column 1", "UTF-8"},
        {"within the first line", "ab|c", "Line 1, Column 3", "UTF-8"},
        {"after CR LF", "a\r\nbc|", "Line 2, Column 3", "UTF-8"},
        {"after a lone LF and a lone CR", "a\nb\rc|", "Line 3, Column 2", "UTF-8"},
        {"a UTF-8 sequence is one character", "\xC3\xA9\xE2\x82\xAC|x", "Line 1, Column 3", "UTF-8"},
        {"a Windows-1252 byte is one character", "\xE9\xE9|", "Line 1, Column 3", "Windows-1252"},
        {"a selection made forwards: its end", "a[bc]d", "Line 1, Column 4", "UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        Harness h(c.picture);
        EXPECT_EQ(h.window.statusLine.position, c.position);
        EXPECT_EQ(h.window.statusLine.encoding, c.encoding);
    }
}

TEST(StatusBar, ModifiedFollowsEditsAndSaves) {
    TempDir files;
    writeFile(files.file("page.htm"), "<P>hi</P>\r\n");
    Harness h("", "", files.file("page.htm"));
    // The file holds only a paragraph, yet the element path starts with html and body.
    EXPECT_EQ(h.window.statusLine, (StatusLine{"Line 1, Column 1", "UTF-8", "CR LF", "", "html > body > p"}));
    EXPECT_TRUE(h.window.statusBarShown);
    h.edit().type("x");
    EXPECT_EQ(h.window.statusLine, (StatusLine{"Line 1, Column 2", "UTF-8", "CR LF", "Modified", "html > body > p"}));
    h.command(base::CMD_SAVE);
    EXPECT_EQ(h.window.statusLine.modified, "");
    // Undo steps back past the save, so the text differs from the file again and Modified returns.
    h.command(base::CMD_UNDO);
    EXPECT_EQ(h.window.statusLine, (StatusLine{"Line 1, Column 1", "UTF-8", "CR LF", "Modified", "html > body > p"}));
}

TEST(ViewSwitches, FollowWordWrapCheckedWhenOnAndKeptForTheNextStart) {
    Harness h("a|");
    const std::vector<std::string> items = editItems(h);
    const auto wrap = std::find(items.begin(), items.end(), "&Word Wrap");
    ASSERT_NE(wrap, items.end());
    // The next lines read two entries after Word Wrap, so at least three must remain, counting
    // itself.
    ASSERT_GE(items.end() - wrap, 3);
    EXPECT_EQ(wrap[1], "Status &Bar");
    EXPECT_EQ(wrap[2], "&Line Numbers");
    EXPECT_TRUE(checked(h, base::CMD_STATUS_BAR));
    EXPECT_FALSE(checked(h, base::CMD_LINE_NUMBERS));
    EXPECT_FALSE(h.window.lineNumbersShown);

    // Taken before the switches, so that only their own redraws are counted: one for each command.
    const int redraws = h.window.menuRedraws;
    h.command(base::CMD_STATUS_BAR);
    h.command(base::CMD_LINE_NUMBERS);
    EXPECT_FALSE(h.window.statusBarShown);
    EXPECT_TRUE(h.window.lineNumbersShown);
    EXPECT_FALSE(checked(h, base::CMD_STATUS_BAR));
    EXPECT_TRUE(checked(h, base::CMD_LINE_NUMBERS));
    EXPECT_EQ(h.window.menuRedraws, redraws + 2);
    EXPECT_TRUE(h.messageTexts().empty());   // at once, no restart message
    EXPECT_NE(h.settings().find("[View]\r\nStatusBar=0\r\nLineNumbers=1\r\n"), std::string::npos) << h.settings();

    // A hidden status bar is not kept up to date: typing costs it nothing.
    const StatusLine before = h.window.statusLine;
    // Were the hidden bar kept up to date, the caret would move from column 2 to column 5 and the
    // comparison would fail.
    h.edit().type("xyz");
    EXPECT_EQ(h.window.statusLine, before);

    // The settings the first window wrote become the second one's starting settings, which stands
    // for closing the program and starting it again.
    Harness next("", h.settings());
    EXPECT_FALSE(next.window.statusBarShown);
    EXPECT_TRUE(next.window.lineNumbersShown);
    EXPECT_FALSE(checked(next, base::CMD_STATUS_BAR));
    EXPECT_TRUE(checked(next, base::CMD_LINE_NUMBERS));
    // This bar was hidden from the start, so its texts must be filled in by the switch itself,
    // without waiting for an edit.
    next.command(base::CMD_STATUS_BAR);
    EXPECT_TRUE(next.window.statusBarShown);
    EXPECT_EQ(next.window.statusLine.position, "Line 1, Column 1");   // shown with the current texts at once
}
