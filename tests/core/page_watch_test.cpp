// The page's file changed by another program: what is asked, what a reload does, and what is let
// be (the editor's own saves, a touch, a FIFO or a folder in the file's place).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "base/app_state.h"
#include "base/commands.h"
#include "base/message_boxes.h"
#include "document/conversions.h"
#include "platform/background.h"
#include "platform/messages.h"
#include "shell/page_watch.h"
#include "tests/core/harness.h"

namespace {

using platform::IDNO;
using platform::IDYES;
using testing_support::Harness;
using testing_support::readFile;
using testing_support::writeFile;

// The expected boxes are compared as whole texts, built with the shell's own templates and the
// page's bare file name.
const std::string CHANGED = base::FormatWithArgument(shell::CHANGED_TEXT, "page.htm");
const std::string CHANGED_UNSAVED = base::FormatWithArgument(shell::CHANGED_UNSAVED_TEXT, "page.htm");
const std::string GONE = base::FormatWithArgument(shell::GONE_TEXT, "page.htm");
// Longer than the system's time stamps take to move on, however coarse.
constexpr std::chrono::milliseconds TIME_STAMP_TICK{25};

// A harness started on page.htm, as `marquill page.htm` starts.
class PageWatch : public testing::Test {
public:
    // Member initialisers run before this body, so folder and page are ready when start() writes
    // the file. A test that needs several fresh editors calls start() again itself.
    PageWatch() { start(); }

    void start() {
        h.reset();   // one harness at a time: each installs its platform
        // The file has to exist before the harness below is started on it. Its 12 bytes, CR LF
        // included, are what later cases put back or match in size.
        writeFile(page, "<P>old</P>\r\n");
        h = std::make_unique<Harness>("", "", page);
    }
    // The watch reports a change and the quiet moment passes.
    void report() {
        // The timer is fired by hand, so no test waits for the quiet moment. A failed ASSERT only
        // leaves this helper; the calling test goes on.
        ASSERT_TRUE(h->platform.fileWatch.change());
        ASSERT_TRUE(h->platform.background.fireTimer(platform::QuietTimer::FileWatch));
    }
    // The second way to notice a change: no watch report and no timer are involved.
    void activate() { h->send(platform::WM_ACTIVATE, platform::WA_ACTIVE, 0); }
    // Replaced by rename, as editors and version control write files.
    void replaceByRename(const std::string& bytes) {
        // The new file lies in the same folder, so the rename stays on one file system and swaps
        // the page in a single step. The page's name then belongs to a different file.
        writeFile(page + ".new", bytes);
        std::filesystem::rename(page + ".new", page);
    }
    void setTimes(timespec time) {
        // Access and modification time are both set; the bytes stay as they are.
        const timespec times[2] = {time, time};
        ASSERT_EQ(::utimensat(AT_FDCWD, page.c_str(), times, 0), 0);
    }

    // The order of these members matters: page is made from folder, and on destruction the harness
    // goes first, while its folder still exists.
    testing_support::TempDir folder;
    const std::string page = folder.file("page.htm");
    std::unique_ptr<Harness> h;
};

struct Case {
    const char* rule;
    bool unsavedChanges;                      // "x" typed before the page is changed
    // Takes the fixture as a parameter because the table is built once, while the harness is
    // replaced for each row.
    std::function<void(PageWatch&)> change;   // what the other program does
    int answer;                               // to the question, when one is asked
    // Empty means that no box may appear; the answer of such a row is then unused.
    std::string shown;                        // the one box shown, if any
    const char* textAfter;
    int modifiedAfter;
};

TEST_F(PageWatch, AsksOnlyWhenTheBytesChange) {
    // Makes a change that writes the given bytes to the page. Only the pointer is captured, which
    // is enough for the string literals passed here.
    const auto rewrite = [](const char* bytes) { return [bytes](PageWatch& t) { writeFile(t.page, bytes); }; };
    // Rows written with a bare LF expect CR LF in the editor: "<P>new</P>\n" becomes
    // "<P>new</P>\r\n". After No, or when the file is gone, the old text stays and modified is 1,
    // since no file holds that text any more.
    const Case cases[] = {
        {"rewritten in place: asked, Yes reloads", false, rewrite("<P>new</P>\n"), IDYES, CHANGED, "<P>new</P>\r\n", 0},
        {"with unsaved changes the question says they are lost", true, rewrite("<P>new</P>\n"), IDYES, CHANGED_UNSAVED,
         "<P>new</P>\r\n", 0},
        {"No keeps the text, which now differs from the file", false, rewrite("<P>new</P>\n"), IDNO, CHANGED,
         "<P>old</P>\r\n", 1},
        {"replaced by rename", false, [](PageWatch& t) { t.replaceByRename("<P>renamed</P>"); }, IDYES, CHANGED,
         "<P>renamed</P>", 0},
        {"the same bytes put back by rename: nothing asked", false,
         [](PageWatch& t) { t.replaceByRename("<P>old</P>\r\n"); }, IDYES, "", "<P>old</P>\r\n", 0},
        {"a touch that changes nothing: nothing asked", false,
         [](PageWatch& t) {
             // A fixed time long past, so the stamp surely differs from that of the file just
             // written.
             t.setTimes({1'000'000'000, 0});
         },
         IDYES, "", "<P>old</P>\r\n", 0},
        {"a rewrite that keeps the size and the time stamp is caught", false,
         [](PageWatch& t) {
             struct stat before {};
             ::stat(t.page.c_str(), &before);
             // utimensat can put the modification time back, but the system sets the change time
             // itself. The pause makes that one later than before, even with coarse stamps.
             std::this_thread::sleep_for(TIME_STAMP_TICK);
             // Also 12 bytes, so the size gives nothing away either.
             writeFile(t.page, "<P>NEW</P>\r\n");
             t.setTimes(before.st_mtim);
         },
         IDYES, CHANGED, "<P>NEW</P>\r\n", 0},
        {"another file of the folder changed: nothing asked", false,
         [](PageWatch& t) { writeFile(t.folder.file("other.htm"), "x"); }, IDYES, "", "<P>old</P>\r\n", 0},
        {"deleted: said, the text kept and marked unsaved", false,
         [](PageWatch& t) { std::filesystem::remove(t.page); }, IDYES, GONE, "<P>old</P>\r\n", 1},
        {"moved away: said", true, [](PageWatch& t) { std::filesystem::rename(t.page, t.folder.file("moved.htm")); },
         IDYES, GONE, "x", 1},
        {"a FIFO in its place: nothing asked, nothing read", false,
         [](PageWatch& t) {
             // mkfifo fails on a name that is taken, so the page goes first. Opening the FIFO to
             // read would wait for a writer, so a wrong read here would hang the test.
             std::filesystem::remove(t.page);
             ASSERT_EQ(::mkfifo(t.page.c_str(), 0600), 0);
         },
         IDYES, "", "<P>old</P>\r\n", 0},
        {"a folder in its place: nothing asked", false,
         [](PageWatch& t) {
             std::filesystem::remove(t.page);
             std::filesystem::create_directory(t.page);
         },
         IDYES, "", "<P>old</P>\r\n", 0},
        {"a loop of links in its place: nothing asked", false,
         [](PageWatch& t) {
             std::filesystem::remove(t.page);
             // The link points to itself, so following it ends in an error and never reaches a
             // file.
             std::filesystem::create_symlink(t.page, t.page);
         },
         IDYES, "", "<P>old</P>\r\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        start();
        // Typed before the other program's change, so the page is already modified when the report
        // comes.
        if (c.unsavedChanges) h->typeOver("x");
        c.change(*this);
        // Set before the report, since the box is answered while report() runs.
        h->platform.messageAnswers = {c.answer};
        report();
        const std::vector<std::string> shown = c.shown.empty() ? std::vector<std::string>{} : std::vector{c.shown};
        EXPECT_EQ(h->messageTexts(), shown);
        EXPECT_EQ(h->text(), c.textAfter);
        EXPECT_EQ(base::app().modified, c.modifiedAfter);
        // Said once: the same state reported again shows nothing more.
        report();
        activate();
        EXPECT_EQ(h->messageTexts(), shown);
        // Clears whatever the row left, be it file, FIFO, folder or link, because start() writes a
        // plain file at this path next. With the error code, a failure here does not throw.
        std::error_code ignored;
        std::filesystem::remove_all(page, ignored);
    }
}

TEST_F(PageWatch, UndoTakesTheReloadBack) {
    h->typeOver("mine");
    writeFile(page, "<P>theirs</P>\n");
    h->platform.messageAnswers = {IDYES};
    report();
    EXPECT_EQ(h->text(), "<P>theirs</P>\r\n");
    EXPECT_EQ(base::app().modified, 0);
    // The reloaded page goes back with its file's line ends.
    EXPECT_EQ(base::app().lineEnds, base::LineEnds::Lf);
    // One undo brings back the whole text from before the reload, and with it the unsaved state.
    h->command(base::CMD_UNDO);
    EXPECT_EQ(h->text(), "mine");
    EXPECT_EQ(base::app().modified, 1);
}

TEST_F(PageWatch, NoIsNotAskedAgainUntilTheFileChangesAgain) {
    writeFile(page, "<P>one</P>");
    h->platform.messageAnswers = {IDNO};
    report();
    // The stamp moves but the bytes are still those refused, so neither this report nor the
    // activation may ask again.
    setTimes({1'000'000'000, 0});
    report();
    activate();
    EXPECT_EQ(h->messageTexts(), std::vector<std::string>{CHANGED});
    writeFile(page, "<P>two</P>");
    h->platform.messageAnswers = {IDYES};
    report();
    // The second question has the unsaved wording because the No left the page's text differing
    // from its file.
    EXPECT_EQ(h->messageTexts(), (std::vector<std::string>{CHANGED, CHANGED_UNSAVED}));
    EXPECT_EQ(h->text(), "<P>two</P>");
}

TEST_F(PageWatch, OurOwnSavesAskNothing) {
    h->typeOver("<P>saved</P>");
    h->command(base::CMD_SAVE);
    // The save itself changed the watched file, so the watch reports it as it would any other
    // write.
    report();
    report();
    activate();
    EXPECT_EQ(h->messageTexts(), std::vector<std::string>{});
    EXPECT_EQ(readFile(page), "<P>saved</P>");
}

TEST_F(PageWatch, SaveAsTellsThePagesFileFromOthers) {
    // A conversion written over the page's own file is the editor's own write.
    h->platform.fileAnswers.push_back({true, page, document::FILTER_WITHOUT_HTML});
    EXPECT_EQ(h->command(base::CMD_SAVE_AS), 1);
    // The conversion drops the tags, so the file no longer holds the page's own text, yet the
    // report that follows must stay silent.
    EXPECT_EQ(readFile(page), "old\r\n");
    report();
    // Another file written leaves the page watched as it was.
    h->platform.fileAnswers.push_back({true, folder.file("copy.htm"), document::FILTER_ALL_FILES});
    EXPECT_EQ(h->command(base::CMD_SAVE_AS), 1);
    report();
    EXPECT_EQ(h->messageTexts(), std::vector<std::string>{});
    writeFile(page, "<P>theirs</P>");
    report();
    // Nothing was typed, but the unsaved wording is expected: neither Save As made the page count
    // as saved.
    EXPECT_EQ(h->messageTexts(), std::vector<std::string>{CHANGED_UNSAVED});
}

TEST_F(PageWatch, TheNextSaveWritesADeletedPageAgain) {
    std::filesystem::remove(page);
    report();
    EXPECT_EQ(h->messageTexts(), std::vector<std::string>{GONE});
    // Nothing was typed since the start; the save must still write, because the file is gone.
    EXPECT_EQ(h->command(base::CMD_SAVE), 1);
    EXPECT_EQ(readFile(page), "<P>old</P>\r\n");
    EXPECT_EQ(base::app().modified, 0);
    // Watched again: a later change is asked about.
    writeFile(page, "<P>newer</P>\r\n");
    report();
    // The plain wording follows from the save, which had set modified back to 0.
    EXPECT_EQ(h->messageTexts(), (std::vector<std::string>{GONE, CHANGED}));
}

TEST_F(PageWatch, ActivationCatchesAChangeTheWatchMissed) {
    replaceByRename("<P>new</P>\r\n");
    // No report() here: activation alone has to find the new file and ask.
    activate();
    EXPECT_EQ(h->messageTexts(), std::vector<std::string>{CHANGED});
    EXPECT_EQ(h->text(), "<P>new</P>\r\n");
}

TEST_F(PageWatch, ReloadFollowsOpensSizeRule) {
    writeFile(page, std::string(40'000, 'a'));
    h->platform.messageAnswers = {IDYES};
    report();
    // The question comes first; only after Yes does the read meet the size limit, and then the
    // failure is told. The old text stays, marked modified because the file now differs from it.
    EXPECT_EQ(h->messageTexts(),
              (std::vector<std::string>{CHANGED, base::SIZE_LIMIT_TEXT, "Could not read file page.htm!"}));
    EXPECT_EQ(h->text(), "<P>old</P>\r\n");
    EXPECT_EQ(base::app().modified, 1);
    report();   // that version is not asked about again
    EXPECT_EQ(h->messageTexts().size(), 3u);
}

TEST_F(PageWatch, WaitsWhileACommandRuns) {
    // A count that cannot occur here, so the check below also fails if the dialog script never
    // runs.
    std::size_t shownInside = 99;
    // Runs while the Options dialog is open, with its command still unfinished. Both ways of
    // noticing the change are tried, and neither may show a box yet.
    h->platform.dialogScripts.push_back([&](platform::headless::HeadlessDialog& d) {
        writeFile(page, "<P>new</P>\n");
        activate();
        report();
        shownInside = h->platform.messages.size();
        d.press(platform::IDCANCEL);
    });
    h->platform.messageAnswers = {IDNO};
    h->command(base::CMD_OPTIONS);
    EXPECT_EQ(shownInside, 0u);
    // No report follows the command, so the question held back must come by itself once the
    // command ends.
    EXPECT_EQ(h->messageTexts(), std::vector<std::string>{CHANGED});
}

TEST_F(PageWatch, TheWatchFollowsThePage) {
    EXPECT_EQ(h->platform.fileWatch.watched(), page);
    // Queued before the command, which takes its file name from here instead of from a user.
    h->platform.fileAnswers.push_back({true, folder.file("other.htm"), 1});
    writeFile(folder.file("other.htm"), "<P>other</P>");
    h->command(base::CMD_OPEN);
    EXPECT_EQ(h->platform.fileWatch.watched(), folder.file("other.htm"));
    Harness untitled;
    EXPECT_EQ(untitled.platform.fileWatch.watched(), "");
}

}   // namespace
