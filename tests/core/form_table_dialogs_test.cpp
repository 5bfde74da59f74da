// The form command and the blank table command through their dialogs.
#include <gtest/gtest.h>

#include "base/commands.h"
#include "markup/blank_table.h"
#include "platform/messages.h"
#include "tests/core/harness.h"
#include "tests/core/markup_fixture.h"

using markup_testing::optionsText;
using platform::headless::HeadlessDialog;
using platform::headless::ShownMessage;
using testing_support::Harness;

// Drives the form and blank table commands on a headless editor and checks the edit control, the
// settings file and the message boxes. A test starts a Harness from a text picture, queues a
// script that plays the user by control number, then sends the command; the script has to be
// queued first because the dialog runs inside that call. One test needs no window and compares the
// generated table with its computed length.
TEST(FormCommand, WrapsTheSelection) {
    struct Case {
        std::string_view rule;
        int tagStyle;
        std::string action;
        bool get;
        std::string_view after;
    };
    const Case cases[] = {
        {"GET has two blanks before ACTION", 0, "/cgi-bin/f", true,
         "a[<FORM METHOD=\"GET\"  ACTION=\"/cgi-bin/f\">Name: </FORM>]b"},
        {"POST, upper case whatever the tag case", 1, "/p", false,
         "a[<FORM METHOD=\"POST\" ACTION=\"/p\">Name: </FORM>]b"},
        {"a quote in the action is escaped", 0, "x\"y", false,
         "a[<FORM METHOD=\"POST\" ACTION=\"x&quot;y\">Name: </FORM>]b"},
        {"an empty action is accepted", 0, "", false, "a[<FORM METHOD=\"POST\" ACTION=\"\">Name: </FORM>]b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        Harness h("a[Name: ]b", optionsText(c.tagStyle));
        h.platform.dialogScripts.push_back([&](HeadlessDialog& d) {
            EXPECT_EQ(d.caption(), "Create Form and Action");
            d.type(101, c.action);
            if (c.get) d.click(105);
            d.press(platform::IDOK);
        });
        h.command(base::CMD_FORM);
        EXPECT_EQ(h.editState(), c.after);
        // The whole file is compared, so the form command may add nothing else. The action is
        // stored as typed, x"y without the &quot; of the page, and an empty action adds no section
        // at all.
        EXPECT_EQ(h.settings(),
                  optionsText(c.tagStyle) + (c.action.empty() ? "" : "[FORM]\r\nlast1=" + c.action + "\r\n"));
    }
}

// The selection is checked before any dialog opens, so no script is queued here; the message
// appears with the warning option at 0 and at 1.
TEST(FormCommand, NeedsASelectionWhateverTheWarningSays) {
    for (int warning : {0, 1}) {
        SCOPED_TRACE(warning);
        Harness h("a|b", optionsText(0, warning));
        h.command(base::CMD_FORM);
        EXPECT_EQ(h.platform.messages, (std::vector<ShownMessage>{{"Select text for FORM", "Please can you...", 0}}));
        EXPECT_TRUE(h.platform.dialogsRun.empty());
        EXPECT_EQ(h.editState(), "a|b");
    }
}

TEST(FormDialog, OpensWithPostAndTheLastAction) {
    Harness h("[x]");
    h.platform.dialogScripts.push_back([](HeadlessDialog& d) {
        EXPECT_EQ(d.control(101).text, "");
        EXPECT_TRUE(d.control(104).checked);
        d.type(101, "/first");
        d.click(105);
        EXPECT_FALSE(d.control(104).checked);
        d.press(platform::IDOK);
    });
    h.command(base::CMD_FORM);
    h.platform.dialogScripts.push_back([](HeadlessDialog& d) {
        EXPECT_EQ(d.control(101).text, "/first");
        EXPECT_EQ(d.control(103).items, std::vector<std::string>{"/first"});
        // The first run ended on GET, yet the dialog opens on POST again: the action is
        // remembered, the method is not.
        EXPECT_TRUE(d.control(104).checked);
        EXPECT_FALSE(d.control(105).checked);
        d.press(platform::IDOK);
    });
    h.command(base::CMD_FORM);
    // After the first run the selection covers the new tags as well, so the second run wraps the
    // GET form inside a POST form.
    EXPECT_EQ(h.editState(),
              "[<FORM METHOD=\"POST\" ACTION=\"/first\"><FORM METHOD=\"GET\"  ACTION=\"/first\">x</FORM></FORM>]");
}

TEST(FormDialog, CancelInsertsAndWritesNothing) {
    Harness h("[x]");
    h.platform.dialogScripts.push_back([](HeadlessDialog& d) {
        d.type(101, "/a");
        d.press(platform::IDCANCEL);
    });
    h.command(base::CMD_FORM);
    EXPECT_EQ(h.editState(), "[x]");
    // Started without settings text, the harness creates no settings file, and a missing file
    // reads as "".
    EXPECT_EQ(h.settings(), "");
}

namespace {

struct TableAnswer {
    std::string rows, columns;
    bool headingRow = false, headingColumn = false;
};

void answerTable(platform::headless::HeadlessPlatform& p, const TableAnswer& a) {
    // The answer is captured by value because the script runs after this function has returned,
    // when a temporary passed by the caller is already gone.
    p.dialogScripts.push_back([a](HeadlessDialog& d) {
        d.type(101, a.rows);
        d.type(102, a.columns);
        if (a.headingRow) d.click(103);
        if (a.headingColumn) d.click(104);
        d.press(platform::IDOK);
    });
}

}   // namespace

// The table goes in at the start of the selection and replaces nothing: a[sel] becomes a[table
// sel], with the selection grown to take in the table, while a bare caret ends up behind it. A
// cell is TH when either heading flag covers it, so 1 x 1 with both flags gives a single TH.
// Blanks around a number, as in " 2 ", are accepted.
TEST(BlankTable, InsertsTheSkeletonInFrontOfTheSelection) {
    struct Case {
        std::string_view rule;
        int tagStyle;
        TableAnswer answer;
        std::string_view before, after;
    };
    const Case cases[] = {
        {"the example: first row heading",
         2,
         {"2", "3", true, false},
         "|",
         "<TABLE BORDER=1>\r\n<TR><TH></TH><TH></TH><TH></TH></TR>\r\n<TR><TD></TD><TD></TD><TD></TD></TR>\r\n"
         "</TABLE>\r\n|"},
        {"1 x 1 with both headings",
         0,
         {"1", "1", true, true},
         "|",
         "<TABLE BORDER=1>\r\n<TR><TH></TH></TR>\r\n</TABLE>\r\n|"},
        {"first column heading only",
         0,
         {" 2 ", "2", false, true},
         "|",
         "<TABLE BORDER=1>\r\n<TR><TH></TH><TD></TD></TR>\r\n<TR><TH></TH><TD></TD></TR>\r\n</TABLE>\r\n|"},
        {"lower case, BORDER too; selection kept behind it",
         1,
         {"1", "2"},
         "a[sel]",
         "a[<table border=1>\r\n<tr><td></td><td></td></tr>\r\n</table>\r\nsel]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        Harness h(c.before, optionsText(c.tagStyle));
        answerTable(h.platform, c.answer);
        h.command(base::CMD_INSERT_BLANK_TABLE);
        EXPECT_EQ(h.editState(), c.after);
    }
}

TEST(BlankTable, TheSkeletonHasItsStatedLength) {
    for (const std::uint16_t rows : std::initializer_list<std::uint16_t>{1, 3, 17})
        for (const std::uint16_t columns : std::initializer_list<std::uint16_t>{1, 4, 9}) {
            // Columns come before rows in this initializer, the reverse of the loops; swapped
            // values would still compile.
            const markup::TableParameters table{columns, rows, 1, 1, 1};
            EXPECT_EQ(markup::BlankTable(table).size(), markup::BlankTableLength(table));
        }
}

// Each pair has one bad size: empty, zero, not a number, negative, or 65536, one more than 16 bits
// can hold.
TEST(BlankTable, AMissingSizeKeepsTheDialogOpen) {
    const std::vector<ShownMessage> box = {{"Rows and colums must be set", "Table Construction Error", 0}};
    for (const TableAnswer& bad : {TableAnswer{"", "3"}, TableAnswer{"2", "0"}, TableAnswer{"x", "2"},
                                   TableAnswer{"-1", "2"}, TableAnswer{"2", "65536"}}) {
        SCOPED_TRACE(bad.rows + " x " + bad.columns);
        Harness h("|");
        bool stillOpen = false;
        h.platform.dialogScripts.push_back([&](HeadlessDialog& d) {
            EXPECT_EQ(d.caption(), "Create BlankTable");
            d.type(101, bad.rows);
            d.type(102, bad.columns);
            d.press(platform::IDOK);
            // Read between the two presses of OK: the first must leave the dialog open, and the
            // second, with 1 x 1, ends it. The flag starts false, so a script that never ran fails
            // the test too.
            stillOpen = !d.ended();
            d.type(101, "1");
            d.type(102, "1");
            d.press(platform::IDOK);
        });
        h.command(base::CMD_INSERT_BLANK_TABLE);
        EXPECT_TRUE(stillOpen);
        // Exactly one box, so the corrected sizes raised no second message.
        EXPECT_EQ(h.platform.messages, box);
        EXPECT_EQ(h.text(), "<TABLE BORDER=1>\r\n<TR><TD></TD></TR>\r\n</TABLE>\r\n");
    }
}

TEST(BlankTable, ATableThatDoesNotFitIsRefusedWhole) {
    const std::string outOfSpace = "Edit control out of space. Please use pagesnip to split your file.";
    struct Case {
        std::string_view rule;
        std::string document, rows, columns;
    };
    // At nine characters or more a cell, 65535 x 65535 needs over 38 thousand million characters,
    // more than a 32-bit length can count. The 1 x 1 table is 18 + 20 + 10 = 48 characters, which
    // would bring the second document to 64038. Both must leave the text untouched, with no
    // partial table.
    const Case cases[] = {
        {"larger than the control can ever hold", "abc", "65535", "65535"},
        {"larger than the room left", std::string(63990, 'x'), "1", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        Harness h(c.document + "|");
        answerTable(h.platform, {c.rows, c.columns});
        h.command(base::CMD_INSERT_BLANK_TABLE);
        EXPECT_EQ(h.text(), c.document);
        EXPECT_EQ(h.messageTexts(), std::vector<std::string>{outOfSpace});
    }
}

TEST(BlankTable, CancelInsertsNothing) {
    Harness h("a|");
    markup_testing::cancel(h.platform);
    h.command(base::CMD_INSERT_BLANK_TABLE);
    EXPECT_EQ(h.editState(), "a|");
    EXPECT_TRUE(h.platform.messages.empty());
}

// The action is given as UTF-8, C3 A9, and must arrive as the single byte E9, while the E9 already
// selected stays as it is.
TEST(FormCommand, AWindows1252PageGetsItsOwnBytes) {
    Harness h("[\xE9]");
    markup_testing::answer(h.platform, "/caf\xC3\xA9");
    h.command(base::CMD_FORM);
    EXPECT_EQ(h.editState(), "[<FORM METHOD=\"POST\" ACTION=\"/caf\xE9\">\xE9</FORM>]");
}
