// The File menu's commands on the headless backend: names, modified state, settings and log.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/app_state.h"
#include "base/commands.h"
#include "platform/messages.h"
#include "tests/core/file_obstacles.h"
#include "tests/core/harness.h"

using namespace platform;
using testing_support::FullDisk;
using testing_support::Harness;
using testing_support::readFile;
using testing_support::TempDir;
using testing_support::writeFile;

namespace {

// An answer as if the user had picked the path and confirmed. The filter counts from 1, so 7 is
// the last of the seven filters Save As offers.
FileDialogResult chose(const std::string& path, int filter = 1) { return {true, path, filter}; }

// Switches logging on, with the log inside the test's own temporary folder, so that it goes away
// with the folder and the test can read it by a known path.
std::string logSettings(const TempDir& dir) {
    return "[Options]\r\nLogFileBool=1\r\nLogFileString=" + dir.file("activity.log") + "\r\n";
}

}   // namespace

TEST(OpenCommand, AdoptsTheFileAndLogs) {
    TempDir files;
    // The file has a bare line feed. The control's text must have CR LF, so the three bytes become
    // four.
    writeFile(files.file("page.htm"), "a\nb");
    Harness h("x|", logSettings(files));
    h.platform.clock = 836471103;   // Thu Jul 04 09:05:03 1996
    h.platform.fileAnswers = {chose(files.file("page.htm"))};
    h.command(base::CMD_OPEN);
    EXPECT_EQ(h.text(), "a\r\nb");
    EXPECT_EQ(h.window.caption(), "page.htm - Marquill");
    EXPECT_EQ(base::app().modified, 0);
    // The size is asserted and not just expected, since the lines after it index the first
    // request.
    ASSERT_EQ(h.platform.fileRequests.size(), 1u);
    EXPECT_EQ(h.platform.fileRequests[0].filters.size(), 3u);
    EXPECT_EQ(h.platform.fileRequests[0].filterIndex, 1);
    EXPECT_EQ(h.platform.fileRequests[0].defaultExtension, "htm");
    // The folder is stored without a trailing slash. The text is searched and not compared,
    // because the log options are in the same settings.
    EXPECT_NE(h.settings().find("OpenPath=" + files.path().string() + "\r\n"), std::string::npos);
    EXPECT_EQ(readFile(files.file("activity.log")),
              files.file("page.htm") + " , Opened , Thu Jul 04 09:05:03 1996\r\n");
    EXPECT_EQ(h.settings().find("File1="), std::string::npos);   // opening does not add a recent file
}

TEST(OpenCommand, FailuresLeaveAnUntitledPageOrNothing) {
    TempDir files;
    // Open refuses a file of exactly 32000 bytes, although inserting may fill a document up to
    // 32000, as OverTheLimitChangesNothing shows.
    writeFile(files.file("big.htm"), std::string(32000, 'x'));
    Harness h("x|");
    h.platform.fileAnswers = {chose(files.file("big.htm"))};
    h.command(base::CMD_OPEN);
    // Two messages come in order: first the apology about the size, then the failure with the bare
    // file name. The last and the first are checked separately for that reason.
    EXPECT_EQ(h.messageTexts().back(), "Could not read file big.htm!");
    EXPECT_EQ(h.messageTexts().front().substr(0, 21), "I am sorry but I am t");
    // The name of the file that could not be read must not be adopted, or a later Save would write
    // over it with other text.
    EXPECT_EQ(h.window.caption(), "(untitled) - Marquill");

    Harness cancelled("keep|");
    // With no queued answer the file dialog counts as cancelled, which must leave the text alone
    // and show no message.
    cancelled.command(base::CMD_OPEN);
    EXPECT_EQ(cancelled.text(), "keep");
    EXPECT_TRUE(cancelled.platform.messages.empty());
}

TEST(SaveCommand, WritesRecentFilesAndLog) {
    TempDir files;
    const std::string page = files.file("page.htm");
    writeFile(page, "old");
    // The third argument is the page that is open from the start, so Save has a path and needs no
    // dialog.
    Harness h("", logSettings(files), page);
    h.platform.clock = 836471103;
    h.typeOver("new\r\n");
    EXPECT_EQ(h.command(base::CMD_SAVE), 1);
    EXPECT_EQ(readFile(page), "new\r\n");
    EXPECT_EQ(base::app().modified, 0);
    EXPECT_NE(h.settings().find("File1=" + page + "\r\n"), std::string::npos);
    EXPECT_EQ(readFile(files.file("activity.log")), page + " , Saved , Thu Jul 04 09:05:03 1996\r\n");
    // 161 is the command of the first recent file and 162 that of the second. The label starts
    // with the entry's number, and the ampersand makes that digit its access key.
    EXPECT_EQ(h.window.menuBar().findCommand(161)->text.substr(0, 3), "&1 ");
}

// A log path longer than a dialog value is used whole; a cut one would send the records elsewhere.
TEST(SaveCommand, LogsToALongLogPathWhole) {
    TempDir files;
    // The folder name alone has 90 characters, so the log's path is long even where the temporary
    // folder's is short.
    const std::string folder = files.file(std::string(90, 'f'));
    std::filesystem::create_directory(folder);
    const std::string log = folder + "/activity.log";
    Harness h("x|", "[Options]\r\nLogFileBool=1\r\nLogFileString=" + log + "\r\n");
    h.platform.fileAnswers = {chose(files.file("page.htm"))};
    ASSERT_EQ(h.command(base::CMD_SAVE_AS), 1);
    EXPECT_EQ(base::app().options.LogFileString, log);
    EXPECT_NE(readFile(log).find(" , Saved , "), std::string::npos);
    // The listing must hold these two names exactly. A path cut within the long name would create
    // the log beside them as a third entry.
    EXPECT_EQ(testing_support::namesIn(files.path().string()),
              (std::set<std::string>{std::string(90, 'f'), "page.htm"}));
}

// The first save copies "first" to page.bak before writing "second". The second save finds a
// backup there and must leave it, or page.bak would hold "second" at the end.
TEST(SaveCommand, BackupKeepsTheFirstOldVersion) {
    TempDir files;
    const std::string page = files.file("page.htm");
    writeFile(page, "first");
    Harness h("", "[Options]\r\nBackup=1\r\n", page);
    h.typeOver("second");
    h.command(base::CMD_SAVE);
    h.typeOver("third");
    h.command(base::CMD_SAVE);
    EXPECT_EQ(readFile(files.file("page.bak")), "first");
    EXPECT_EQ(readFile(page), "third");
}

TEST(SaveCommand, UntitledBehavesAsSaveAs) {
    TempDir files;
    Harness h("text|");
    // Typing makes the document modified. The cancelled Save must keep that mark, and the later
    // successful one writes the typed character too.
    h.edit().type("!");
    EXPECT_EQ(h.command(base::CMD_SAVE), 0);   // dialog cancelled
    EXPECT_EQ(base::app().modified, 1);
    h.platform.fileAnswers = {chose(files.file("new.htm"))};
    EXPECT_EQ(h.command(base::CMD_SAVE), 1);
    EXPECT_EQ(readFile(files.file("new.htm")), "text!");
    EXPECT_EQ(h.window.caption(), "new.htm - Marquill");
    // Saving keeps its folder under SavePath, a key apart from the OpenPath that Open writes.
    EXPECT_NE(h.settings().find("SavePath=" + files.path().string() + "\r\n"), std::string::npos);
}

TEST(SaveCommand, FailedWriteKeepsTheOldFileAndTheModifiedMark) {
    TempDir files;
    const std::string page = files.file("page.htm");
    writeFile(page, "old bytes");
    Harness h("", "", page);
    h.typeOver(std::string(20000, 'n'));
    {
        // The write has 20000 bytes and the limit is 4096, so it fails part of the way through.
        // The block ends before the checks, which restores the limit for everything that follows.
        FullDisk full(4096);
        EXPECT_EQ(h.command(base::CMD_SAVE), 0);
    }
    // The second line is the system's text for the error EFBIG, which a write past the file-size
    // limit gives.
    EXPECT_EQ(h.messageTexts().back(), "Could not write file page.htm\nFile too large");
    EXPECT_EQ(base::app().modified, 1);
    EXPECT_EQ(readFile(page), "old bytes");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(files.path()), {}), 1);   // no temporary left

    Harness missingFolder("text|");
    // The missing folder makes the save fail when the file is created, not during the write, and
    // the message names the file without its folder.
    missingFolder.platform.fileAnswers = {chose(files.file("no/such/folder/x.htm"))};
    EXPECT_EQ(missingFolder.command(base::CMD_SAVE_AS), 0);
    EXPECT_EQ(missingFolder.messageTexts().back(), "Could not write file x.htm\nNo such file or directory");
}

TEST(SaveAsCommand, FiltersDecideTheNameAndTheBytes) {
    struct Case {
        const char* rule;
        int filter;
        const char* name;
        bool renames;
    };
    // The name, the bytes and the state change together. Only the HTML filter makes the written
    // file the document: it takes the name, clears the modified mark and enters the recent files.
    // The other two write a copy, so the document stays untitled and modified.
    const Case cases[] = {
        {"HTML renames the document", 1, "a.htm", true},
        {"All Files writes without renaming", 7, "b.txt", false},
        {"Without HTML writes the stripped text without renaming", 2, "c.txt", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        TempDir files;
        Harness h("<B>bold</B>|");
        h.edit().type("!");
        h.platform.fileAnswers = {chose(files.file(c.name), c.filter)};
        EXPECT_EQ(h.command(base::CMD_SAVE_AS), 1);
        EXPECT_EQ(h.platform.fileRequests.at(0).filters.size(), 7u);
        EXPECT_TRUE(h.platform.fileRequests.at(0).confirmOverwrite);
        // Filter 2 drops the tags and keeps the text between them, so "<B>bold</B>!" is written as
        // "bold!". The exclamation mark was typed at the caret behind the last tag.
        EXPECT_EQ(readFile(files.file(c.name)), c.filter == 2 ? "bold!" : "<B>bold</B>!");
        EXPECT_EQ(h.window.caption(), c.renames ? std::string(c.name) + " - Marquill" : "(untitled) - Marquill");
        EXPECT_EQ(base::app().modified, c.renames ? 0 : 1);
        EXPECT_EQ(h.settings().find("File1=") != std::string::npos, c.renames);
    }
}

TEST(InsertFileCommand, InsertsInFrontOfTheSelection) {
    TempDir files;
    writeFile(files.file("part.txt"), "in\n");
    Harness h("ab[cd]");
    h.platform.fileAnswers = {chose(files.file("part.txt"), 3)};
    h.command(base::CMD_INSERT_FILE);
    // The dialog has to open on the third filter; this checks what the command asked for, not the
    // filter given in the answer.
    EXPECT_EQ(h.platform.fileRequests.at(0).filterIndex, 3);
    // The line feed of the file becomes CR LF. The caret ends behind the inserted text, and "cd"
    // stays in the text but is no longer selected, unlike after the Time/Date command.
    EXPECT_EQ(h.editState(), "abin\r\n|cd");
    EXPECT_EQ(base::app().modified, 1);
    EXPECT_EQ(h.window.caption(), "(untitled) - Marquill");
}

TEST(InsertFileCommand, OverTheLimitChangesNothing) {
    TempDir files;
    writeFile(files.file("part.txt"), std::string(2, 'y'));
    // 31999 + 2 = 32001 is one byte over the limit of 32000 and must change nothing. The same file
    // cut to one byte reaches 32000 exactly and must fit, so the limit itself is allowed.
    Harness h(std::string(31999, 'x') + "|");
    h.platform.fileAnswers = {chose(files.file("part.txt"))};
    h.command(base::CMD_INSERT_FILE);
    EXPECT_EQ(h.text().size(), 31999u);
    EXPECT_EQ(h.messageTexts().back(), "Could not read file part.txt!");
    writeFile(files.file("part.txt"), "y");
    // The answer is queued again because the refused attempt has already used up the first one.
    h.platform.fileAnswers = {chose(files.file("part.txt"))};
    h.command(base::CMD_INSERT_FILE);
    EXPECT_EQ(h.text().size(), 32000u);
}

TEST(RecentFiles, OpenEntryWithoutTouchingSettings) {
    TempDir files;
    writeFile(files.file("r.htm"), "recent");
    const std::string settings =
        "[General]\r\nFile1=" + files.file("r.htm") + "\r\nFile2=" + files.file("gone/long-name.htm") + "\r\n";
    Harness h("", settings);
    h.command(base::CMD_RECENT_FIRST);
    EXPECT_EQ(h.text(), "recent");
    EXPECT_EQ(h.window.caption(), "r.htm - Marquill");
    // Opening a recent entry must not reorder the list or store a folder, so the settings have to
    // stay the same byte for byte.
    EXPECT_EQ(h.settings(), settings);
    h.command(162);
    // The message for a recent file gives its full path, whereas Open names only the file.
    EXPECT_EQ(h.messageTexts().back(), "Could not read file " + files.file("gone/long-name.htm") + "!");
    // The failed attempt leaves an untitled page, so the name r.htm from the entry opened before
    // must be gone.
    EXPECT_EQ(h.window.caption(), "(untitled) - Marquill");
}

TEST(RecentFiles, SavingKeepsAnExistingEntryInPlace) {
    TempDir files;
    const std::string page = files.file("c.htm");
    writeFile(page, "c");
    // The page is already the third entry. Saving it must not move it to the front, nor enter it a
    // second time.
    const std::string settings = "[General]\r\nFile1=/a.htm\r\nFile2=/b.htm\r\nFile3=" + page + "\r\n";
    Harness h("", settings, page);
    h.command(base::CMD_SAVE);
    EXPECT_EQ(h.settings(), settings);
}

TEST(NewCommands, TemplateAndWindow) {
    TempDir files;
    std::filesystem::create_directory(files.file("template"));
    writeFile(files.file("template/initial.htm"), "<HTML>\n</HTML>");
    Harness h("old|");
    h.edit().type("!");
    // The typed character makes the document modified, so the command asks first. IDNO gives up
    // the changes, and only then does the template dialog come.
    h.platform.messageAnswers = {IDNO};
    h.platform.fileAnswers = {chose(files.file("template/initial.htm"))};
    // The harness's settings file lives in its own folder; point the template folder there.
    std::filesystem::copy(files.file("template"), h.dir.file("template"));
    h.command(base::CMD_NEW_DOCUMENT);
    EXPECT_EQ(h.platform.fileRequests.at(0).initialDirectory, h.dir.file("template"));
    EXPECT_EQ(h.text(), "<HTML>\r\n</HTML>");
    // The template gives its text but not its name: the page starts unmodified and untitled, so
    // that Save asks for a name and does not overwrite the template.
    EXPECT_EQ(base::app().modified, 0);
    EXPECT_EQ(h.window.caption(), "(untitled) - Marquill");

    h.command(base::CMD_NEW_WINDOW);
    ASSERT_EQ(h.platform.startedPrograms.size(), 1u);
    // A new window is a second process of the same program. It gets no arguments, so it does not
    // open the current document.
    EXPECT_EQ(h.platform.startedPrograms[0].program, h.platform.ownPath);
    EXPECT_TRUE(h.platform.startedPrograms[0].arguments.empty());
}

TEST(NewCommands, CancelledTemplateChangesNothing) {
    Harness h("text|");
    h.edit().type("!");
    // The user gives up the changes but then cancels the template dialog, for which no answer is
    // queued. The old text may be dropped only once a template is chosen, so text and modified
    // mark both stay.
    h.platform.messageAnswers = {IDNO};
    h.command(base::CMD_NEW_DOCUMENT);
    EXPECT_EQ(h.text(), "text!");
    EXPECT_EQ(base::app().modified, 1);
}
