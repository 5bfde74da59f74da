// File > Print on the recording printer: the page layout, copies and collation, the progress
// dialog, cancelling and failing jobs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/app_state.h"
#include "base/commands.h"
#include "document/print_document.h"
#include "platform/messages.h"
#include "resources/print_template.h"
#include "tests/core/harness.h"

namespace {

using platform::headless::PrinterAnswer;
using platform::headless::PrintJob;
using testing_support::Harness;

// "1" to "n", one a line.
std::string numberedLines(int n) {
    std::string text;
    // The line break goes before each number but the first, so the text has exactly n lines and no
    // empty one after the last; the page counts below rely on that.
    for (int i = 1; i <= n; ++i) text += (i > 1 ? "\r\n" : "") + std::to_string(i);
    return text;
}

// Keeps the texts and drops the positions, so that a test about content can compare plain strings.
std::vector<std::string> pageLines(const std::vector<platform::headless::PrintedLine>& page) {
    std::vector<std::string> texts;
    texts.reserve(page.size());
    for (const auto& line : page) texts.push_back(line.text);
    return texts;
}

// The first line of every page printed, in order.
std::vector<std::string> firstLines(const PrintJob& job) {
    std::vector<std::string> firsts;
    // A page without lines gives "" here, because front() on an empty vector is undefined.
    for (const auto& page : job.pages) firsts.push_back(page.empty() ? "" : page.front().text);
    return firsts;
}

// Queues the answer for the print dialog, runs the command and hands back the newest job. The
// reference points into the harness, so it must not be used after h is gone.
const PrintJob& print(Harness& h, PrinterAnswer answer = {}) {
    // The answer has to be queued before the command; with none queued the print dialog counts as
    // cancelled, which the cancelling test uses.
    h.platform.printerAnswers.push_back(answer);
    h.command(base::CMD_PRINT);
    // ASSERT macros need a void function, so a missing job is thrown instead; googletest reports
    // it as a failure, and back() is not reached on an empty list.
    if (h.platform.printJobs.empty()) throw std::logic_error("no printer was chosen");
    return h.platform.printJobs.back();
}

TEST(Print, PagesHoldTheLinesThatFitDown) {
    Harness h(numberedLines(130));
    const PrintJob& job = print(h);   // 60 lines of 12 pixels a page
    ASSERT_EQ(job.pages.size(), 3u);
    EXPECT_EQ(job.pages[0].size(), 60u);
    EXPECT_EQ(job.pages[1].size(), 60u);
    EXPECT_EQ(job.pages[2].size(), 10u);
    EXPECT_EQ(firstLines(job), (std::vector<std::string>{"1", "61", "121"}));
    // The last line is the tenth on its page, so it stands nine line heights down, at 9 * 12 = 108
    // pixels.
    EXPECT_EQ(job.pages[2].back(), (platform::headless::PrintedLine{0, 9 * 12, "130"}));
    EXPECT_TRUE(job.ended);
    EXPECT_EQ(job.name, "(untitled) - Marquill");
    EXPECT_TRUE(h.messageTexts().empty());
}

// The recorded job holds each copy as pages of its own, so the order of first lines shows how
// copies are made: collated repeats the whole run 1, 61, 121, not collated repeats each page
// before the next.
TEST(Print, CopiesAreMadeByTheProgram) {
    struct Case {
        std::string_view rule;
        int copies;
        bool collate;
        std::vector<std::string> pages;
    };
    const Case cases[] = {
        {"two copies collated", 2, true, {"1", "61", "121", "1", "61", "121"}},
        {"two copies not collated", 2, false, {"1", "1", "61", "61", "121", "121"}},
        {"one copy", 1, false, {"1", "61", "121"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        Harness h(numberedLines(130));
        PrinterAnswer answer;
        answer.copies = c.copies;
        answer.collate = c.collate;
        EXPECT_EQ(firstLines(print(h, answer)), c.pages);
    }
}

TEST(Print, LinesAreCutAtTheCharactersThatFitAcross) {
    const std::string a80(80, 'a');
    const std::string e80 = [] {
        std::string e;
        // One character of two bytes: the line is 160 bytes long but 80 characters wide, which
        // tells a cut by characters from a cut by bytes.
        for (int i = 0; i < 80; ++i) e += "\xC3\xA9";
        return e;
    }();
    struct Case {
        std::string_view rule;
        std::string text;
        std::vector<std::string> printed;
    };
    // The page is 80 characters wide. In the Windows-1252 case 79 letters and two \xE9 bytes make
    // 81 characters of one byte each, so one \xE9 stays.
    const Case cases[] = {
        {"a long line is cut, not wrapped", a80 + "bcd\r\nnext", {a80, "next"}},
        {"a UTF-8 line is cut after whole characters", e80 + "\xC3\xA9", {e80}},
        {"a Windows-1252 line is cut after bytes", std::string(79, 'a') + "\xE9\xE9", {std::string(79, 'a') + "\xE9"}},
        {"tabs go to the printer as they are", "a\tb", {"a\tb"}},
        {"an empty document prints one empty page", "", {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        Harness h(c.text);
        const PrintJob& job = print(h);
        ASSERT_EQ(job.pages.size(), 1u);
        EXPECT_EQ(pageLines(job.pages[0]), c.printed);
    }
}

TEST(Print, TheProgressDialogShowsTheTitleWhileTheWindowIsDisabled) {
    Harness h(numberedLines(130));
    // The title and the window caption are set to different texts to show which goes where: the
    // title into the dialog, the caption into the job name.
    base::app().currentTitle = "page.htm";
    h.window.setCaption("a caption of more than thirty-nine characters - Marquill");
    std::vector<std::string> seen;
    // Looks at the window and the dialog from inside the running print; afterwards both are back
    // to normal. Three entries are expected for the three pages.
    h.platform.onDispatch = [&] {
        const auto* progress = h.platform.openDialog();
        seen.push_back(std::string(h.window.enabled ? "enabled " : "disabled ") +
                       (progress ? progress->control(resources::IDC_PRINT_TITLE).text : "no dialog"));
    };
    const PrintJob& job = print(h);
    EXPECT_EQ(seen, std::vector<std::string>(3, "disabled page.htm"));
    // The caption is cut to its first 39 characters.
    EXPECT_EQ(job.name, "a caption of more than thirty-nine char");
    EXPECT_TRUE(h.window.enabled);
    EXPECT_EQ(h.platform.openDialog(), nullptr);
    // The list still holds the dialog after it has closed, so its template can be checked here.
    ASSERT_EQ(h.platform.modelessDialogs.size(), 1u);
    EXPECT_EQ(h.platform.modelessDialogs[0]->dialogTemplate().name, std::string("PrintDlgBox"));
}

TEST(Print, CancellingIsTheUsersChoiceAndSaysNothing) {
    Harness h(numberedLines(130));
    // No answer is queued, so the request is recorded but no job is made.
    h.command(base::CMD_PRINT);   // the print dialog cancelled
    ASSERT_EQ(h.platform.printRequests.size(), 1u);
    EXPECT_EQ(h.platform.printRequests[0].copies, 1);
    EXPECT_TRUE(h.platform.printRequests[0].collate);   // "Collate" ticked when the dialog opens
    EXPECT_TRUE(h.platform.printJobs.empty());

    // Set only after the first command, since the hook calls back() on the job list and needs a
    // job there. It presses Cancel once one page is out, so the job must stop at that page.
    h.platform.onDispatch = [&] {
        if (h.platform.printJobs.back().pages.size() == 1) h.platform.openDialog()->press(platform::IDCANCEL);
    };
    const PrintJob& job = print(h);
    EXPECT_EQ(job.pages.size(), 1u);
    EXPECT_TRUE(job.aborted);
    EXPECT_FALSE(job.ended);
    EXPECT_TRUE(h.window.enabled);
    EXPECT_EQ(h.platform.openDialog(), nullptr);
    EXPECT_TRUE(h.messageTexts().empty());
}

TEST(Print, AFailingPrinterIsReported) {
    struct Case {
        std::string_view rule;
        PrinterAnswer answer;
        std::size_t pages;
    };
    PrinterAnswer start, page, end;
    start.refuseStart = true;
    // Pages count from 1: refusing the second leaves one page in the job.
    page.refusePage = 2;
    end.refuseEnd = true;
    const Case cases[] = {
        {"the job cannot start", start, 0},
        {"a page is refused", page, 1},
        {"the end cannot be written", end, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        Harness h(numberedLines(130));
        base::app().currentTitle = "page.htm";
        const PrintJob& job = print(h, c.answer);
        EXPECT_EQ(job.pages.size(), c.pages);
        // The comparison is with the whole list, so one failure must give exactly one message, and
        // it names the title.
        EXPECT_EQ(h.messageTexts(), std::vector<std::string>{"Could not print file page.htm"});
        EXPECT_TRUE(h.window.enabled);
        EXPECT_EQ(h.platform.openDialog(), nullptr);
    }
}

TEST(PageLayout, FromThePrintersFont) {
    struct Case {
        std::string_view rule;
        platform::PrinterMetrics metrics;
        int lines;
        document::PageLayout layout;
    };
    // The metrics are font height, leading, character width, page width and page height; the
    // layout is line height, characters across, lines a page and pages. First case: 10 + 2 = 12,
    // 800 / 10 = 80, 720 / 12 = 60, and 130 lines need 3 pages. With all sizes 0, line height and
    // lines a page become 1, so 2 lines take 2 pages.
    const Case cases[] = {
        {"line height is the font's height and leading", {10, 2, 10, 800, 720}, 130, {12, 80, 60, 3}},
        {"partial lines and characters do not count", {11, 0, 7, 800, 100}, 9, {11, 114, 9, 1}},
        {"one more line makes a page", {11, 0, 7, 800, 100}, 10, {11, 114, 9, 2}},
        {"a printer reporting no sizes still gets one line a page", {0, 0, 0, 0, 0}, 2, {1, 0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(document::LayoutPages(c.metrics, c.lines), c.layout);
    }
}

}   // namespace
