// Tag pairs, comments, lists and the title-and-heading construct, through their commands.
#include <gtest/gtest.h>

#include "base/commands.h"
#include "markup/make_list.h"
#include "tests/core/harness.h"
#include "tests/core/markup_fixture.h"

using markup_testing::optionsText;
using markup_testing::SELECT_TEXT_WARNING;
using testing_support::Harness;

namespace {

// One row of a table. In before and after, | stands for the caret and [ ] for the ends of the
// selection. Style 0 expects upper-case tags, 1 lower case and 2 the tag as it is stored. A row
// that leaves out warnings expects none.
struct Case {
    std::string_view rule, before;
    int tagStyle, warning, command;
    std::string_view after;
    int warnings = 0;   // select-text warnings shown
};

// Builds a new Harness for the row, so the text, options and messages of an earlier row cannot
// reach it. The trace names the rule, since a failure would otherwise point to the same lines for
// each row.
void check(const Case& c) {
    SCOPED_TRACE(c.rule);
    Harness h(c.before, optionsText(c.tagStyle, c.warning));
    h.command(c.command);
    EXPECT_EQ(h.editState(), c.after);
    // The whole list is compared: a count of 2 demands the warning twice and nothing else, and 0
    // demands an empty list, so an unexpected message fails the row too.
    EXPECT_EQ(h.messageTexts(), std::vector<std::string>(c.warnings, std::string(SELECT_TEXT_WARNING)));
}

}   // namespace

// Wrapped text ends up selected together with its new tags, while at a bare caret the caret lands
// behind the closing tag. Command 607 shows the effect: the bold pair encloses the italic one when
// text was selected, but follows it at a caret.
TEST(WrapTag, PairsAroundTheSelection) {
    const Case cases[] = {
        {"wraps the selection and selects the construct", "a[bc]d", 0, 0, 601, "a[<B>bc</B>]d"},
        {"tag case 1", "[bold]", 1, 0, 601, "[<b>bold</b>]"},
        {"tag case 2 keeps the stored name", "[x]", 2, 0, 618, "[<KBD>x</KBD>]"},
        {"the selected text keeps its case", "[Mixed É]", 1, 0, 602, "[<i>Mixed É</i>]"},
        {"empty selection, warning off: the pair at the caret", "a|d", 1, 0, 601, "a<b></b>|d"},
        {"empty selection, warning on: only the warning", "a|d", 0, 1, 601, "a|d", 1},
        {"empty selection ignores the line-break flags", "|", 0, 0, 550, "<HTML></HTML>|"},
        {"flags 3: breaks inside the pair", "[x]", 0, 0, 613, "[<PRE>\r\nx\r\n</PRE>]"},
        {"flags 7: a break after the closing tag too", "[doc]", 0, 0, 550, "[<HTML>\r\ndoc\r\n</HTML>\r\n]"},
        {"warning on does not matter once text is selected", "[x]", 0, 1, 857, "[<TABLE>\r\nx\r\n</TABLE>]"},
        {"indent lists make no items", "[a\r\nb]", 0, 0, 711, "[<UL>\r\na\r\nb\r\n</UL>]"},
        {"bold and italics nest", "[x]", 0, 0, 607, "[<B><I>x</I></B>]"},
        {"bold and italics at the caret: two pairs", "|", 0, 0, 607, "<I></I><B></B>|"},
        {"bold and italics, warning on: two warnings, nothing inserted", "a|", 0, 1, 607, "a|", 2},
        {"script: attributes take the tag case", "[f();]", 1, 0, 8902,
         "[<script language=\"javascript\">\r\nf();\r\n</script>\r\n]"},
        {"script at the caret", "|", 0, 0, 8902, "<SCRIPT LANGUAGE=\"JAVASCRIPT\"></SCRIPT>|"},
    };
    for (const Case& c : cases) check(c);
}

// The second command gets no new selection. It relies on the first one leaving the STRONG element
// selected, tags included.
TEST(WrapTag, SecondWrapEnclosesTheFirst) {
    Harness h("a[x]b", optionsText(0));
    h.command(base::CMD_STRONG);
    h.command(base::CMD_SUPERSCRIPT);
    EXPECT_EQ(h.editState(), "a[<SUP><STRONG>x</STRONG></SUP>]b");
}

// An empty comment is left selected whole, unlike an empty tag pair. Command 517 still builds its
// construct after the warning, even with the option off.
TEST(WrapComment, CommentsAndTitle) {
    const Case cases[] = {
        {"comment around the selection, no tag case", "[note]", 1, 0, 560, "[<!--- note --->]"},
        {"comment at the caret, warning off", "a|", 0, 0, 560, "a[<!---  --->]"},
        {"comment at the caret, warning on", "a|", 0, 1, 560, "a|", 1},
        {"title and heading, bare line feeds, always upper case", "[Home]", 1, 0, 517,
         "[<TITLE>Home</TITLE>\n<H1>Home</H1>\n]"},
        {"title and heading with nothing selected: warned, then built", "|", 0, 0, 517,
         "[<TITLE></TITLE>\n<H1></H1>\n]", 1},
    };
    for (const Case& c : cases) check(c);
}

// A line end closes a line and does not open another: a, b and a final line end give two items,
// while a blank line between them gives a third.
TEST(MakeList, ItemsFromTheSelectedLines) {
    const Case cases[] = {
        {"ordered list of three lines", "[one\r\ntwo\r\nthree]", 0, 0, 712,
         "[<OL>\r\n<LI>one</LI>\r\n<LI>two</LI>\r\n<LI>three</LI>\r\n</OL>\r\n]"},
        {"a final line end adds no item", "x[a\r\nb\r\n]y", 0, 0, 710,
         "x[<UL>\r\n<LI>a</LI>\r\n<LI>b</LI>\r\n</UL>\r\n]y"},
        {"an empty line gives an empty item", "[a\r\n\r\nb]", 0, 0, 710,
         "[<UL>\r\n<LI>a</LI>\r\n<LI></LI>\r\n<LI>b</LI>\r\n</UL>\r\n]"},
        {"one line without a line end", "[x]", 1, 0, 750, "[<dl>\r\n<dd>x</dd>\r\n</dl>\r\n]"},
        {"menu list", "[x]", 0, 0, 720, "[<MENU>\r\n<LI>x</LI>\r\n</MENU>\r\n]"},
        {"directory list", "[x]", 0, 0, 730, "[<DIR>\r\n<LI>x</LI>\r\n</DIR>\r\n]"},
        {"bare line feeds keep every character of the line", "[ab\n\ncd]", 0, 0, 710,
         "[<UL>\r\n<LI>ab</LI>\r\n<LI></LI>\r\n<LI>cd</LI>\r\n</UL>\r\n]"},
        {"a lone line feed", "[\n]", 0, 0, 710, "[<UL>\r\n<LI></LI>\r\n</UL>\r\n]"},
        {"nothing selected: warned even with the option off", "a|", 0, 0, 710, "a|", 1},
    };
    for (const Case& c : cases) check(c);
}

// Calls MakeList directly to choose the kind number freely. The unknown kind 9 gives the same UL
// list as command 710.
TEST(MakeList, AKindNotListedIsUnordered) {
    Harness h("[x]", optionsText(0));
    markup::MakeList(h.edit(), 9);
    EXPECT_EQ(h.editState(), "[<UL>\r\n<LI>x</LI>\r\n</UL>\r\n]");
}
