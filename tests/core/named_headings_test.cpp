// Name Headings and Table Of Contents on the headless backend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/commands.h"
#include "base/size_rule.h"
#include "markup/name_anchors.h"
#include "platform/messages.h"
#include "tests/core/harness.h"
#include "tests/core/markup_fixture.h"

using markup_testing::optionsText;
using platform::headless::HeadlessDialog;
using platform::headless::ShownMessage;
using testing_support::Harness;

namespace {

constexpr int NAME_HEADINGS = base::CMD_NAME_HEADINGS;
constexpr int TABLE_OF_CONTENTS = base::CMD_TABLE_OF_CONTENTS;
const ShownMessage NO_TEXT{"There is no text", "Error in HTML Definition", 0};
const ShownMessage INVALID{"Valid values only please between 1 and 6", "Invalid Values", 0};

// The heading dialog answered with All, as it opens.
void allLevels(platform::headless::HeadlessPlatform& p) {
    // The script is only stored here and runs when the dialog opens, so this must be called before
    // the command. OK alone is enough because the dialog starts with All chosen.
    p.dialogScripts.push_back([](HeadlessDialog& d) { d.press(platform::IDOK); });
}

// The page after Name Headings with every level.
std::string namedAll(std::string_view before) {
    // The harness gets no options text, so callers expect the inserted tags in the default upper
    // case. Only the text comes back, without the selection.
    Harness h(before);
    allLevels(h.platform);
    h.command(NAME_HEADINGS);
    return h.text();
}

// The heading dialog answered with Specific and the two level fields.
void specificLevels(platform::headless::HeadlessPlatform& p, const std::string& from, const std::string& to) {
    // The two levels are captured by value, because the script runs after this function has
    // returned and its reference parameters may be gone.
    p.dialogScripts.push_back([from, to](HeadlessDialog& d) {
        // Specific has to be chosen first: the level fields 103 and 104 are disabled while All is
        // checked.
        d.click(102);
        d.type(103, from);
        d.type(104, to);
        d.press(platform::IDOK);
    });
}

}   // namespace

// A name is made from the heading's text without tags and references, cut to 12 characters, and
// only then freed of blanks and characters such as quotes and '#'. So "A Long Heading Here" is cut
// to "A Long Headi" and becomes ALongHeadi. The order matters: dropping the blanks first would let
// more letters in.
TEST(NameHeadings, NamesEachHeadingAfterItsText) {
    struct Case {
        std::string_view rule;
        int tagStyle;
        std::string_view before, after;
    };
    // In the accented rows some plain letters are written as \x63 or \x65. A hex escape takes in
    // all the hex digits that follow it, so a plain c or e after \xE9 would become part of that
    // escape. The UTF-8 cut at 12 characters spans 14 bytes, as two of them take two bytes each.
    const Case cases[] = {
        {"attributes and letter case of the tag do not matter; first character of the text", 0,
         "<h1 align=center>Intro</h1>", "<h1 align=center><A NAME=\"Intro\">Intro</A></h1>"},
        {"an empty heading gets an empty name", 0, "<H1></H1>", "<H1><A NAME=\"\"></A></H1>"},
        {"the first 12 characters, spaces left out", 0, "x<H2>A Long Heading Here</H2>",
         "x<H2><A NAME=\"ALongHeadi\">A Long Heading Here</A></H2>"},
        {"tags left out of the name, kept in the anchor", 0, "<H3><B>Bold</B> Part</H3>",
         "<H3><A NAME=\"BoldPart\"><B>Bold</B> Part</A></H3>"},
        {"references left out whole", 0, "<H4>Fish &amp; Chips &#233;t&eacute;</H4>",
         "<H4><A NAME=\"FishChips\">Fish &amp; Chips &#233;t&eacute;</A></H4>"},
        {"characters that break the tag or the link left out", 0, "<H5>Say \"hi\" #1 > 0</H5>",
         "<H5><A NAME=\"Sayhi1\">Say \"hi\" #1 > 0</A></H5>"},
        {"a lone ampersand is no reference", 0, "<H6>AT&T</H6>", "<H6><A NAME=\"ATT\">AT&T</A></H6>"},
        {"line ends in the text stay out of the name", 0, "<H1>Two\r\nLines</H1>",
         "<H1><A NAME=\"TwoLines\">Two\r\nLines</A></H1>"},
        {"UTF-8 cut at 12 characters, not bytes", 0, "<H1>Caf\xC3\xA9 cr\xC3\xA8me br\xC3\xBBl\xC3\xA9\x65</H1>",
         "<H1><A NAME=\"Caf\xC3\xA9\x63r\xC3\xA8meb\">Caf\xC3\xA9 cr\xC3\xA8me br\xC3\xBBl\xC3\xA9\x65</A></H1>"},
        {"Windows-1252 text cut at 12 bytes", 0, "<H1>Caf\xE9 cr\xE8me br\xFBl\xE9\x65</H1>",
         "<H1><A NAME=\"Caf\xE9\x63r\xE8meb\">Caf\xE9 cr\xE8me br\xFBl\xE9\x65</A></H1>"},
        {"a tag past the first 12 characters", 0, "<H2>Twelve chars<I>x</I></H2>",
         "<H2><A NAME=\"Twelvechars\">Twelve chars<I>x</I></A></H2>"},
        {"tag case 1", 1, "<h2>Intro</h2>", "<h2><a name=\"Intro\">Intro</a></h2>"},
        {"tag case 2 keeps the stored form", 2, "<h2>Intro</h2>", "<h2><A NAME=\"Intro\">Intro</A></h2>"},
        {"every level, each heading once", 0, "<H1>a</H1><H6>f</H6>\r\n<H3>c</H3>",
         "<H1><A NAME=\"a\">a</A></H1><H6><A NAME=\"f\">f</A></H6>\r\n<H3><A NAME=\"c\">c</A></H3>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // The tag style reaches the inserted anchor alone; the heading's own tags keep the case
        // they were written in.
        Harness h(c.before, optionsText(c.tagStyle));
        allLevels(h.platform);
        h.command(NAME_HEADINGS);
        EXPECT_EQ(h.text(), c.after);
        // The dialog must open exactly once, however many levels the command goes through.
        EXPECT_EQ(h.platform.dialogsRun, std::vector<std::string>{"HeadingDlgBox"});
        EXPECT_TRUE(h.platform.messages.empty());
    }
}

// The tags are found at every offset from the text's start and up to its last bytes.
TEST(NameHeadings, FindsTheTagsAtEveryOffset) {
    // The lead moves the headings through 20 start offsets, while the tail's paragraph varies from
    // zero to four letters, so the distance to the end of the text changes as well.
    for (std::size_t pad = 0; pad < 20; ++pad) {
        const std::string lead(pad, 'x');
        const std::string tail = "<P>" + std::string(pad % 5, 'y') + "</P>";
        // The existing anchor stands behind the first heading and still keeps its name from it.
        // The names in use must therefore be gathered from the whole page before one is given out,
        // which leaves Ab2 and Ab3 for the headings.
        EXPECT_EQ(namedAll(lead + "<h2>Ab</H2><a name=\"Ab\">z</a><H3>Ab</h3>" + tail),
                  lead + "<h2><A NAME=\"Ab2\">Ab</A></H2><a name=\"Ab\">z</a><H3><A NAME=\"Ab3\">Ab</A></h3>" + tail)
            << pad;
        // Here the closing tag ends on the last byte of the text, so a search that stops short of
        // the end would miss it.
        EXPECT_EQ(namedAll(lead + "<H1>Cd</H1>"), lead + "<H1><A NAME=\"Cd\">Cd</A></H1>") << pad;
    }
}

// Checkers call a name with a no-break space invalid: every Unicode blank is left out of a name,
// as a space is, in either encoding, written as a character or as a reference.
TEST(NameHeadings, NamesLeaveOutEveryBlank) {
    // The name column holds the bare name, and the expected page is put together from it in the
    // loop below.
    struct Case {
        std::string_view rule, heading, name;
    };
    // Literals are split where a letter that is also a hex digit follows an escape, which would
    // otherwise swallow it. Blanks are dropped but use up places: in the row of references, A to F
    // and six blanks make 12, so G is cut off. Other references take no place at all. Byte 85 is
    // an ellipsis in Windows-1252, though the Unicode character with that number is a line break,
    // so the encoding decides.
    const Case cases[] = {
        {"a UTF-8 no-break space",
         "Caf\xC3\xA9\xC2\xA0"
         "cr\xC3\xA8me",
         "Caf\xC3\xA9"
         "cr\xC3\xA8me"},
        {"a Windows-1252 no-break space",
         "Caf\xE9\xA0"
         "cr\xE8me",
         "Caf\xE9"
         "cr\xE8me"},
        {"typographic and ideographic spaces count among the 12 as spaces do",
         "One\xE2\x80\x83Two\xE3\x80\x80Three\xE2\x80\xAF"
         "Four",
         "OneTwoThre"},
        {"form feed, vertical tab, line separator",
         "Pg\x0C"
         "Brk\x0B\xE2\x80\xA8"
         "End",
         "PgBrkEnd"},
        {"&nbsp; and its numbers are blanks, counted as such", "A&nbsp;B&#160;C&#xA0;D&emsp;E&nbsp;F&nbsp;G", "ABCDEF"},
        {"other references still count for nothing", "A&amp;B&#233;C&eacute;D", "ABCD"},
        {"a Windows-1252 ellipsis is no blank", "Wait\x85", "Wait\x85"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        const std::string heading = "<H1>" + std::string(c.heading) + "</H1>";
        // The heading's text must come back byte for byte inside the anchor; only the name loses
        // its blanks.
        EXPECT_EQ(namedAll(heading),
                  "<H1><A NAME=\"" + std::string(c.name) + "\">" + std::string(c.heading) + "</A></H1>");
    }
}

// The first free use of a name is bare, and later ones get the smallest number from 2 up that is
// not taken, added after the cut to 12 characters. With ALongHeadi2 already on the page, three
// equal headings become ALongHeadi, ALongHeadi3 and ALongHeadi4.
TEST(NameHeadings, EveryNameIsUnique) {
    struct Case {
        std::string_view rule, before, after;
    };
    // Levels are handled from 1 to 6, and document order counts only within a level. That is why
    // an H1 standing after an equal H2 gets the bare name and the H2 gets the number.
    const Case cases[] = {
        {"the first in document order keeps the name bare", "<H1>Intro</H1><H1>Intro</H1><H1>Intro</H1>",
         "<H1><A NAME=\"Intro\">Intro</A></H1><H1><A NAME=\"Intro2\">Intro</A></H1>"
         "<H1><A NAME=\"Intro3\">Intro</A></H1>"},
        {"an anchor already in the document holds its name", "<A NAME=\"Intro\">x</A><H2>Intro</H2>",
         "<A NAME=\"Intro\">x</A><H2><A NAME=\"Intro2\">Intro</A></H2>"},
        {"the smallest free number, past 12 characters",
         "<a name=\"ALongHeadi2\"></a><H1>A Long Heading Here</H1>"
         "<H1>A Long Heading Here</H1><H1>A Long Heading Here</H1>",
         "<a name=\"ALongHeadi2\"></a><H1><A NAME=\"ALongHeadi\">A Long Heading Here</A></H1>"
         "<H1><A NAME=\"ALongHeadi3\">A Long Heading Here</A></H1>"
         "<H1><A NAME=\"ALongHeadi4\">A Long Heading Here</A></H1>"},
        {"a lower level sees the anchors of the higher ones", "<H2>Intro</H2><H1>Intro</H1>",
         "<H2><A NAME=\"Intro2\">Intro</A></H2><H1><A NAME=\"Intro\">Intro</A></H1>"},
        {"empty names too", "<H1></H1><H1></H1>", "<H1><A NAME=\"\"></A></H1><H1><A NAME=\"2\"></A></H1>"},
        {"the same name whether the text holds a tag or not",
         "<A NAME=\"ALongHeadi\">x</A><H1>A Long Heading Here</H1>"
         "<H1><B>A Long</B> Heading Here</H1><H1>Twelve chars</H1><H1>Twelve<I> chars</I></H1>",
         "<A NAME=\"ALongHeadi\">x</A><H1><A NAME=\"ALongHeadi2\">A Long Heading Here</A></H1>"
         "<H1><A NAME=\"ALongHeadi3\"><B>A Long</B> Heading Here</A></H1>"
         "<H1><A NAME=\"Twelvechars\">Twelve chars</A></H1><H1><A NAME=\"Twelvechars2\">Twelve<I> chars</I></A></H1>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(namedAll(c.before), c.after);
    }
}

TEST(NameHeadings, LeavesAloneWhatItCannotName) {
    // A heading needs a complete opening tag of level 1 to 6 and a closing tag of the same level.
    // H7, HR and a bare H share the first letter but are no headings.
    const std::string_view unchanged[] = {
        "<H1><A NAME=\"Intro\">Intro</A></H1>",    // named already: no anchor inside an anchor
        "<H1>\r\n <a name=\"x\">Intro</a></H1>",   // after blanks, in any letter case
        "<H1>no closing tag",
        "<H1 no end to the tag",
        "<H1>x</H2>",
        "<H7>seven</H7><HR><H>x</H>",
        "text <H1",
    };
    for (std::string_view text : unchanged) {
        SCOPED_TRACE(text);
        Harness h(text);
        allLevels(h.platform);
        h.command(NAME_HEADINGS);
        EXPECT_EQ(h.text(), text);
        // Equal text is not enough: a command that finds nothing to name must not leave an empty
        // undo step behind.
        EXPECT_FALSE(h.edit().canUndo());
    }

    struct Case {
        std::string_view rule, before, after;
    };
    // Each level is searched on its own, so a heading nested in one of another level gets its own
    // anchor, and the outer name still includes its text, as in abc. In the row with one shared
    // offset, the H1 anchor opens at byte 9, exactly where the H2 anchor closes; the H1 text goes
    // in first.
    const Case cases[] = {
        {"a heading that runs into the next one: only the next is named", "<H1>a<H1>b</H1>",
         "<H1>a<H1><A NAME=\"b\">b</A></H1>"},
        {"an opening tag holding the next heading", "<H1 <H1>b</H1>", "<H1 <H1><A NAME=\"b\">b</A></H1>"},
        {"an unclosed heading after a good one", "<H2>a</H2><H2>b", "<H2><A NAME=\"a\">a</A></H2><H2>b"},
        {"a heading inside one of another level", "<H1>a<H2>b</H2>c</H1>",
         "<H1><A NAME=\"abc\">a<H2><A NAME=\"b\">b</A></H2>c</A></H1>"},
        {"two levels' anchors on one offset: the earlier level's first", "<H2>b<H1></H2>c</H1>",
         "<H2><A NAME=\"b\">b<H1><A NAME=\"c\"></A></H2>c</A></H1>"},
        {"running twice names nothing more", "<H1><A NAME=\"a\">a</A></H1><H1>b</H1>",
         "<H1><A NAME=\"a\">a</A></H1><H1><A NAME=\"b\">b</A></H1>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(namedAll(c.before), c.after);
    }
}

// Both fields must lie within 1 to 6 or the page stays as it is, with one message. Text that is no
// number reads as 0 and fails the same check. A range from 4 to 2 passes it, since both ends are
// valid, but holds no level.
TEST(NameHeadings, SpecificLevelsAndTheirErrors) {
    const std::string page = "<H1>a</H1><H2>b</H2><H3>c</H3><H4>d</H4>";
    // The message list is part of the row, because a valid but empty range and an invalid one
    // leave the same page and differ only in what the user is told.
    struct Case {
        std::string_view rule, from, to, after;
        std::vector<ShownMessage> messages;
    };
    const Case cases[] = {
        {"only the levels from the first to the last",
         "2",
         " 3 ",
         "<H1>a</H1><H2><A NAME=\"b\">b</A></H2><H3><A NAME=\"c\">c</A></H3><H4>d</H4>",
         {}},
        {"one level", "4", "4", "<H1>a</H1><H2>b</H2><H3>c</H3><H4><A NAME=\"d\">d</A></H4>", {}},
        {"the first above the last: nothing, no message", "4", "2", page, {}},
        {"level 0", "0", "6", page, {INVALID}},
        {"level 7", "1", "7", page, {INVALID}},
        {"no number reads 0", "one", "2", page, {INVALID}},
        {"a negative level", "-1", "2", page, {INVALID}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        Harness h(page);
        // The script must be in place before the command opens the dialog. The blanks around " 3 "
        // are typed as they stand and must not spoil the number.
        specificLevels(h.platform, std::string(c.from), std::string(c.to));
        h.command(NAME_HEADINGS);
        EXPECT_EQ(h.text(), c.after);
        EXPECT_EQ(h.platform.messages, c.messages);
    }
}

TEST(NameHeadings, TheDialogOpensOnAll) {
    Harness h("<H1>a</H1>");
    // Each flag starts at the opposite of what is expected below, so the test fails if the dialog
    // never opens and the script never runs.
    bool fieldsEnabled = true, allChecked = false, fieldsEnabledForSpecific = false;
    std::string caption;
    // Capturing by reference works here because the dialog runs inside the command call, while
    // these locals still exist.
    h.platform.dialogScripts.push_back([&](HeadlessDialog& d) {
        caption = d.caption();
        allChecked = d.control(101).checked && !d.control(102).checked;
        // Joined with "or", so the later check for false demands that both fields are disabled;
        // for Specific, "and" demands that both are enabled.
        fieldsEnabled = d.control(103).enabled || d.control(104).enabled;
        d.click(102);
        fieldsEnabledForSpecific = d.control(103).enabled && d.control(104).enabled && !d.control(101).checked;
        // 9 is outside 1 to 6, so it would bring up the error and leave the heading unnamed if it
        // still counted after the return to All.
        d.type(103, "9");
        d.click(101);   // back to All: the typed level no longer counts
        d.press(platform::IDOK);
    });
    h.command(NAME_HEADINGS);
    EXPECT_EQ(caption, "Name Headings");
    EXPECT_TRUE(allChecked);
    EXPECT_FALSE(fieldsEnabled);
    EXPECT_TRUE(fieldsEnabledForSpecific);
    EXPECT_EQ(h.text(), "<H1><A NAME=\"a\">a</A></H1>");
}

TEST(NameHeadings, OneUndoStepAndTheSelectionMovesWithItsText) {
    Harness h("<H1>a</H1>x[y]z<H1>b</H1>");
    allLevels(h.platform);
    h.command(NAME_HEADINGS);
    // The anchor added in front of the selection pushes it to the right, and it still covers just
    // the y.
    EXPECT_EQ(h.editState(), "<H1><A NAME=\"a\">a</A></H1>x[y]z<H1><A NAME=\"b\">b</A></H1>");
    // The cursor changes once and is set back once for the whole command, not for each level or
    // heading.
    EXPECT_EQ(h.platform.cursorChanges, (std::vector<bool>{true, false}));
    // A single undo has to take out both anchors, after which no step may be left.
    h.edit().undo();
    EXPECT_EQ(h.text(), "<H1>a</H1>xyz<H1>b</H1>");
    EXPECT_FALSE(h.edit().canUndo());

    // The caret stands exactly where the anchor goes in, and it stays in front of the new text.
    Harness caret("<H2>|Intro</H2>");
    allLevels(caret.platform);
    caret.command(NAME_HEADINGS);
    EXPECT_EQ(caret.editState(), "<H2>|<A NAME=\"Intro\">Intro</A></H2>");
}

TEST(NameHeadings, EmptyDocumentCancelAndNoRoom) {
    Harness empty("");
    allLevels(empty.platform);
    empty.command(NAME_HEADINGS);
    // The message appears six times, once for each level that All covers.
    EXPECT_EQ(empty.platform.messages, std::vector<ShownMessage>(6, NO_TEXT));

    // Cancel has to leave before the work starts, so besides the unchanged text there must be no
    // cursor change.
    Harness cancelled("<H1>a</H1>");
    markup_testing::cancel(cancelled.platform);
    cancelled.command(NAME_HEADINGS);
    EXPECT_EQ(cancelled.text(), "<H1>a</H1>");
    EXPECT_TRUE(cancelled.platform.cursorChanges.empty());

    // The anchors do not fit in the control: none goes in, the document stays as it was.
    const std::string full = "<H1>a</H1><H1>b</H1>" + std::string(base::sizeRule().editLimit - 40, 'x');
    // The two headings take 20 bytes and the filler leaves 40 below the limit, so 20 bytes are
    // free. One anchor adds 16 bytes and two add 32: the first would fit alone, so an unchanged
    // text shows that they go in together or not at all.
    Harness noRoom(full);
    allLevels(noRoom.platform);
    noRoom.command(NAME_HEADINGS);
    EXPECT_EQ(noRoom.text(), full);
    // The user is told once, although two anchors were refused.
    EXPECT_EQ(noRoom.messageTexts(),
              std::vector<std::string>{"Edit control out of space. Please use pagesnip to split your file."});
}

TEST(TableOfContents, ListsEveryNameAnchorAtTheCaret) {
    struct Case {
        std::string_view rule;
        int tagStyle;
        std::string_view before, after;
    };
    // Each entry is a link followed by a line end, put in at the caret, which then stands behind
    // the list. With a selection, the list goes in front and the selection grows to include it. An
    // anchor counts when NAME follows the A after one space and its value is quoted, so the row
    // with two spaces lists only y. The anchor must also have a closing tag.
    const Case cases[] = {
        {"an anchor at the first character; the entry at the caret", 0, "<A NAME=\"Intro\">Intro</A>|",
         "<A NAME=\"Intro\">Intro</A><A HREF=\"#Intro\">Intro</A>\r\n|"},
        {"in document order, in headings or not, text without its tags", 0,
         "|<H1><a name=\"a\"><B>One</B></a></H1> <A NAME=\"b\">Two</A>",
         "<A HREF=\"#a\">One</A>\r\n<A HREF=\"#b\">Two</A>\r\n|<H1><a name=\"a\"><B>One</B></a></H1> "
         "<A NAME=\"b\">Two</A>"},
        {"tag case 1: the closing tag stays upper case", 1, "<a name=\"x\">X</a>|",
         "<a name=\"x\">X</a><a href=\"#x\">X</A>\r\n|"},
        {"in front of the selection, both selected", 0, "<A NAME=\"x\">X</A>[sel]",
         "<A NAME=\"x\">X</A>[<A HREF=\"#x\">X</A>\r\nsel]"},
        {"no name anchor: nothing", 0, "<A HREF=\"#x\">X</A>|", "<A HREF=\"#x\">X</A>|"},
        {"anchors without quotes, closing quote or end are skipped", 0,
         "<A NAME=x>a</A> <A  NAME=\"two\">b</A> <A NAME=\"y\">c</A> <A NAME=\"z\">no end|",
         "<A NAME=x>a</A> <A  NAME=\"two\">b</A> <A NAME=\"y\">c</A> <A NAME=\"z\">no end<A HREF=\"#y\">c</A>\r\n|"},
        {"an anchor whose quote never closes", 0, "<A NAME=\"y\">c</A><A NAME=\"open|",
         "<A NAME=\"y\">c</A><A NAME=\"open<A HREF=\"#y\">c</A>\r\n|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        Harness h(c.before, optionsText(c.tagStyle));
        h.command(TABLE_OF_CONTENTS);
        EXPECT_EQ(h.editState(), c.after);
        EXPECT_TRUE(h.platform.messages.empty());
        // The cursor changes and returns even in the row where there is no anchor to list.
        EXPECT_EQ(h.platform.cursorChanges, (std::vector<bool>{true, false}));
    }
}

// Real pages: headings that hold links, anchors that wrap id anchors, empty anchors. An entry
// shows the anchor's text, else its heading's, else its name, and never copies a tag.
TEST(TableOfContents, EntriesShowTextAndNeverATag) {
    // Entries holds only the list that should appear; the page itself is expected back unchanged
    // behind it.
    struct Case {
        std::string_view rule, page, entries;
    };
    // Anchors opened inside a name anchor are counted, so that its own closing tag is found: the
    // one for a ends after "x y", not after x. If a link inside is never closed, the count cannot
    // come out even, and the first closing tag is used. An anchor holding nothing but a blank or a
    // picture counts as having no text, which brings in the heading or the name.
    const Case cases[] = {
        {"a heading that holds a link: the link's text, the entry's own link whole",
         "<H2><A NAME=\"toc\"><a href=\"../contents.html\">Table of Contents</a></A></H2>",
         "<A HREF=\"#toc\">Table of Contents</A>\r\n"},
        {"anchors that wrap id anchors: no id copied into the list",
         "<H3><A NAME=\"s3\"><a id=\"s3\">3. Methods</a></A></H3>\r\n<H3><A NAME=\"s4\"><a id=\"s4\">4. "
         "Results</a></A></H3>",
         "<A HREF=\"#s3\">3. Methods</A>\r\n<A HREF=\"#s4\">4. Results</A>\r\n"},
        {"an empty anchor in a heading: the heading's text",
         "<h2><a name=\"intro\"></a>Introduction <small>(draft)</small></h2>",
         "<A HREF=\"#intro\">Introduction (draft)</A>\r\n"},
        {"an anchor showing only a picture: the heading's text",
         "<H1><A NAME=\"logo\"><IMG SRC=\"logo.gif\"></A> Acme</H1>", "<A HREF=\"#logo\">Acme</A>\r\n"},
        {"blanks at either end are left out", "<h2>\r\n  <a name=\"x\"></a>\r\n  Two words\r\n</h2>",
         "<A HREF=\"#x\">Two words</A>\r\n"},
        {"an empty anchor outside any heading: its name", "<P><A NAME=\"top\"></A></P><H1>Title</H1>",
         "<A HREF=\"#top\">top</A>\r\n"},
        {"an empty anchor after its heading has closed: its name", "<H1>Title</H1><A NAME=\"end\"></A>",
         "<A HREF=\"#end\">end</A>\r\n"},
        {"an empty anchor in an empty heading: its name", "<H1><A NAME=\"blank\"> </A></H1>",
         "<A HREF=\"#blank\">blank</A>\r\n"},
        {"an anchor inside a name anchor is counted, and not listed",
         "<A NAME=\"a\"><A NAME=\"b\">x</A> y</A><A NAME=\"c\">z</A>",
         "<A HREF=\"#a\">x y</A>\r\n<A HREF=\"#c\">z</A>\r\n"},
        {"a link left open inside: the anchor ends at its first </A>", "<A NAME=\"a\"><a href=\"b.htm\">text</A> more",
         "<A HREF=\"#a\">text</A>\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // With the caret in front of the page, the list goes in at the very start, so the result
        // is simply the entries followed by the page.
        Harness h("|" + std::string(c.page));
        h.command(TABLE_OF_CONTENTS);
        EXPECT_EQ(h.text(), std::string(c.entries) + std::string(c.page));
    }
}

// Entries are links with HREF and not name anchors, so a second run finds the same single anchor.
// It adds its entry behind the first, where the caret was left.
TEST(TableOfContents, TwiceListsTheSameAnchorsAndEmptyTellsSo) {
    Harness h("<A NAME=\"a\">A</A>|");
    h.command(TABLE_OF_CONTENTS);
    h.command(TABLE_OF_CONTENTS);
    EXPECT_EQ(h.editState(), "<A NAME=\"a\">A</A><A HREF=\"#a\">A</A>\r\n<A HREF=\"#a\">A</A>\r\n|");

    Harness empty("");
    empty.command(TABLE_OF_CONTENTS);
    // One message here, unlike the six from Name Headings, and the cursor still changes and
    // returns.
    EXPECT_EQ(empty.platform.messages, std::vector<ShownMessage>{NO_TEXT});
    EXPECT_EQ(empty.platform.cursorChanges, (std::vector<bool>{true, false}));
}

// Runs both commands in a row: the names made by the first must turn up as the link targets of the
// second, with equal headings kept apart as Intro and Intro2.
TEST(TableOfContents, AfterNameHeadingsEveryLinkLeadsToItsOwnHeading) {
    Harness h("|<H1>Intro</H1><H2>Intro</H2><H2>A Long Heading Here</H2>");
    allLevels(h.platform);
    h.command(NAME_HEADINGS);
    h.command(TABLE_OF_CONTENTS);
    // The caret is still at the top after Name Headings, so the list ends where the first heading
    // begins. The last entry shows the full heading text, although its target is the name cut to
    // ALongHeadi.
    EXPECT_EQ(h.text().substr(0, h.text().find("<H1>")),
              "<A HREF=\"#Intro\">Intro</A>\r\n<A HREF=\"#Intro2\">Intro</A>\r\n"
              "<A HREF=\"#ALongHeadi\">A Long Heading Here</A>\r\n");
}

TEST(NameAnchors, FindsEveryNameHeld) {
    // The nested b is reported too, though the contents list passes over such anchors, because a
    // new name must not repeat it. The unquoted c and the d whose quote never closes are left out.
    const auto names = markup::NameAnchorNames("<A NAME=\"a\"><a name=\"b\">x</a></A> <A NAME=c> <A NAME=\"d");
    EXPECT_EQ(names, (std::vector<std::string_view>{"a", "b"}));
}
