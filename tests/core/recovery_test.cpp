// Recovery copies of unsaved changes on the headless editor: when a copy is written and what it
// holds, which events remove it, which copies are offered at open and at start, and what becomes
// of each bad file in the recovery folder.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>

#include "base/app_state.h"
#include "base/atomic_file.h"
#include "base/commands.h"
#include "base/message_box.h"
#include "document/conversions.h"
#include "document/date_text.h"
#include "document/recovery.h"
#include "document/recovery_copy.h"
#include "platform/message_params.h"
#include "platform/messages.h"
#include "resources/options_template.h"
#include "tests/core/bytes_read.h"
#include "tests/core/file_obstacles.h"
#include "tests/core/harness.h"
#include "tests/core/planted_copies.h"
#include "tests/core/scoped_environment.h"

namespace {

using namespace testing_support;
using platform::QuietTimer;

// Fixed, so that the time in the question and in the copies can be compared exactly. Tests that
// need another moment count from it: one second later for a second keystroke, 60 seconds earlier
// for an older copy.
constexpr std::time_t CHANGED_AT = 1700000000;   // 14 Nov 2023, 22:13:20 UTC

// A state folder of the test's own, so that its copies are the only ones the editor sees.
class Recovery : public ::testing::Test {
protected:
    // Runs before the test body builds its Harness, so the editor finds this folder from its
    // start. A child forked by a test inherits the variable too.
    void SetUp() override { environment.set("XDG_STATE_HOME", state.path().string()); }

    std::string folder() const { return state.file("marquill/recovery"); }
    // Before the first copy is written the folder may not exist, and that counts as no copies. A
    // set makes the comparisons independent of the order in which the folder lists its names, and
    // it holds whatever lies there, .bad files included.
    std::set<std::string> copies() const {
        return std::filesystem::exists(folder()) ? namesIn(folder()) : std::set<std::string>{};
    }
    // The one copy in the folder, read back.
    std::optional<document::RecoveryCopy> onlyCopy() const {
        const std::set<std::string> names = copies();
        // Null for an empty folder as well as for two or more files, so a test that reads a copy
        // through this also checks that no second file was left beside it.
        if (names.size() != 1) return std::nullopt;
        return document::ParseRecoveryCopy(readFile(folder() + "/" + *names.begin()));
    }
    // A copy left by an editor that no longer runs, or by the given one.
    std::string plant(const document::RecoveryCopy& copy, std::optional<base::ProcessStamp> writer = std::nullopt,
                      const std::string& name = "planted.recovery") {
        // The default name is the same at each call, so a test that needs several copies side by
        // side has to name them itself.
        return plantCopy(state.path().string(), copy, writer, name);
    }
    // Changes to the page made at CHANGED_AT.
    static document::RecoveryCopy changesTo(const std::string& page, std::string_view text = "recovered\r\ntext") {
        // The qualifier is needed: inside the class the plain name finds this member, which hides
        // the free function that also takes the time.
        return testing_support::changesTo(page, text, CHANGED_AT);
    }
    // Built by the same function as the editor's own text, so it proves which question was asked
    // but not its wording. The tests that check the wording spell it out.
    static std::string question(std::string_view title, bool changedOnDisk = false) {
        return document::RecoveryQuestion(title, CHANGED_AT, changedOnDisk);
    }

    // Pages live apart from the state folder, so they don't mix with the copies. Members are
    // destroyed in reverse order: environment goes first, while the folders still exist.
    TempDir state, files;
    ScopedEnvironment environment;
};

platform::headless::HeadlessBackground& background(Harness& h) { return h.platform.background; }

// Types into the document and lets the recovery timer end: the copy is written.
void typeAndWait(Harness& h, std::string_view text) {
    h.edit().type(text);
    // With holdJobs set, firing the timer just hands the write over, and the copy appears when the
    // test calls runHeldJobs.
    EXPECT_TRUE(background(h).fireTimer(QuietTimer::Recovery)) << "no copy was due";
}

TEST_F(Recovery, ACopyIsDueASecondAfterAChangeAndHoldsTheDocument) {
    const std::string page = files.file("page.htm");
    writeFile(page, "<p>\nold\n");   // lone LF line ends, a Windows-1252 byte
    Harness h("", "", page);
    h.platform.clock = CHANGED_AT;
    h.edit().setSelection(0, 0);
    // Opening the page may already have run jobs, so the test counts from here and not from zero.
    const int jobsBefore = background(h).jobsRun;   // the page's element tree has its own
    h.edit().type("\xE9");
    EXPECT_TRUE(copies().empty()) << "the keystroke itself wrote the copy";
    EXPECT_EQ(background(h).timerMilliseconds(QuietTimer::Recovery), 1000);

    h.platform.clock = CHANGED_AT + 1;
    h.edit().type("x");   // the running timer covers it: steady typing is written once a second
    EXPECT_EQ(background(h).jobsRun, jobsBefore);
    ASSERT_TRUE(background(h).fireTimer(QuietTimer::Recovery));
    EXPECT_EQ(background(h).jobsRun, jobsBefore + 1) << "the copy is written by a worker";
    const auto copy = onlyCopy();
    ASSERT_TRUE(copy);
    // The document holds CRLF line ends whatever the file has: "<p>\nold\n" became
    // "<p>\r\nold\r\n", with the two typed characters in front. The file's own style travels
    // separately, in lineEnds.
    EXPECT_EQ(copy->text, "\xE9x<p>\r\nold\r\n");
    EXPECT_EQ(copy->path, page);
    EXPECT_EQ(copy->lineEnds, base::LineEnds::Lf);
    EXPECT_FALSE(copy->utf8);
    // The first character was typed at CHANGED_AT and the second a second later; the copy carries
    // the later time.
    EXPECT_EQ(copy->changedAt, CHANGED_AT + 1);
    EXPECT_EQ(copy->writer, base::OwnProcess());
    // What the page file looked like goes into the copy, so that a later start can tell whether
    // the file has changed since.
    EXPECT_EQ(copy->page, base::GlanceAt(page).look);
    // The mask drops the file type from st_mode and keeps the permission bits. Copies hold the
    // user's text, so the file and its folder are open to their owner alone.
    EXPECT_EQ(statusOf(folder() + "/" + *copies().begin()).st_mode & 07777, 0600u);
    EXPECT_EQ(statusOf(folder()).st_mode & 07777, 0700u);
    EXPECT_EQ(readFile(page), "<p>\nold\n") << "the page itself was touched";
    EXPECT_FALSE(background(h).timerRunning(QuietTimer::Recovery)) << "nothing changed since";

    h.edit().type("y");
    ASSERT_TRUE(background(h).fireTimer(QuietTimer::Recovery));
    EXPECT_EQ(onlyCopy()->text, "\xE9xy<p>\r\nold\r\n") << "the copy was not rewritten in place";
}

// A change made while the worker writes is in the next copy, due a second after the last began.
TEST_F(Recovery, ChangesDuringAWriteAreInTheNextCopy) {
    Harness h("|");
    // Holds the worker's job back, which opens a gap between the start of a write and its end for
    // the next keystroke to fall into.
    background(h).holdJobs = true;
    typeAndWait(h, "a");
    h.edit().type("b");
    EXPECT_FALSE(background(h).timerRunning(QuietTimer::Recovery)) << "a second write while one is under way";
    background(h).runHeldJobs();
    // The text was taken when the write began, so the "b" typed before the job ran is not in it.
    EXPECT_EQ(onlyCopy()->text, "a");
    ASSERT_TRUE(background(h).timerRunning(QuietTimer::Recovery));
    // At most and not exactly 1000: the second counts from the start of the last write, and part
    // of it may have passed by the time that write ends.
    EXPECT_LE(background(h).timerMilliseconds(QuietTimer::Recovery), 1000);
    ASSERT_TRUE(background(h).fireTimer(QuietTimer::Recovery));
    background(h).runHeldJobs();
    EXPECT_EQ(onlyCopy()->text, "ab");
    EXPECT_EQ(onlyCopy()->path, "") << "an untitled document has no path";
}

TEST_F(Recovery, AFolderRemovedWhileTheEditorRunsIsMadeAgain) {
    Harness h("|");
    typeAndWait(h, "a");
    // Removes the parent as well, so the next write has to make both levels again, not just the
    // recovery folder.
    std::filesystem::remove_all(state.file("marquill"));
    typeAndWait(h, "b");
    EXPECT_EQ(onlyCopy()->text, "ab");
}

TEST_F(Recovery, TheOptionOffWritesNoCopyAndOffersNone) {
    const std::string page = files.file("page.htm");
    writeFile(page, "old");
    // A copy that would be offered with the option on, so the empty message list below shows the
    // option at work and not a lack of copies.
    plant(changesTo(page));
    Harness h("", "[Options]\r\nRecovery=0\r\n", page);
    EXPECT_TRUE(h.messageTexts().empty());
    EXPECT_EQ(h.text(), "old");
    h.edit().type("x");
    EXPECT_FALSE(background(h).timerRunning(QuietTimer::Recovery));
    // The option keeps the editor from writing and asking, but a copy left by another editor stays
    // on disk.
    EXPECT_EQ(copies(), std::set<std::string>{"planted.recovery"});
}

// A full disk changes nothing in the document, the status bar says the copy is not current, and
// the next change tries again.
TEST_F(Recovery, AFullDiskIsTriedAgainAtTheNextChange) {
    Harness h("|");
    // Far more than the 4096 given to FullDisk below, so the write cannot fit and fails.
    h.edit().type(std::string(20000, 'a'));
    {
        // The block ends the shortage before the next change is typed, so that the second attempt
        // can succeed.
        FullDisk full(4096);
        ASSERT_TRUE(background(h).fireTimer(QuietTimer::Recovery));
    }
    // The folder is listed whole, so this also shows that the failed write left no partial or
    // temporary file behind.
    EXPECT_TRUE(copies().empty());
    EXPECT_EQ(h.text(), std::string(20000, 'a'));
    EXPECT_EQ(base::app().modified, 1);
    EXPECT_EQ(h.window.statusLine.modified, "Modified, no recovery copy");
    // A failure starts no timer of its own; it takes the next change to bring another attempt.
    EXPECT_FALSE(background(h).timerRunning(QuietTimer::Recovery));
    typeAndWait(h, "b");
    EXPECT_EQ(onlyCopy()->text, std::string(20000, 'a') + "b");
    EXPECT_EQ(h.window.statusLine.modified, "Modified");
}

// A file dialog answered with this path. The filter is the file type picked in it, which the
// conversion row below uses to save without HTML.
platform::FileDialogResult chose(const std::string& path, int filter = 1) { return {true, path, filter}; }

// Which events remove this editor's copy: the changes saved, or given up on purpose.
TEST_F(Recovery, TheCopyGoesWhenItsChangesAreSavedOrGivenUp) {
    struct Case {
        std::string_view rule;
        // Receives the running editor and the row's own folder, which holds page.htm, the page
        // being edited. Answers to boxes and dialogs have to be queued before the command is sent,
        // because the command asks for them while it runs.
        std::function<void(Harness&, const TempDir&)> event;
        bool kept;
    };
    const Case cases[] = {
        {"Save", [](Harness& h, const TempDir&) { h.command(base::CMD_SAVE); }, false},
        {"Save As to another page",
         [](Harness& h, const TempDir& f) {
             h.platform.fileAnswers = {chose(f.file("other.htm"))};
             h.command(base::CMD_SAVE_AS);
         },
         false},
        {"a conversion saved elsewhere leaves the page unsaved",
         [](Harness& h, const TempDir& f) {
             // The text goes to page.txt, while the changes to page.htm itself are still unsaved,
             // so their copy must stay.
             h.platform.fileAnswers = {chose(f.file("page.txt"), document::FILTER_WITHOUT_HTML)};
             h.command(base::CMD_SAVE_AS);
         },
         true},
        {"a failed save",
         [](Harness& h, const TempDir& f) {
             // The folder "missing" is not created, so the save has nowhere to write and fails.
             h.platform.fileAnswers = {chose(f.file("missing/page.htm"))};
             h.command(base::CMD_SAVE_AS);
         },
         true},
        {"a close answered No",
         [](Harness& h, const TempDir&) {
             h.platform.messageAnswers = {base::IDNO};
             h.send(platform::WM_CLOSE);
         },
         false},
        {"a close answered Cancel",
         [](Harness& h, const TempDir&) {
             h.platform.messageAnswers = {base::IDCANCEL};
             h.send(platform::WM_CLOSE);
         },
         true},
        {"the session's end answered No",
         [](Harness& h, const TempDir&) {
             // No at the end of the session gives the changes up just as it does at a close, so
             // the copy must not come back at the next start.
             h.platform.messageAnswers = {base::IDNO};
             h.send(platform::WM_QUERYENDSESSION);
         },
         false},
        {"Open of another page, its prompt answered No",
         [](Harness& h, const TempDir& f) {
             writeFile(f.file("other.htm"), "other");
             h.platform.messageAnswers = {base::IDNO};
             h.platform.fileAnswers = {chose(f.file("other.htm"))};
             h.command(base::CMD_OPEN);
         },
         false},
        {"Open answered No, then its dialog cancelled: the changes are still there",
         [](Harness& h, const TempDir&) {
             // No file answer is queued, so the dialog ends as cancelled. No to the prompt is
             // therefore not enough to remove the copy: that has to wait until another page really
             // replaces the document.
             h.platform.messageAnswers = {base::IDNO};
             h.command(base::CMD_OPEN);
         },
         true},
        {"New, its prompt answered No",
         [](Harness& h, const TempDir& f) {
             // New takes its document from a template picked in a file dialog, so this row needs a
             // file answer besides the No.
             writeFile(f.file("template.htm"), "<html>");
             h.platform.messageAnswers = {base::IDNO};
             h.platform.fileAnswers = {chose(f.file("template.htm"))};
             h.command(base::CMD_NEW_DOCUMENT);
         },
         false},
        {"undo back to the text of the file",
         [](Harness& h, const TempDir&) {
             while (h.edit().canUndo()) h.command(base::CMD_UNDO);
         },
         false},
        {"the option switched off",
         [](Harness& h, const TempDir&) {
             // The script is run by the dialog that the command opens. The option is on at the
             // start, so one click switches it off, and OK applies it.
             h.platform.dialogScripts.push_back([](platform::headless::HeadlessDialog& d) {
                 d.click(resources::IDC_RECOVERY);
                 d.press(platform::IDOK);
             });
             h.command(base::CMD_OPTIONS);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        TempDir pages;
        const std::string page = pages.file("page.htm");
        writeFile(page, "old");
        {
            // The inner block ends the editor before the recovery folder is cleared under it.
            Harness h("", "", page);
            typeAndWait(h, "new ");
            // Without this, a row that expects no copy would pass even if none had been written.
            ASSERT_EQ(copies().size(), 1u);
            c.event(h, pages);
            EXPECT_EQ(copies().size(), c.kept ? 1u : 0u);
        }
        // Rows marked kept leave their copy behind, and the next row counts each file in the
        // folder.
        std::filesystem::remove_all(folder());
    }
}

TEST_F(Recovery, ACopyLeftForThePageIsOfferedWhenItOpens) {
    const std::string page = files.file("page.htm");
    writeFile(page, "on disk");
    const std::string planted = plant(changesTo(page));

    Harness h("", "", page, {base::IDYES});
    EXPECT_EQ(h.platform.messages.size(), 1u);
    EXPECT_EQ(h.messageTexts().at(0), question("page.htm"));
    // The wording in full, since question() would follow any change made to RecoveryQuestion and
    // could not notice it.
    EXPECT_EQ(h.messageTexts().at(0), "Marquill was closed before the changes to page.htm made at " +
                                          document::DateText(h.platform.localTime(CHANGED_AT)) +
                                          " were saved. Recover them?");
    EXPECT_EQ(h.platform.messages.at(0).style, base::MB_YESNO | base::MB_ICONQUESTION);
    EXPECT_EQ(h.text(), "recovered\r\ntext");
    EXPECT_EQ(base::app().modified, 1);
    EXPECT_EQ(base::app().lineEnds, base::LineEnds::Lf);
    EXPECT_EQ(h.window.caption(), "page.htm - Marquill");
    EXPECT_EQ(readFile(page), "on disk") << "the file changed before the user saved";

    // Kept as this editor's own copy, claimed at once.
    ASSERT_TRUE(background(h).fireTimer(QuietTimer::Recovery));
    // The timer ran without a keystroke: recovering is itself a change to be kept. The editor took
    // over the planted file under its old name, and its own stamp in it makes other editors pass
    // the copy over while this one runs.
    EXPECT_EQ(copies(), std::set<std::string>{"planted.recovery"});
    EXPECT_EQ(onlyCopy()->writer, base::OwnProcess());
    EXPECT_EQ(onlyCopy()->text, "recovered\r\ntext");
    h.command(base::CMD_SAVE);
    // The document's CRLF becomes a lone LF on disk, following the line ends checked above.
    EXPECT_EQ(readFile(page), "recovered\ntext");
    EXPECT_TRUE(copies().empty());
}

TEST_F(Recovery, ThePagesNameIsShownAsItIs) {
    // A %s in the name would be replaced or misread if the finished question were used as a format
    // string. The expected text is joined by hand, so it can't suffer the same damage.
    const std::string page = files.file("a%sb.htm");
    writeFile(page, "on disk");
    plant(changesTo(page));
    Harness h("", "", page, {base::IDNO});
    EXPECT_EQ(h.messageTexts().at(0), "Marquill was closed before the changes to a%sb.htm made at " +
                                          document::DateText(h.platform.localTime(CHANGED_AT)) +
                                          " were saved. Recover them?");
}

TEST_F(Recovery, NoRemovesTheCopyAndKeepsTheFile) {
    const std::string page = files.file("page.htm");
    writeFile(page, "on disk");
    plant(changesTo(page));
    Harness h("", "", page, {base::IDNO});
    EXPECT_EQ(h.messageTexts(), std::vector<std::string>{question("page.htm")});
    EXPECT_EQ(h.text(), "on disk");
    // Refusing the copy leaves the document as freshly opened, with nothing to save.
    EXPECT_EQ(base::app().modified, 0);
    EXPECT_TRUE(copies().empty());
}

// Every way a page is opened offers its copy.
TEST_F(Recovery, EveryWayOfOpeningAPageOffersItsCopy) {
    const std::string page = files.file("page.htm");
    struct Case {
        std::string_view rule;
        std::function<void(Harness&)> open;
    };
    const Case cases[] = {
        {"Open",
         [&](Harness& h) {
             h.platform.fileAnswers = {chose(page)};
             h.command(base::CMD_OPEN);
         }},
        {"a recent file", [&](Harness& h) { h.command(base::CMD_RECENT_FIRST); }},
        {"a drop with Ctrl",
         [&](Harness& h) {
             // The true stands for Ctrl held during the drop, the way of dropping that opens the
             // file.
             platform::DroppedFiles drop{{page}, true};
             h.send(platform::WM_DROPFILES, platform::PackDroppedFiles(drop));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        writeFile(page, "on disk");
        // Planted after the page is written, because the copy records how the page looked; in the
        // other order the question would add that the file has changed on disk.
        plant(changesTo(page));
        Harness h("", "[General]\r\nFile1=" + page + "\r\n");
        // The editor started without a page, and this copy belongs to a named one, so nothing is
        // asked until that page is opened.
        EXPECT_TRUE(h.messageTexts().empty());
        c.open(h);
        EXPECT_EQ(h.messageTexts(), std::vector<std::string>{question("page.htm")});
        EXPECT_EQ(h.text(), "recovered\r\ntext");
        EXPECT_EQ(base::app().modified, 1);
        // The recovered copy now belongs to this row's editor, so it is cleared before the next
        // row plants its own.
        std::filesystem::remove_all(folder());
    }
}

// Which copies are offered: those of editors no longer running, for this page, the newest first.
TEST_F(Recovery, OnlyADeadEditorsNewestCopyForThePageIsOffered) {
    const std::string page = files.file("page.htm"), other = files.file("other.htm");
    writeFile(page, "on disk");
    writeFile(other, "other");

    plant(changesTo(other), std::nullopt, "other.recovery");
    // Stamped with the test's own process, which is surely running. Its time equals that of the
    // newest copy, so the writer is what rules it out, not its age.
    plant(changesTo(page, "live editor's"), base::OwnProcess(), "live.recovery");
    document::RecoveryCopy older = changesTo(page, "older");
    // A minute older than the copy named newest, so the choice between the two dead editors'
    // copies rests on changedAt and not on the order of planting.
    older.changedAt = CHANGED_AT - 60;
    plant(older, std::nullopt, "older.recovery");
    plant(changesTo(page, "newest"), std::nullopt, "newest.recovery");

    Harness h("", "", page, {base::IDYES});
    EXPECT_EQ(h.messageTexts(), std::vector<std::string>{question("page.htm")});
    EXPECT_EQ(h.text(), "newest");
    // One question was asked and no file went: the chosen copy stays as this editor's own, and the
    // older one is neither offered nor removed.
    EXPECT_EQ(copies(),
              (std::set<std::string>{"other.recovery", "live.recovery", "older.recovery", "newest.recovery"}));
}

// A running editor's copy, however large its page, is passed over without reading its text.
TEST_F(Recovery, ARunningEditorsCopyIsNotRead) {
    const std::string page = files.file("page.htm");
    writeFile(page, "on disk");
    // 4 MiB of text against the 1 MiB allowed below, which leaves room for whatever else a start
    // reads but not for this copy.
    plant(changesTo(page, std::string(4 << 20, 'x')), base::OwnProcess(), "live.recovery");
    // Taken after planting, so that the work of making the copy is not counted. A negative value
    // means the count is not available here.
    const long long before = bytesReadSoFar();
    if (before < 0) GTEST_SKIP() << "no /proc/self/io to count the bytes read";
    Harness h("", "", page);
    EXPECT_TRUE(h.messageTexts().empty());
    EXPECT_LT(bytesReadSoFar() - before, 1 << 20) << "the start read the running editor's copy";
}

TEST_F(Recovery, TheBoxSaysWhenTheFileChangedOnDisk) {
    const std::string page = files.file("page.htm");
    writeFile(page, "as read");
    plant(changesTo(page));
    // Written after the copy was planted, so the page no longer matches the look recorded in it.
    writeFile(page, "changed by another program");
    Harness h("", "", page, {base::IDYES});
    EXPECT_EQ(h.messageTexts(), std::vector<std::string>{question("page.htm", true)});
    EXPECT_NE(h.messageTexts().at(0).find("\n\nThe file on disk has changed since these changes were made."),
              std::string::npos);
}

TEST_F(Recovery, StartedWithoutAPageTheNewestUntitledCopyIsOffered) {
    const std::string page = files.file("page.htm");
    writeFile(page, "on disk");
    // Has the same time as the untitled copy, so it is passed over for its path and not for its
    // age.
    plant(changesTo(page), std::nullopt, "page.recovery");
    plant(changesTo("", "untitled"), std::nullopt, "untitled.recovery");
    {
        Harness h("", "", "", {base::IDYES});
        EXPECT_EQ(h.messageTexts(), std::vector<std::string>{question("(untitled)")});
        EXPECT_EQ(h.text(), "untitled");
        EXPECT_EQ(base::app().modified, 1);
        EXPECT_EQ(h.window.caption(), "(untitled) - Marquill");
    }
    // Planted again under the same name, because the first editor had taken the copy over as its
    // own.
    plant(changesTo("", "untitled"), std::nullopt, "untitled.recovery");
    // No is given to the page's question. Exactly one message then shows that the untitled copy
    // was not offered next in its place.
    Harness withPage("", "", page, {base::IDNO});
    EXPECT_EQ(withPage.messageTexts(), std::vector<std::string>{question("page.htm")}) << "an untitled copy offered";
}

// Each bad file is passed over without a crash and never offers its text; those of ours that cannot
// be read are set aside as .bad, the rest stay where they are.
TEST_F(Recovery, BadFilesAreIgnoredAndOursSetAside) {
    const std::string page = files.file("page.htm");
    writeFile(page, "on disk");
    const std::string whole = document::EncodeRecoveryCopy(changesTo(page));
    struct Case {
        std::string_view rule;
        std::function<bool(const std::string& file)> make;   // false where the test cannot make it
        bool setAside;
    };
    const Case cases[] = {
        {"a truncated copy",
         [&](const std::string& f) { return writeFile(f, whole.substr(0, whole.size() - 9)), true; }, true},
        {"a copy cut inside its text",
         [&](const std::string& f) { return writeFile(f, whole.substr(0, whole.size() / 2)), true; }, true},
        {"garbage",
         [](const std::string& f) {
             // The literal is split after \x7F because a hex escape takes in each hex digit that
             // follows, and the E of ELF is one. The comma drops writeFile's result and returns
             // true.
             return writeFile(f,
                              "\x7F"
                              "ELF not a copy at all"),
                    true;
         },
         true},
        {"a page named by a relative path",
         [&](const std::string& f) {
             document::RecoveryCopy copy = changesTo(page);
             // The rest of the copy is valid and correctly encoded, so the relative path alone
             // must make it unreadable.
             copy.path = "page.htm";
             std::string bytes = document::EncodeRecoveryCopy(copy);
             return writeFile(f, bytes), true;
         },
         true},
        {"another user's copy",
         [&](const std::string& f) {
             writeFile(f, whole);
             // Giving a file away needs root; elsewhere the row reports false and is skipped. The
             // content is a whole copy, so just its owner speaks against it.
             return runningAsRoot() && ::chown(f.c_str(), NOBODY, NOGROUP) == 0;
         },
         false},
        {"a link to a copy",
         [&](const std::string& f) {
             // The target lies in the same folder under a name that ends in .target, and it is
             // itself a whole copy, so what is refused is the link.
             writeFile(f + ".target", whole);
             return ::symlink((f + ".target").c_str(), f.c_str()) == 0;
         },
         false},
        {"a FIFO", [](const std::string& f) { return ::mkfifo(f.c_str(), 0600) == 0; }, false},
        {"a folder", [](const std::string& f) { return ::mkdir(f.c_str(), 0700) == 0; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // No editor has run yet in this row, so the test makes the folders itself and gives both
        // the 0700 that the editor uses.
        std::filesystem::create_directories(folder());
        std::filesystem::permissions(state.file("marquill"), std::filesystem::perms::owner_all);
        std::filesystem::permissions(folder(), std::filesystem::perms::owner_all);
        const std::string file = folder() + "/bad.recovery";
        if (!c.make(file)) {
            // Printed by hand, since GTEST_SKIP would return from the test and drop the rows that
            // follow.
            std::cout << "[ SKIPPED  ] row \"" << c.rule << "\": needs root\n";
            std::filesystem::remove_all(folder());
            continue;
        }
        // Listed after the bad file is made, so that extras such as the link's target are expected
        // to remain.
        const std::set<std::string> before = copies();
        // The editor starts in a child, so a crash on the bad file shows as a result other than 0
        // and the remaining rows still run. A FIFO without a writer can block whoever opens it for
        // reading.
        const auto started = runInChild([&] {
            Harness h("", "", page);
            return h.messageTexts().empty() && h.text() == "on disk" ? 0 : 1;
        });
        EXPECT_EQ(started, 0) << "hung, crashed, or offered the file";
        std::set<std::string> expected = before;
        // Setting aside renames by adding to the whole name: bad.recovery becomes
        // bad.recovery.bad. For the other rows the folder must be exactly as it was.
        if (c.setAside) {
            expected.erase("bad.recovery");
            expected.insert("bad.recovery.bad");
        }
        EXPECT_EQ(copies(), expected);
        std::filesystem::remove_all(folder());
    }
}

}   // namespace
