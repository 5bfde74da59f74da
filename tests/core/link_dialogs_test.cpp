// The anchor commands through the link and name dialogs: histories, schemes, Browse and the
// anchors they build.
#include <gtest/gtest.h>

#include "base/app_state.h"
#include "base/commands.h"
#include "tests/core/harness.h"
#include "tests/core/markup_fixture.h"

using markup_testing::optionsText;
using platform::headless::HeadlessDialog;
using testing_support::Harness;

namespace {

// The link dialog's fixed entries, compared whole and in order, so a scheme added to the dialog or
// moved there needs the same change here. They follow the history: with one stored target the list
// has 13 items.
const std::vector<std::string> SCHEMES = {"http://",  "ftp://",   "mailto:",  "https:///", "javascript:", "gopher://",
                                          "file:///", "news:///", "nntp:///", "wais:///",  "telnet:///",  "x-exec:///"};

// What the dialog showed before the user touched it. answerLink fills the members by position from
// one brace list, so their order must match that list.
struct Seen {
    std::string caption, field;
    std::vector<std::string> items;
    int selected = -1, focus = 0;
};

// The user looks at the dialog, types the value (unless it is null) and presses OK.
void answerLink(platform::headless::HeadlessPlatform& p, const char* typed, Seen* seen = nullptr) {
    // The script runs later, when a command opens the dialog. It holds two pointers and no copies,
    // so the typed text and the Seen must still exist by then.
    p.dialogScripts.push_back([typed, seen](HeadlessDialog& d) {
        if (seen) *seen = {d.caption(), d.control(101).text, d.control(103).items, d.control(103).selection, d.focus()};
        if (typed) d.type(101, typed);
        d.press(platform::IDOK);
    });
}

}   // namespace

// Square brackets mark the selection and a bar the caret, both in the text a case starts from and
// in the state it ends with.
TEST(AnchorCommands, BuildTheirMarkup) {
    struct Case {
        std::string_view rule;
        int tagStyle, warning, command;
        std::string_view before;
        const char* typed;
        std::string_view after;
    };
    using namespace base;
    // Tag style 1 gives lower-case tags, 0 and 2 upper case; the typed value keeps its case in
    // each. A null answer accepts the dialog's proposal. The HREF attribute command puts a blank,
    // the attribute and another blank in front of the selection; where the selection itself starts
    // with a blank, two blanks follow the attribute.
    const Case cases[] = {
        {"link around the selection, lower case", 1, 0, CMD_ANCHOR_HREF, "a[here]b", "x.htm",
         "a[<a href=\"x.htm\">here</a>]b"},
        {"link, upper case; the URL keeps its case", 0, 0, CMD_ANCHOR_HREF, "[Here]", "Pics/X.HTM",
         "[<A HREF=\"Pics/X.HTM\">Here</A>]"},
        {"tag case 2 leaves the stored upper case", 2, 0, CMD_ANCHOR_HREF, "[t]", "u", "[<A HREF=\"u\">t</A>]"},
        {"no selection, no warning: an empty anchor", 0, 0, CMD_ANCHOR_HREF, "a|b", "x.htm",
         "a[<A HREF=\"x.htm\"></A>]b"},
        {"a quote in the URL cannot end the attribute", 0, 0, CMD_ANCHOR_HREF, "[t]", "a\"b",
         "[<A HREF=\"a&quot;b\">t</A>]"},
        {"name anchor takes the proposed selection", 1, 0, CMD_ANCHOR_NAME, "[Intro]", nullptr,
         "[<a name=\"Intro\">Intro</a>]"},
        {"name anchor with a typed name", 0, 0, CMD_ANCHOR_NAME, "[Intro]", "top", "[<A NAME=\"top\">Intro</A>]"},
        {"a quote in the proposed name is escaped", 0, 0, CMD_ANCHOR_NAME, "[say \"hi\"]", nullptr,
         "[<A NAME=\"say &quot;hi&quot;\">say \"hi\"</A>]"},
        {"HREF attribute in front of the selection", 1, 0, CMD_INSERT_HREF, "<a[ x]>", "Y.htm",
         "<a[ href=\"Y.htm\"  x]>"},
        {"NAME attribute at the caret, no warning", 0, 1, CMD_INSERT_NAME, "<FRAME|>", "main",
         "<FRAME NAME=\"main\" |>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        Harness h(c.before, optionsText(c.tagStyle, c.warning));
        answerLink(h.platform, c.typed);
        h.command(c.command);
        EXPECT_EQ(h.editState(), c.after);
        // One row has the select-text warning on with a bare caret and still expects no message:
        // inserting a NAME attribute does not ask for a selection.
        EXPECT_TRUE(h.platform.messages.empty());
    }
}

// With the warning on and nothing selected, the message does not stop the command: the dialog
// still opens and its answer makes an empty, selected anchor.
TEST(AnchorCommands, WarningGoesOnToTheDialog) {
    Harness h("a|b", optionsText(0, 1));
    answerLink(h.platform, "x.htm");
    h.command(base::CMD_ANCHOR_HREF);
    EXPECT_EQ(h.messageTexts(), std::vector<std::string>{std::string(markup_testing::SELECT_TEXT_WARNING)});
    EXPECT_EQ(h.editState(), "a[<A HREF=\"x.htm\"></A>]b");
}

TEST(LinkDialog, EmptyHistoryProposesHttpAndListsTheSchemes) {
    Harness h("[t]");
    Seen seen;
    answerLink(h.platform, nullptr, &seen);
    h.command(base::CMD_ANCHOR_HREF);
    EXPECT_EQ(seen.caption, "Select Reference Link");
    EXPECT_EQ(seen.field, "http://");
    EXPECT_EQ(seen.items, SCHEMES);
    EXPECT_EQ(seen.focus, 101);
    EXPECT_EQ(h.editState(), "[<A HREF=\"http://\">t</A>]");
}

// The anchor command and the attribute command share one history: the target stored by the first
// is what the second proposes.
TEST(LinkDialog, ProposesTheLastTargetAboveTheSchemes) {
    Harness h("[t]");
    answerLink(h.platform, "a.htm");
    h.command(base::CMD_ANCHOR_HREF);
    EXPECT_EQ(h.settings(), "[HREF]\r\nlast1=a.htm\r\n");
    Seen seen;
    answerLink(h.platform, nullptr, &seen);
    h.command(base::CMD_INSERT_HREF);
    EXPECT_EQ(seen.field, "a.htm");
    ASSERT_EQ(seen.items.size(), 13u);
    EXPECT_EQ(seen.items[0], "a.htm");
    EXPECT_EQ(seen.items[1], "http://");
}

TEST(LinkDialog, ChoosingAnItemReplacesWhatWasTyped) {
    Harness h("[t]", "[HREF]\r\nlast1=b.htm\r\nlast2=a.htm\r\n");
    h.platform.dialogScripts.push_back([](HeadlessDialog& d) {
        d.type(101, "typed");
        d.choose(103, 1);
        EXPECT_EQ(d.control(101).text, "a.htm");
        d.type(101, "typed");
        d.dropDown(103);   // merely opening the list
        // Opening the list copies its current item into the field again, so the second typed text
        // is lost although nothing new was chosen.
        EXPECT_EQ(d.control(101).text, "a.htm");
        d.choose(103, 4);
        EXPECT_EQ(d.control(101).text, "mailto:");
        d.press(platform::IDOK);
    });
    h.command(base::CMD_ANCHOR_HREF);
    EXPECT_EQ(h.editState(), "[<A HREF=\"mailto:\">t</A>]");
    // The accepted target goes to the front and the older two each move down one place.
    EXPECT_EQ(h.settings(), "[HREF]\r\nlast1=mailto:\r\nlast2=b.htm\r\nlast3=a.htm\r\n");
}

TEST(NameDialog, ProposesTheSelectionNotTheHistory) {
    Harness h("[Chapter]", "[NAME]\r\nlast1=old\r\n");
    Seen seen;
    answerLink(h.platform, nullptr, &seen);
    h.command(base::CMD_ANCHOR_NAME);
    EXPECT_EQ(seen.caption, "Select Name");
    EXPECT_EQ(seen.field, "Chapter");
    EXPECT_EQ(seen.items, std::vector<std::string>{"old"});
    EXPECT_EQ(seen.selected, 0);
    EXPECT_EQ(h.settings(), "[NAME]\r\nlast1=Chapter\r\nlast2=old\r\n");
}

TEST(NameDialog, ProposesAtMost79BytesOfTheSelection) {
    const std::string hundred(100, 'n');
    const std::string utf8 = std::string(78, 'u') + "\xC3\xA9" + "zz";   // the cut would split é
    struct Case {
        std::string selected, proposed;
    };
    // In the second name the two-byte character takes bytes 79 and 80. A cut at 79 would keep half
    // of it, so the proposal ends at 78. The limit applies to the name alone; the anchor still
    // wraps the whole selection.
    for (const Case& c : {Case{hundred, std::string(79, 'n')}, Case{utf8, std::string(78, 'u')}}) {
        Harness h("[" + c.selected + "]");
        Seen seen;
        answerLink(h.platform, nullptr, &seen);
        h.command(base::CMD_ANCHOR_NAME);
        EXPECT_EQ(seen.field, c.proposed);
        EXPECT_EQ(h.editState(), "[<A NAME=\"" + c.proposed + "\">" + c.selected + "</A>]");
    }
}

TEST(LinkDialog, CancelInsertsAndWritesNothing) {
    for (int command : {base::CMD_ANCHOR_HREF, base::CMD_ANCHOR_NAME, base::CMD_INSERT_HREF, base::CMD_INSERT_NAME}) {
        SCOPED_TRACE(command);
        Harness h("a[b]c");
        h.platform.dialogScripts.push_back([](HeadlessDialog& d) {
            d.type(101, "typed");
            d.press(platform::IDCANCEL);
        });
        h.command(command);
        EXPECT_EQ(h.editState(), "a[b]c");
        EXPECT_EQ(h.settings(), "");
    }
}

TEST(LinkDialog, BrowseGivesTheLinkFromThePageAndFocusesTheField) {
    struct Case {
        std::string_view rule;
        std::string page;
        int command;
        std::string link;
    };
    // From /site/docs the link climbs one folder and goes down into pics. An untitled page has no
    // folder to start from and gets the whole path as a file URL. The blank in the file name
    // becomes %20 in each row.
    const Case cases[] = {
        {"saved page: relative to its folder", "/site/docs/index.htm", base::CMD_ANCHOR_HREF, "../pics/my%20pic.htm"},
        {"untitled page: the file URL", "", base::CMD_ANCHOR_HREF, "file:///site/pics/my%20pic.htm"},
        {"the name dialog browses too", "/site/index.htm", base::CMD_ANCHOR_NAME, "pics/my%20pic.htm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        Harness h("[t]");
        base::app().currentPath = c.page;
        h.platform.fileAnswers.push_back({true, "/site/pics/my pic.htm", 1});
        int focus = 0;
        h.platform.dialogScripts.push_back([&](HeadlessDialog& d) {
            d.type(101, "typed");
            d.press(102);
            focus = d.focus();
            d.press(platform::IDOK);
        });
        h.command(c.command);
        ASSERT_EQ(h.platform.fileRequests.size(), 1u);
        EXPECT_EQ(h.platform.fileRequests[0].filterIndex, 1);
        EXPECT_EQ(focus, 101);
        // Searching from the equals sign to the closing quote matches HREF and NAME alike and
        // shows that the link replaced the typed text whole.
        EXPECT_NE(h.text().find("=\"" + c.link + "\""), std::string::npos) << h.text();
    }
}

// No file answer is queued, which makes the file dialog behind Browse count as cancelled; the
// typed text must survive it.
TEST(LinkDialog, CancelledBrowseLeavesTheField) {
    Harness h("[t]");
    h.platform.dialogScripts.push_back([](HeadlessDialog& d) {
        d.type(101, "kept");
        d.press(102);
        d.press(platform::IDOK);
    });
    h.command(base::CMD_ANCHOR_HREF);
    EXPECT_EQ(h.editState(), "[<A HREF=\"kept\">t</A>]");
}

// In a Windows-1252 page the dialogs show the selection as text and their answers go in as the
// page's own bytes.
TEST(AnchorCommands, AWindows1252PageGetsItsOwnBytes) {
    // A lone E9 byte is not valid UTF-8, so the page is held as Windows-1252. The dialog works in
    // UTF-8: it shows E9 as C3 A9, and the answer is turned back into E9 on insertion.
    Harness h("[caf\xE9]");
    Seen seen;
    answerLink(h.platform, nullptr, &seen);
    h.command(base::CMD_ANCHOR_NAME);
    EXPECT_EQ(seen.field, "caf\xC3\xA9");
    EXPECT_EQ(h.editState(), "[<A NAME=\"caf\xE9\">caf\xE9</A>]");
    EXPECT_EQ(h.settings(), "[NAME]\r\nlast1=caf\xC3\xA9\r\n");   // stored as typed
    Harness href("[caf\xE9]");
    answerLink(href.platform, "\xC3\xA9t\xC3\xA9.htm");
    href.command(base::CMD_ANCHOR_HREF);
    EXPECT_EQ(href.editState(), "[<A HREF=\"\xE9t\xE9.htm\">caf\xE9</A>]");
}
