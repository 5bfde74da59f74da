// The Edit and Help menus' commands on the headless backend.
#include <gtest/gtest.h>

#include "base/app_state.h"
#include "base/commands.h"
#include "document/date_text.h"
#include "platform/messages.h"
#include "tests/core/harness.h"

using testing_support::Harness;

// tm_year counts from 1900 and tm_mon from 0, so 96 and 6 mean July 1996. Day 4, hour 9, minute 5
// and second 3 must come out padded to two digits.
TEST(DateText, EnglishFixedWidth) {
    std::tm t{};
    t.tm_year = 96, t.tm_mon = 6, t.tm_mday = 4, t.tm_wday = 4, t.tm_hour = 9, t.tm_min = 5, t.tm_sec = 3;
    EXPECT_EQ(document::DateText(t), "Thu Jul 04 09:05:03 1996");
}

TEST(EditCommands, TimeDateGoesInFrontOfTheSelection) {
    Harness h("ab[cd]");
    // This many seconds after the start of 1970 is 4 July 1996, 09:05:03 UTC, the time the
    // expected text shows.
    h.platform.clock = 836471103;
    h.command(base::CMD_TIME_DATE);
    // The text goes in at offset 2 and the selection moves along with "cd", so nothing selected is
    // overwritten.
    EXPECT_EQ(h.editState(), "ab[Thu Jul 04 09:05:03 1996cd]");
    Harness caret("x|");
    caret.platform.clock = 836471103;
    caret.command(base::CMD_TIME_DATE);
    EXPECT_EQ(caret.editState(), "xThu Jul 04 09:05:03 1996|");
}

// The control switches at once, the item shows the state, and the key keeps it for the next start.
TEST(EditCommands, WordWrapSwitchesAtOnce) {
    Harness h;
    const auto checked = [&] { return h.window.menuBar().findCommand(base::CMD_WORD_WRAP)->checked; };
    EXPECT_FALSE(checked());
    h.command(base::CMD_WORD_WRAP);
    // The whole settings text is compared, so the command may write this one key and nothing else.
    EXPECT_EQ(h.settings(), "[General]\r\nWordWrap=y\r\n");
    EXPECT_TRUE(h.edit().wordWrap());
    EXPECT_TRUE(checked());
    h.command(base::CMD_WORD_WRAP);
    EXPECT_EQ(h.settings(), "[General]\r\nWordWrap=n\r\n");
    EXPECT_FALSE(h.edit().wordWrap());
    EXPECT_FALSE(checked());
    EXPECT_TRUE(h.messageTexts().empty());
    Harness wrapped("", "[General]\r\nWordWrap=y\r\n");
    EXPECT_TRUE(wrapped.window.menuBar().findCommand(base::CMD_WORD_WRAP)->checked);
}

TEST(EditCommands, SelectAllStopsAt32767) {
    // 40000 characters pass the largest signed 16-bit number, 32767, where the selection has to
    // end.
    Harness h(std::string(40000, 'x') + "|");
    h.command(base::CMD_SELECT_ALL);
    EXPECT_EQ(h.edit().selection(), (platform::Selection{0, 32767}));
}

TEST(EditCommands, ClipboardAndUndo) {
    Harness h("ab[cd]");
    h.command(base::CMD_CUT);
    EXPECT_EQ(h.editState(), "ab|");
    h.command(base::CMD_PASTE);
    h.command(base::CMD_PASTE);
    EXPECT_EQ(h.editState(), "abcdcd|");
    // Undo takes back the second paste alone, so "abcdcd" becomes "abcd" and not "ab".
    h.command(base::CMD_UNDO);
    EXPECT_EQ(h.text(), "abcd");
    h.edit().setSelection(0, 1);
    h.command(base::CMD_COPY);
    h.command(base::CMD_DELETE);
    EXPECT_EQ(h.editState(), "|bcd");
    // Copy must have replaced the "cd" that Cut put on the clipboard: pasting "a" in front of
    // "bcd" gives "abcd", while the older content would give "cdbcd".
    h.command(base::CMD_PASTE);
    EXPECT_EQ(h.text(), "abcd");
}

TEST(HelpCommand, OpensTheHelpPage) {
    Harness h;
    h.command(base::CMD_HELP);
    ASSERT_EQ(h.platform.helpOpened.size(), 1u);
    EXPECT_NE(h.platform.helpOpened[0].find("help/marquill.html"), std::string::npos);
}
