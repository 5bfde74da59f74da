// The tag at the caret on the headless window: its highlight, the element path in the status bar,
// Go to Matching Tag and Select Element, and the tree they share, rebuilt after typing pauses.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "base/commands.h"
#include "document/document_file.h"
#include "markup/page_tree.h"
#include "platform/background.h"
#include "tests/core/harness.h"

using namespace std::string_literals;
using platform::MarkedRange;
using platform::QuietTimer;
using platform::TagMark;
using testing_support::Harness;

namespace {

// The page with the marked tags shown: «matched» and ‹unmatched›.
std::string marksOf(Harness& h) {
    // The text comes without the caret, so the expected strings in the tables carry none either.
    std::string out = h.text();
    std::vector<MarkedRange> marks = h.edit().tagMarks();
    // Marks are inserted from the last to the first, because each insertion shifts all the text
    // behind it. Marks at 0 to 3 and 4 to 8 are written at 8, 4, 3 and 0, so no offset still to be
    // used has moved.
    std::sort(marks.begin(), marks.end(), [](const auto& a, const auto& b) { return a.start > b.start; });
    for (const MarkedRange& m : marks) {
        const bool matched = m.mark == TagMark::Matched;
        // The end goes in before the start for the same reason. It is the offset just past the
        // '>', so the closing sign lands behind the tag.
        out.insert(static_cast<std::size_t>(m.end), matched ? "»" : "›");
        out.insert(static_cast<std::size_t>(m.start), matched ? "«" : "‹");
    }
    return out;
}

// The page holds the caret as | or a selection as [ ], and marked is the same page without them,
// with the highlight signs added.
struct MarkCase {
    std::string_view rule, page, marked;
};

// The rows tell three outcomes apart: a tag marked with its partner, a tag matched alone because
// its element needs no end tag or has none by nature, and a tag marked unmatched. A fourth group
// expects no mark, as the caret is not in a tag's name or the tag is only text in a comment,
// script or style.
const MarkCase MARK_CASES[] = {
    {"caret in a start tag's name: it and its end tag", "<T|ABLE></TABLE>", "«<TABLE>»«</TABLE>»"},
    {"caret in an end tag's name", "<b>x</|b>", "«<b>»x«</b>»"},
    {"caret on the '<'", "|<B>bold</B>", "«<B>»bold«</B>»"},
    {"caret just after the name", "<B|>bold</B>", "«<B>»bold«</B>»"},
    {"caret among the attributes: nothing", "<A HREF=\"x\"|>a</A>", "<A HREF=\"x\">a</A>"},
    {"caret in the content: nothing", "<B>bo|ld</B>", "<B>bold</B>"},
    {"any letter case pairs", "<TaBlE><tr><td>x</TD></table|>", "«<TaBlE>»<tr><td>x</TD>«</table>»"},
    {"the inner of two alike", "<DIV><|DIV>a</DIV></DIV>", "<DIV>«<DIV>»a«</DIV>»</DIV>"},
    {"an attribute value holding '>'", "<|A TITLE=\"a>b\">x</A>", "«<A TITLE=\"a>b\">»x«</A>»"},
    {"LI ended by the next LI: alone, matched", "<UL><|LI>one<LI>two</UL>", "<UL>«<LI>»one<LI>two</UL>"},
    {"TD ended by the next TD", "<TABLE><TR><|TD>a<TD>b</TABLE>", "<TABLE><TR>«<TD>»a<TD>b</TABLE>"},
    {"P ended by a DIV", "<|P>one<DIV>two</DIV>", "«<P>»one<DIV>two</DIV>"},
    {"a void element alone", "a<|BR>b", "a«<BR>»b"},
    {"a void element with attributes", "<|IMG SRC=\"x.gif\">", "«<IMG SRC=\"x.gif\">»"},
    {"a self-closing SVG element", "<svg><|circle/></svg>", "<svg>«<circle/>»</svg>"},
    {"a start tag never closed", "<|DIV>one", "‹<DIV>›one"},
    {"an end tag that closes nothing", "one</|DIV>", "one‹</DIV>›"},
    {"an end tag that only closes on its way", "<DIV><|SPAN>a</DIV>", "<DIV>‹<SPAN>›a</DIV>"},
    {"a tag in a comment is no tag", "<!-- <|B> --><B>x</B>", "<!-- <B> --><B>x</B>"},
    {"the tag after a comment pairs past it", "<!-- </B> --><|B>x</B>", "<!-- </B> -->«<B>»x«</B>»"},
    {"a tag in a script is no tag", "<SCRIPT>if (a <|b) x = '</B>';</SCRIPT>",
     "<SCRIPT>if (a <b) x = '</B>';</SCRIPT>"},
    {"the script's own tags pair", "<|SCRIPT>x = '</B>';</SCRIPT>", "«<SCRIPT>»x = '</B>';«</SCRIPT>»"},
    {"a tag in a style is no tag", "<STYLE>p { content: '<|b>' }</STYLE>", "<STYLE>p { content: '<b>' }</STYLE>"},
    {"misnested formatting pairs as written", "<|B>1<P>2</B>3</P>", "«<B>»1<P>2«</B>»3</P>"},
    {"a second BODY is ignored", "<BODY>a<|BODY>", "<BODY>a‹<BODY>›"},
    {"a selection shows nothing", "[<B>]x</B>", "<B>x</B>"},
};

}   // namespace

// No command runs and no timer is fired: the marks must be there once the harness has set the page
// and the caret.
TEST(MatchingTags, TheTagAtTheCaretAndItsPartnerAreMarked) {
    for (const MarkCase& c : MARK_CASES) {
        SCOPED_TRACE(c.rule);
        Harness h(c.page);
        EXPECT_EQ(marksOf(h), c.marked);
    }
}

// Bad input: the scan stops at the end, nothing crashes, and what cannot pair shows nothing.
TEST(MatchingTags, BadPagesMarkWhatTheBrowserReads) {
    // The page is a std::string and its NUL row uses the s suffix, because a plain literal turned
    // into a string would end at the first NUL. The caret is a byte offset here, set directly
    // without the | notation.
    const struct {
        std::string_view rule;
        std::string page;
        int caret;
        std::string marked;
    } cases[] = {
        {"an unterminated tag is no tag", "a<DIV", 2, "a<DIV"},
        {"an unterminated comment holds the rest", "<!-- <B> <B>", 6, "<!-- <B> <B>"},
        {"a '<' at the end", "x<", 1, "x<"},
        {"NUL bytes and invalid UTF-8 around tags", "<B>\0</B>\xFF\xFE<I \x80>"s, 1, "«<B>»\0«</B>»\xFF\xFE<I \x80>"s},
        {"an attribute value never closed", "<A HREF=\"x>y</A>", 1, "<A HREF=\"x>y</A>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        Harness h;
        h.edit().setText(c.page);
        h.edit().setSelection(c.caret, c.caret);
        EXPECT_EQ(marksOf(h), c.marked);
    }
}

// Guards against work that grows out of hand with depth, such as recursion for each level, and
// checks that a tag in the middle is still found.
TEST(MatchingTags, TenThousandNestedElements) {
    std::string page;
    for (int i = 0; i < 10000; ++i) page += "<DIV>";
    Harness h;
    h.edit().setText(page);
    // Each tag is five bytes long, so 5000 tags fill the first 25000 bytes and the next one starts
    // there. Adding 2 puts the caret inside its name.
    constexpr int MIDDLE_TAG = 5000 * 5;   // the 5001st <DIV>
    h.edit().setSelection(MIDDLE_TAG + 2, MIDDLE_TAG + 2);
    // Eleven bytes cover the result: five for the tag and three in UTF-8 for each of the two
    // signs. Only this tag is marked, so nothing before it shifts the offset.
    EXPECT_EQ(marksOf(h).substr(MIDDLE_TAG, 11), "‹<DIV>›");   // never closed
    // A path this deep is cut at its front: the innermost elements stay, and dots stand for the
    // outer ones, html and body among them.
    EXPECT_EQ(h.window.statusLine.elementPath,
              "... > div > div > div > div > div > div > div > div > div > div > div > div > div > div > div > div");
}

TEST(MatchingTags, APageOverThirtyTwoMegabytesHasNoTreeAndIsToldOnce) {
    Harness h("", "[Options]\r\nLargePages=1\r\n");
    std::string page = "<P>one</P>";
    // One byte over the bound is the smallest page that must go without a tree. The filler is
    // plain text, so the P element at the front remains the one thing to mark.
    page.resize(static_cast<std::size_t>(markup::LARGEST_TREE_PAGE) + 1, 'x');
    h.edit().setText(page);
    // Counted after the text is set, so the check below covers just the caret moves.
    const int jobs = h.platform.background.jobsRun;
    // Both offsets lie in the P tag's name, where a smaller page would show marks. Two moves also
    // give the note a chance to appear twice, and the list below allows it once.
    for (int move : {1, 2}) h.edit().setSelection(move, move);
    EXPECT_EQ(h.platform.background.jobsRun, jobs) << "no build of the page's tree";
    // A mark would have put its sign in front of the first tag and changed these ten bytes.
    EXPECT_EQ(marksOf(h).substr(0, 10), "<P>one</P>");
    EXPECT_EQ(h.window.statusLine.elementPath, "");
    EXPECT_EQ(h.window.statusNotes, std::vector<std::string>{"The matching tags, the element path and closing-tag "
                                                             "completion are off for pages over 32 MB"});
    // Back under the bound, the tree serves again.
    h.edit().setText("<P>one</P>");
    h.edit().setSelection(1, 1);
    EXPECT_EQ(marksOf(h), "«<P>»one«</P>»");
}

struct PathCase {
    std::string_view rule, page, path;
};

// The path runs from the root to the innermost element at the caret and names elements the page
// never writes, such as tbody. A caret on a start tag counts as inside that element, and a caret
// behind an end tag as outside it. An empty page gives an empty path, without even html.
const PathCase PATH_CASES[] = {
    {"implied elements are named", "<TABLE><TR><TD>a|</TABLE>", "html > body > table > tbody > tr > td"},
    {"an element the browser ends", "<P>one|<P>two", "html > body > p"},
    {"after an end tag", "<UL><LI>a</UL>|x", "html > body"},
    {"after a void element", "<P>a<BR>|b", "html > body > p"},
    {"in the head", "<TITLE>t|</TITLE>", "html > head > title"},
    {"in a comment", "<P><!-- x| --></P>", "html > body > p"},
    {"on a start tag", "<P>x|<B>y</B></P>", "html > body > p > b"},
    {"at the end of an open element", "<P>x|", "html > body > p"},
    {"at the end after a closed one", "<P>x</P>|", "html > body"},
    {"after a tag cut off by the end of the page", "<TABLE><TR><TD>one\r\n<ta|",
     "html > body > table > tbody > tr > td"},
    {"an empty page", "|", ""},
};

TEST(ElementPath, TheStatusBarNamesTheElementsHoldingTheCaret) {
    for (const PathCase& c : PATH_CASES) {
        SCOPED_TRACE(c.rule);
        Harness h(c.page);
        EXPECT_EQ(h.window.statusLine.elementPath, c.path);
    }
}

// Both before and after use the caret and selection signs, since these commands change the
// selection and leave the text alone.
struct CommandCase {
    std::string_view rule, before;
    int command;
    std::string_view after;
};

// Go to Matching Tag keeps the distance into the name, not from the '<': one letter into TABLE
// stays one letter into it, past the slash of the end tag. Select Element takes the innermost
// element holding the caret or selection, but moves up to the parent when the selection is already
// exactly that element.
const CommandCase COMMAND_CASES[] = {
    {"into the end tag, as far into the name", "<T|ABLE></TABLE>", base::CMD_GO_TO_MATCHING_TAG, "<TABLE></T|ABLE>"},
    {"and back", "<TABLE></T|ABLE>", base::CMD_GO_TO_MATCHING_TAG, "<T|ABLE></TABLE>"},
    {"from the '<' to the '<'", "|<B>x</B>", base::CMD_GO_TO_MATCHING_TAG, "<B>x|</B>"},
    {"past the name, to past the name", "<b|>x</b>", base::CMD_GO_TO_MATCHING_TAG, "<b>x</b|>"},
    {"no partner: the caret stays", "<UL><|LI>a</UL>", base::CMD_GO_TO_MATCHING_TAG, "<UL><|LI>a</UL>"},
    {"no tag: the caret stays", "<B>x|y</B>", base::CMD_GO_TO_MATCHING_TAG, "<B>x|y</B>"},
    {"the element at the caret", "<P>a <B>b|old</B></P>", base::CMD_SELECT_ELEMENT, "<P>a [<B>bold</B>]</P>"},
    {"then its parent", "<P>a [<B>bold</B>]</P>", base::CMD_SELECT_ELEMENT, "[<P>a <B>bold</B></P>]"},
    {"from its end tag", "<B>x</|B>", base::CMD_SELECT_ELEMENT, "[<B>x</B>]"},
    {"up to where the browser ends it", "<UL><LI>o|ne<LI>two</UL>", base::CMD_SELECT_ELEMENT,
     "<UL>[<LI>one]<LI>two</UL>"},
    {"a void element is its tag", "a<B|R>b", base::CMD_SELECT_ELEMENT, "a[<BR>]b"},
    {"misnested: start tag to end tag", "<|B>1<P>2</B>3</P>", base::CMD_SELECT_ELEMENT, "[<B>1<P>2</B>]3</P>"},
    {"a selection inside: the element holding it", "<P>a[b]c</P>", base::CMD_SELECT_ELEMENT, "[<P>abc</P>]"},
    {"everything selected stays so", "[<P>x</P>]", base::CMD_SELECT_ELEMENT, "[<P>x</P>]"},
};

TEST(TagCommands, GoToMatchingTagAndSelectElement) {
    for (const CommandCase& c : COMMAND_CASES) {
        SCOPED_TRACE(c.rule);
        Harness h(c.before);
        h.command(c.command);
        EXPECT_EQ(h.editState(), c.after);
    }
}

// Typing restarts a quarter-second wait; until it ends the old tree serves, its places moved by
// the edits since, and a tag an edit touched shows nothing. A build for a text that was then
// replaced by a load is dropped.
TEST(PageTree, RebuiltAfterAPauseAndMappedThroughTheEditsSince) {
    Harness h("<B>x</B> <I>|y</I>");
    auto& background = h.platform.background;
    // The count of builds so far; the checks below compare with it to tell marks from the old tree
    // from marks after a new build.
    const int built = background.jobsRun;
    h.edit().type("zz");
    EXPECT_EQ(background.timerMilliseconds(QuietTimer::ElementTree), 250);
    h.edit().setSelection(9, 9);   // on <I>, two bytes after where the tree has it
    EXPECT_EQ(marksOf(h), "<B>x</B> «<I>»zzy«</I>»");
    EXPECT_EQ(h.window.statusLine.elementPath, "html > body > i");
    h.edit().setSelection(1, 1);
    h.edit().type("Q");   // into the name of <B>: the tree no longer knows that tag
    h.edit().setSelection(1, 1);
    EXPECT_EQ(marksOf(h), "<QB>x</B> <I>zzy</I>");
    // Nothing was built during either edit, so both results above came from the first tree.
    EXPECT_EQ(background.jobsRun, built);
    // The timer must be pending for this to succeed. The one build that follows covers both edits,
    // as the count shows.
    ASSERT_TRUE(background.fireTimer(QuietTimer::ElementTree));
    EXPECT_EQ(background.jobsRun, built + 1);
    h.edit().setSelection(1, 1);
    // The new tree knows the tag under its changed name, and no end tag has that name, so it is
    // now marked as unmatched.
    EXPECT_EQ(marksOf(h), "‹<QB>›x</B> <I>zzy</I>");

    // A build is held; meanwhile the document is replaced by a load, which the tree never saw.
    background.holdJobs = true;
    h.edit().type("!");
    // The build for the text with the '!' starts here but is held, so its result arrives after the
    // load below.
    ASSERT_TRUE(background.fireTimer(QuietTimer::ElementTree));
    testing_support::TempDir files;
    testing_support::writeFile(files.file("page.htm"), "<P>new</P>");
    ASSERT_TRUE(document::LoadDocument(h.edit(), files.file("page.htm")));
    background.runHeldJobs();   // the old text's tree, dropped; a build of the new text follows
    // Jobs are still being held, so the build started by the first call waits as well and needs
    // this second call to finish.
    background.runHeldJobs();
    h.edit().setSelection(1, 1);
    EXPECT_EQ(marksOf(h), "«<P>»new«</P>»");
}
