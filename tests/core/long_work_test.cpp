// Long work on large pages shows its progress: opening, saving and printing a page of more than
// 20 MB, and converting one, which can be cancelled and then writes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "base/app_state.h"
#include "base/commands.h"
#include "tests/core/harness.h"

namespace {

using platform::ProgressStyle;
using platform::headless::ShownProgress;
using testing_support::Harness;
using testing_support::readFile;
using testing_support::TempDir;
using testing_support::writeFile;

const std::string LARGE = "[Options]\r\nLargePages=1\r\n";

// Over 20 MB: long work. The line is repeated, filled out to the width.
std::string longPage(std::size_t lineWidth = 0) {
    std::string line = "<P>a line of the page</P>";
    line.resize(std::max(line.size(), lineWidth), 'x');
    line += "\r\n";
    std::string page;
    while (page.size() <= static_cast<std::size_t>(platform::LONG_WORK_BYTES)) page += line;
    return page;
}

// Each step at least the one before, the last one the whole.
void expectSteadySteps(const ShownProgress& shown) {
    ASSERT_FALSE(shown.steps.empty());
    for (std::size_t i = 1; i < shown.steps.size(); ++i) EXPECT_LE(shown.steps[i - 1], shown.steps[i]);
    EXPECT_EQ(shown.steps.back(), shown.total);
}

}   // namespace

TEST(LongWork, OpeningAndSavingALongPageShowProgress) {
    TempDir files;
    const std::string page = longPage();
    writeFile(files.file("long.htm"), page);
    writeFile(files.file("short.htm"), "<P>short</P>");
    Harness h("", LARGE);
    h.platform.fileAnswers = {{true, files.file("short.htm"), 1}};
    h.command(base::CMD_OPEN);
    EXPECT_TRUE(h.platform.progress.empty());   // short work shows nothing

    h.platform.fileAnswers = {{true, files.file("long.htm"), 1}};
    h.command(base::CMD_OPEN);
    ASSERT_EQ(h.platform.progress.size(), 1u);
    EXPECT_EQ(h.platform.progress[0].label, "Opening long.htm");
    EXPECT_EQ(h.platform.progress[0].style, ProgressStyle::Blocking);
    EXPECT_GT(h.platform.progress[0].steps.size(), 2u);   // the read comes in pieces
    expectSteadySteps(h.platform.progress[0]);
    EXPECT_EQ(h.text().size(), page.size());

    h.edit().setSelection(0, 0);
    h.edit().type("x");
    h.command(base::CMD_SAVE);
    ASSERT_EQ(h.platform.progress.size(), 2u);
    EXPECT_EQ(h.platform.progress[1].label, "Saving long.htm");
    expectSteadySteps(h.platform.progress[1]);
    EXPECT_EQ(readFile(files.file("long.htm")), "x" + page);
}

TEST(LongWork, AConversionCanBeCancelledAndThenWritesNothing) {
    TempDir files;
    const std::string out = files.file("long.txt");
    writeFile(out, "kept");
    Harness h(longPage() + "|", LARGE);
    h.platform.cancelProgressAt = 0;
    h.platform.fileAnswers = {{true, out, 2}};   // "Without HTML (*.txt)"
    EXPECT_EQ(h.command(base::CMD_SAVE_AS), 0);
    EXPECT_EQ(readFile(out), "kept");
    EXPECT_TRUE(h.platform.messages.empty());
    ASSERT_EQ(h.platform.progress.size(), 1u);
    EXPECT_EQ(h.platform.progress[0].style, ProgressStyle::Cancellable);
    EXPECT_EQ(h.platform.progress[0].label, "Converting the page into long.txt");

    h.platform.cancelProgressAt = h.text().size() + 1;   // while the converted text is written
    h.platform.fileAnswers = {{true, out, 2}};
    EXPECT_EQ(h.command(base::CMD_SAVE_AS), 0);
    EXPECT_EQ(readFile(out), "kept");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(files.path()), {}), 1);   // no file left

    h.platform.cancelProgressAt = -1;
    h.platform.fileAnswers = {{true, out, 2}};
    EXPECT_EQ(h.command(base::CMD_SAVE_AS), 1);
    EXPECT_EQ(readFile(out).substr(0, 17), "a line of the pag");
    expectSteadySteps(h.platform.progress.back());
}

// Lines of 100 KB, so that the page's lines are few: the memory edit control finds each from the start.
TEST(LongWork, PrintingCountsThePagesBesideItsDialog) {
    Harness h(longPage(100'000) + "|", LARGE);
    h.platform.printerAnswers.push_back({});
    h.command(base::CMD_PRINT);
    ASSERT_EQ(h.platform.progress.size(), 1u);
    const ShownProgress& shown = h.platform.progress[0];
    EXPECT_EQ(shown.style, ProgressStyle::BesideDialog);
    EXPECT_EQ(shown.label, "Printing (untitled)");
    ASSERT_EQ(h.platform.printJobs.size(), 1u);
    EXPECT_EQ(shown.total, static_cast<std::int64_t>(h.platform.printJobs[0].pages.size()));
    expectSteadySteps(shown);
}
