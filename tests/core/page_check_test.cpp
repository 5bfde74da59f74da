// The page check: tidy's findings exactly as the tidy command prints them, the place of each
// finding in the editor's text, our own link checks, and Tidy Page's text.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "base/commands.h"
#include "document/link_checks.h"
#include "document/page_check.h"
#include "tests/core/child_process.h"
#include "tests/core/harness.h"

namespace {

using document::CheckSettings;
using document::Finding;
using document::FindingLevel;

// What `tidy -q -e` prints for the page, one finding a line, less the closing paragraph on pages
// with errors ("This document has errors that must be fixed before..."), which names no place.
std::string tidyCommandFindings(const std::string& page, const CheckSettings& settings,
                                const testing_support::TempDir& dir) {
    const std::string path = dir.file("page.htm");
    testing_support::writeFile(path, page);
    // The encoding switch follows the settings so that the command decodes the page as the library
    // call does. A mismatch would change both the columns and the messages.
    std::vector<std::string> argv{"tidy", "-q", "-e", settings.utf8 ? "-utf8" : "-win1252"};
    if (settings.accessChecks) argv.insert(argv.end(), {"-access", "1"});
    argv.push_back(path);
    testing_support::ChildOptions options;
    // HOME points into the test's own folder, so a personal tidy configuration cannot change the
    // expected findings.
    options.environment = std::vector<std::string>{"PATH=/usr/bin:/bin", "HOME=" + dir.path().string()};
    // Tidy prints its findings on the error stream.
    std::string printedText = testing_support::runChild(argv, options).err;
    if (const auto summary = printedText.find("This document has errors"); summary != std::string::npos)
        printedText.erase(summary);
    return printedText;
}

// Writes findings in the command's own format, so that the two can be compared as plain text.
std::string printed(const std::vector<Finding>& findings) {
    std::ostringstream out;
    for (const Finding& f : findings) {
        // Indexed by the number of the level, so the prefixes must stay in the order of the
        // FindingLevel values, and a new level needs an entry here.
        static constexpr const char* PREFIXES[] = {"Error: ", "Warning: ", "Access: "};
        if (f.line > 0) out << "line " << f.line << " column " << f.column << " - ";
        out << PREFIXES[static_cast<int>(f.level)] << f.message << '\n';
    }
    return out.str();
}

bool haveTidyCommand() { return std::filesystem::exists("/usr/bin/tidy"); }

// The settings are given as UTF-8 first and access checks second: {false, false} is a Windows-1252
// page without access notes, and {} takes the defaults.
struct PageCase {
    const char* rule;
    std::string page;
    CheckSettings settings;
};

TEST(PageCheck, FindingsAreExactlyWhatTheTidyCommandPrints) {
    // The expected text comes from the installed command, so without it there is nothing to
    // compare with.
    if (!haveTidyCommand()) GTEST_SKIP() << "the tidy command is not installed (Debian package tidy)";
    // The column case has a tab before <p>, so <p> starts at column 9. It fills 9 to 11, the two
    // accented letters take 12 and 13, and the picture is at 14. The page with the NUL byte gives
    // its length explicitly, because a plain literal would end at the NUL.
    const PageCase cases[] = {
        {"a clean page has no findings",
         "<!DOCTYPE html>\n<html><head><title>t</title></head><body><p>x</p></body></html>\n",
         {}},
        {"warnings in tidy's order, no info lines",
         "<html><head><title>x</title></head><body>\n<p>caf\xc3\xa9 <b>bold\n\t<table><tr><td>x</td></tr>"
         "</table>\n<img src=\"a.png\">\n</body></html>\n",
         {}},
        {"errors with the warnings", "<!DOCTYPE html>\n<title>t</title>\n<p><foo>x</foo><table><tr><td>\n", {}},
        {"columns count characters, a tab to the next stop of 8",
         "<!DOCTYPE html>\n<title>t</title>\n\t<p>\xc3\xa9\xc3\xa9<img src=a>\n \t<img src=b>\n",
         {}},
        {"a Windows-1252 page with lone CR line ends",
         "<!DOCTYPE html>\r\n<title>t</title>\r\n<p>\xe9\xe9<img src=\"a.png\">\r</p>\r\n",
         {false, false}},
        {"access notes when asked for",
         "<!DOCTYPE html>\n<title>t</title>\n<img src=a.png>\n<table><tr><td>x</td>"
         "</tr></table>\n",
         {true, true}},
        {"NUL bytes and invalid UTF-8", std::string("<p>a\0b<b>\xff\xfe</p>", 14), {}},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.rule);
        testing_support::TempDir dir;
        EXPECT_EQ(printed(document::RunTidy(c.page, c.settings).findings),
                  tidyCommandFindings(c.page, c.settings, dir));
    }
}

// Columns count from 1 and offsets from 0. In " \t<img" the blank is column 1 and the tab covers 2
// to 8, so column 9 is byte 2. In the first accented line two letters of two bytes each put column
// 3 at byte 4, while in Windows-1252 the same column is byte 2.
TEST(PageCheck, ColumnsMapToTheBytesOfTheirCharacter) {
    struct Case {
        const char* rule;
        std::string_view line;
        int column;
        bool utf8;
        std::size_t offset;
    } cases[] = {
        {"the first column is the first byte", "<p>x", 1, true, 0},
        {"accented letters before the place count once", "\xc3\xa9\xc3\xa9<img", 3, true, 4},
        {"in Windows-1252 every byte is a character", "\xe9\xe9<img", 3, false, 2},
        {"a tab runs to the next stop of 8", " \t<img", 9, true, 2},
        {"two tabs", "\t\tx", 17, true, 2},
        {"past the end: the line's end", "ab", 9, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(document::ColumnOffset(c.line, c.column, c.utf8), c.offset);
    }
}

TEST(PageCheck, LocalLinksAnchorsAndPictureSizes) {
    testing_support::TempDir dir;
    // The target page has one anchor by name and one by id; links to both must be accepted.
    testing_support::writeFile(dir.file("other.htm"),
                               "<html><body><a name=\"there\">x</a><p id=\"also\">y</p></body></html>");
    // A 2 x 3 GIF.
    testing_support::writeFile(dir.file("pic.gif"), std::string("GIF89a\x02\x00\x03\x00\x00\x00\x00;", 14));
    // The blank in this name is what "my%20pic.gif" in the page has to decode to. The length is
    // explicit because the size fields contain NUL bytes: 02 00 is the width 2 and 03 00 the
    // height 3, low byte first.
    testing_support::writeFile(dir.file("my pic.gif"), std::string("GIF89a\x02\x00\x03\x00\x00\x00\x00;", 14));
    // A link to a folder counts as existing too.
    std::filesystem::create_directory(dir.path() / "sub");
    // Good and bad links stand side by side, so both a missed finding and a false one change the
    // result. The http, mailto and "/root.htm" links must give no finding.
    const std::string page =
        "<!DOCTYPE html>\n<title>t</title>\n<a name=\"here\"></a>\n"
        "<a href=\"#here\">ok</a> <a href=\"#nowhere\">bad</a>\n"
        "<a href=\"other.htm#there\">ok</a> <a href=\"other.htm#also\">ok</a>\n"
        "<a href=\"other.htm#gone\">bad</a> <a href=\"missing.htm\">bad</a>\n"
        "<a href=\"sub/\">ok</a> <a href=\"http://example.org/x.htm\">net</a>"
        " <a href=\"mailto:a@b\">mail</a> <a href=\"/root.htm\">root</a>\n"
        "<img src=\"pic.gif\" width=2 height=3 alt=a> <img src=\"pic.gif\" width=20 alt=b>\n"
        "<img src=\"no%20such.png\" alt=c> <a href=\"file://" +
        dir.file("other.htm") +
        "#there\">ok</a>\n"
        // Percent-escapes name the file's and the anchor's own bytes.
        "<img src=\"my%20pic.gif\" width=2 height=3 alt=d> <a name=\"h\xc3\xa9re\"></a><a href=\"#h%C3%A9re\">ok</a>\n";
    // The link checks work on the report of the tidy run, so the page is parsed once for both
    // calls below.
    const auto report = document::RunTidy(page, {});
    const std::vector<Finding> expected{
        {FindingLevel::Warning, 4, 24, "no anchor \"nowhere\" in this page"},
        {FindingLevel::Warning, 6, 1, "no anchor \"gone\" in \"" + dir.file("other.htm") + "\""},
        {FindingLevel::Warning, 6, 34, "link target \"missing.htm\" does not exist"},
        {FindingLevel::Note, 8, 44, "picture \"pic.gif\" is 2 x 3 pixels"},
        {FindingLevel::Warning, 9, 1, "source \"no%20such.png\" does not exist"},
    };
    EXPECT_EQ(document::LinkFindings(report, dir.path().string()), expected);
    // An untitled page has no folder: only its own anchors are checked.
    EXPECT_EQ(document::LinkFindings(report, ""), (std::vector<Finding>{expected[0]}));
}

TEST(PageCheck, TidyPageIndentsAndKeepsTheTagCaseOrRefusesOnErrors) {
    const std::string page = "<html><head><title>t</title></head><body><p>one<p>two</body></html>";
    const auto upper = document::TidyText(page, {}, document::TagCase::Upper);
    // The result is optional, and it is tested before it is dereferenced.
    ASSERT_TRUE(upper);
    // The page comes back with a doctype, the missing </p> ends, CRLF line ends and two blanks of
    // indent.
    EXPECT_EQ(*upper,
              "<!DOCTYPE html>\r\n<HTML>\r\n<HEAD>\r\n  <TITLE>t</TITLE>\r\n</HEAD>\r\n<BODY>\r\n"
              "  <P>one</P>\r\n  <P>two</P>\r\n</BODY>\r\n</HTML>\r\n");
    const auto lower = document::TidyText(page, {}, document::TagCase::Lower);
    ASSERT_TRUE(lower);
    EXPECT_NE(lower->find("<p>one</p>"), std::string::npos);
    // An unknown tag is an error to tidy, so there is no text at all instead of a half-repaired
    // page.
    const auto broken = document::TidyText("<p><foo>x</foo>", {}, document::TagCase::Lower);
    EXPECT_FALSE(broken);
}

}   // namespace

namespace {

using platform::FindingsList;
using platform::QuietTimer;
using platform::Severity;
using testing_support::Harness;

// A page with three of tidy's warnings, on lines 3 and 4.
constexpr std::string_view FAULTY =
    "<!DOCTYPE html>\r\n<html><head><title>t</title></head><body>\r\n"
    "<p>one <span>two</p>\r\n\t<img src=\"a.png\">\r\n</body></html>\r\n";

// Joins place and message of each row, so that a whole list can be compared in one step.
std::vector<std::string> messagesOf(const FindingsList& list) {
    std::vector<std::string> messages;
    for (const auto& row : list.rows) messages.push_back(row.place + ": " + row.message);
    return messages;
}

TEST(CheckPage, ListsTidysFindingsAndMarksTheirPlaces) {
    Harness h(FAULTY);
    h.command(base::CMD_CHECK_PAGE);
    ASSERT_TRUE(h.window.findings);
    const std::vector<std::string> expected{
        "line 3, column 8: missing </span> before </p>",
        "line 4, column 9: inserting implicit <span>",
        "line 4, column 9: <img> lacks \"alt\" attribute",
    };
    EXPECT_EQ(messagesOf(*h.window.findings), expected);
    EXPECT_EQ(h.window.findings->rows[0].severity, Severity::Warning);
    // Each mark underlines its tag, from its '<' to its '>'; the IMG's place is after the tab.
    const auto& marks = h.edit().textMarks();
    // Each finding has a mark, and the two on the picture are not merged. The size is asserted
    // first because the lines below index into the vector.
    ASSERT_EQ(marks.size(), 3u);
    const std::string text = h.text();
    EXPECT_EQ(text.substr(marks[0].start, marks[0].end - marks[0].start), "<span>");
    EXPECT_EQ(text.substr(marks[2].start, marks[2].end - marks[2].start), "<img src=\"a.png\">");
    EXPECT_EQ(marks[2].message, "<img> lacks \"alt\" attribute");
}

TEST(CheckPage, ACleanPageSaysNoProblemsFound) {
    Harness h("<!DOCTYPE html>\r\n<html><head><title>t</title></head><body><p>x</p></body></html>\r\n");
    h.command(base::CMD_CHECK_PAGE);
    // A clean page still opens the list; an empty list with its text is how the result is shown.
    ASSERT_TRUE(h.window.findings);
    EXPECT_TRUE(h.window.findings->rows.empty());
    EXPECT_EQ(h.window.findings->emptyText, "No problems found");
    EXPECT_TRUE(h.edit().textMarks().empty());
}

TEST(CheckPage, WhileTheListIsOpenThePageIsCheckedAgainAfterAPause) {
    Harness h(FAULTY);
    auto& background = h.platform.background;
    h.edit().setSelection(0, 0);
    h.edit().type("x");
    // Typing alone must not start checks; they begin with the first Check Page.
    EXPECT_FALSE(background.timerRunning(QuietTimer::PageCheck)) << "nothing runs before Check Page";
    h.command(base::CMD_CHECK_PAGE);
    h.edit().setSelection(h.edit().length(), h.edit().length());
    // Counted before the typing, so that the list can be shown to be unchanged until the timer
    // fires and longer afterwards.
    const std::size_t before = h.window.findings->rows.size();
    h.edit().type("<img src=\"b.png\">");
    EXPECT_EQ(background.timerMilliseconds(QuietTimer::PageCheck), 500);
    EXPECT_EQ(h.window.findings->rows.size(), before) << "the list waits for the pause";
    // The timer is fired by hand, so the test does not wait the 500 milliseconds.
    background.fireTimer(QuietTimer::PageCheck);
    // A direct run on the present text gives the number to expect, so the test does not depend on
    // how many findings the added picture causes.
    EXPECT_EQ(h.window.findings->rows.size(), document::RunTidy(h.text(), {}).findings.size());
    EXPECT_GT(h.window.findings->rows.size(), before);
    // Closing stops the checks and removes the list and the marks.
    h.command(base::CMD_CLOSE_FINDINGS);
    EXPECT_FALSE(h.window.findings);
    EXPECT_TRUE(h.edit().textMarks().empty());
    // Typing after the close shows that the timer is no longer started by edits.
    h.edit().type("y");
    EXPECT_FALSE(background.timerRunning(QuietTimer::PageCheck));
}

TEST(CheckPage, AResultForAnOlderTextIsDropped) {
    Harness h("<p>old");
    auto& background = h.platform.background;
    // Must be set before the command, so that the check of the old text is still waiting when the
    // page is replaced.
    background.holdJobs = true;
    h.command(base::CMD_CHECK_PAGE);
    h.edit().setSelection(0, h.edit().length());
    h.edit().type(std::string(FAULTY));
    // The old check finishes only now, after the edit. Its result no longer fits the text, so not
    // even an empty list may open.
    background.runHeldJobs();
    EXPECT_FALSE(h.window.findings) << "the old text's findings are never shown";
    // Released before the timer fires, so that the check of the new text can run to its end at
    // once.
    background.holdJobs = false;
    background.fireTimer(QuietTimer::PageCheck);
    ASSERT_TRUE(h.window.findings);
    EXPECT_EQ(h.window.findings->rows.size(), 3u);
}

TEST(CheckPage, F4AndShiftF4GoRoundTheFindings) {
    Harness h(FAULTY);
    h.command(base::CMD_CHECK_PAGE);
    const std::string text = h.text();
    // Takes four bytes from the caret on. The text is fetched once, which works because the
    // commands in this test move the caret without editing.
    const auto caretAt = [&] { return text.substr(static_cast<std::size_t>(h.edit().caret()), 4); };
    h.command(base::CMD_NEXT_FINDING);
    EXPECT_EQ(caretAt(), "<spa");
    EXPECT_EQ(h.window.findings->current, 0);
    h.command(base::CMD_PREVIOUS_FINDING);
    // Going back from finding 0 wraps to the last one, 2, and the next step forward wraps to 0
    // again.
    EXPECT_EQ(caretAt(), "<img") << "before the first comes the last";
    EXPECT_EQ(h.window.findings->current, 2);
    h.command(base::CMD_NEXT_FINDING);
    EXPECT_EQ(h.window.findings->current, 0);
    // The argument counts from 0, so 1 is the second row. Rows 1 and 2 lie on the same tag, and
    // only the current index tells them apart.
    h.command(base::CMD_GO_TO_FINDING, 1);
    EXPECT_EQ(caretAt(), "<img");
    EXPECT_EQ(h.window.findings->current, 1);
}

TEST(CheckPage, PlacesInAWindows1252PageCountItsCharacters) {
    Harness h(
        "<!DOCTYPE html>\r\n<html><head><title>t</title></head><body>\r\n<p>\xe9\xe9<img src=\"a.png\"></p>\r\n"
        "</body></html>\r\n");
    h.command(base::CMD_CHECK_PAGE);
    ASSERT_TRUE(h.window.findings);
    // "<p>" and two one-byte letters fill columns 1 to 5, so the picture is at 6.
    ASSERT_EQ(messagesOf(*h.window.findings),
              std::vector<std::string>{"line 3, column 6: <img> lacks \"alt\" attribute"});
    h.command(base::CMD_NEXT_FINDING);
    EXPECT_EQ(h.edit().caret(), static_cast<int>(h.text().find("<img")));
}

TEST(TidyPage, ReplacesThePageAsOneUndoStepOrRefusesOnErrors) {
    Harness h("<html><head><title>t</title></head><body><p>one<p>|two</body></html>");
    h.command(base::CMD_TIDY_PAGE);
    EXPECT_EQ(h.text(),
              "<!DOCTYPE html>\r\n<HTML>\r\n<HEAD>\r\n  <TITLE>t</TITLE>\r\n</HEAD>\r\n<BODY>\r\n"
              "  <P>one</P>\r\n  <P>two</P>\r\n</BODY>\r\n</HTML>\r\n");
    // Exactly one switch on and one switch off, so the cursor does not stay changed after the
    // command.
    EXPECT_EQ(h.platform.cursorChanges, (std::vector<bool>{true, false}));
    // A single undo must bring back the whole page; a replacement made in several steps would
    // leave a mixture here.
    h.edit().undo();
    EXPECT_EQ(h.text(), "<html><head><title>t</title></head><body><p>one<p>two</body></html>");

    // The caret keeps its line number: the fourth line, the head's end before and the title after.
    Harness lines("<html>\r\n<head>\r\n<title>t</title>\r\n</he|ad>\r\n<body><p>one</body></html>");
    lines.command(base::CMD_TIDY_PAGE);
    // The column is not kept: the caret lands at the start of the line, before the two blanks of
    // its indent.
    EXPECT_EQ(lines.edit().caret(), static_cast<int>(lines.text().find("  <TITLE>")));

    // The refusal leaves the text alone and gives its reason in a single message.
    Harness broken("<p><foo>x</foo>");
    broken.command(base::CMD_TIDY_PAGE);
    EXPECT_EQ(broken.text(), "<p><foo>x</foo>");
    EXPECT_EQ(broken.messageTexts(), std::vector<std::string>{"Tidy Page changed nothing: the page has errors that "
                                                              "tidy cannot repair. Check Page (F7) shows them."});
}

}   // namespace

namespace {

// These pages are about surviving the check: a list must open and the page must stay byte for byte
// the same. Which findings come up is left open.
TEST(CheckPage, BadPagesGiveAListAndLeaveTheTextAsItWas) {
    const struct {
        const char* rule;
        std::string page;
    } cases[] = {
        {"NUL bytes", std::string("<p>a\0b</p>\0", 11)},
        {"invalid UTF-8", "<p>\xff\xfe\xc3</p>"},
        {"2 000 levels of nesting",
         [] {
             std::string page;
             // The tags are never closed, so the nesting is still at its full depth when the text
             // ends.
             for (int i = 0; i < 2000; ++i) page += "<div>";
             return page + "x";
         }()},
        {"100 000 unclosed tags",
         [] {
             std::string page;
             for (int i = 0; i < 100000; ++i) page += "<b>";
             return page;
         }()},
        {"a lone < at the end", "<p>x</p><"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        testing_support::Harness h;
        // The page is set directly in the edit control after the window exists. This leaves
        // nothing to undo, so a step found at the end would have come from the check.
        h.edit().setText(c.page);
        h.command(base::CMD_CHECK_PAGE);
        EXPECT_TRUE(h.window.findings);
        EXPECT_EQ(h.text(), c.page);
        EXPECT_FALSE(h.edit().canUndo());
    }
}

}   // namespace
