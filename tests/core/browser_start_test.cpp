// Test Page starting real programs: what the Default names is one file name, taken literally,
// and a Chromium-family browser reloads the saved page through the relay.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "base/commands.h"
#include "document/file_dialogs.h"
#include "platform/program_start.h"
#include "platform/relay_client.h"
#include "settings/browser_pages.h"
#include "tests/core/browser_machine.h"
#include "tests/core/eventually.h"
#include "tests/core/harness.h"
#include "tests/core/real_chromium.h"

namespace {

using namespace std::chrono_literals;
using testing_support::BrowserMachine;
using testing_support::eventually;
using testing_support::Harness;
using testing_support::readFile;
using testing_support::RealChromium;
using testing_support::writeFile;

// Writes the text as site/index.htm in the machine's folder and returns its path.
// create_directories accepts a folder that is already there, so a test may call this again with
// the same machine, and the page is then written anew.
std::string savedPage(const BrowserMachine& machine, std::string_view text) {
    std::string page = machine.dir.file("site/index.htm");
    std::filesystem::create_directories(machine.dir.file("site"));
    writeFile(page, text);
    return page;
}

TEST(TestPageStart, ADefaultWithShellSyntaxIsOneFileNameAndNothingElseRuns) {
    BrowserMachine machine;
    const std::string d = machine.dir.path().string();
    // One file name that holds blanks, a ';' and both forms of command substitution. A shell given
    // it would run the touch commands and leave semicolon, dollar or backquote in the machine's
    // folder. The slashes within it make the name a path through several folders.
    const std::string browser =
        d + "/br; touch " + d + "/semicolon $(touch " + d + "/dollar) `touch " + d + "/backquote`";
    // The last two names are what touch would leave if the name were merely split at blanks: the
    // words "touch" and ".../dollar)" keep the closing mark in the file's name.
    const auto nothingElseRan = [&] {
        for (const char* name : {"semicolon", "dollar", "backquote", "dollar)", "backquote`"})
            if (std::filesystem::exists(d + "/" + name)) return false;
        return true;
    };
    // The round without the file has to come first, since the program written in the second round
    // stays in the machine's folder.
    for (bool exists : {false, true}) {
        SCOPED_TRACE(exists ? "the file exists" : "no such file");
        // The script puts its working folder and its arguments on one line of the file "started",
        // so a single read tells both where it ran and what it was given.
        if (exists) machine.program(browser, true, "#!/bin/sh\necho \"$PWD $*\" > '" + d + "/started'\n");
        Harness h("", "[Browsers]\r\nDefault=" + browser + "\r\n", savedPage(machine, "<P>page"));
        h.platform.startsRealPrograms = true;
        h.command(base::CMD_TEST_PAGE);
        if (exists) {
            // The program runs detached from the test, so the trace it leaves has to be waited
            // for.
            ASSERT_TRUE(eventually([&] { return std::filesystem::exists(d + "/started"); }));
            // Started from its own folder, which the slashes in the name make a deep one.
            const std::string folder = browser.substr(0, browser.rfind('/'));
            EXPECT_EQ(readFile(d + "/started"), folder + " " + document::PathToFileUrl(d + "/site/index.htm") + "\n");
        } else {
            // Nothing tells that a program was not started. The pause gives a shell started by
            // mistake time to leave its files before they are looked for.
            std::this_thread::sleep_for(200ms);
        }
        EXPECT_TRUE(nothingElseRan());
        EXPECT_TRUE(h.messageTexts().empty());
    }
}

TEST(TestPageStart, ADefaultThatCannotStartStartsNothingAndSaysNothing) {
    BrowserMachine machine;
    // Four different reasons for a start to fail. The last is the one execvp would not refuse: it
    // hands a file the kernel cannot run to /bin/sh. The script's file "ran" would betray that.
    const std::string cases[] = {
        machine.dir.file("missing"),
        machine.dir.file("bin"),
        machine.program(machine.dir.file("not-executable"), false),
        // Executable, but with no "#!" line: no shell is asked to read it.
        machine.program(machine.dir.file("no-interpreter"), true, "touch " + machine.dir.file("ran") + "\n"),
    };
    for (const std::string& browser : cases) {
        SCOPED_TRACE(browser);
        Harness h("", "[Browsers]\r\nDefault=" + browser + "\r\n", savedPage(machine, "<P>page"));
        h.platform.startsRealPrograms = true;
        h.command(base::CMD_TEST_PAGE);
        EXPECT_TRUE(h.messageTexts().empty());
        // The command's silence alone cannot tell a failed start from a good one, so the start is
        // also asked for directly, where its result shows.
        EXPECT_FALSE(platform::StartDetachedProgram(browser, {}, ""));
    }
    // One pause after all the cases is enough, for a shell reading the last script would run
    // beside the test and might leave its file late.
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(std::filesystem::exists(machine.dir.file("ran")));
}

TEST(ProgramStart, HandsTheProgramNoDescriptorOfOurs) {
    BrowserMachine machine;
    machine.environment.set("FAKE_BROWSER_MODE", "exit");
    machine.environment.set("FAKE_BROWSER_LOG", machine.dir.file("log"));
    const int inherited = open("/dev/null", O_RDONLY);   // not close-on-exec
    // open gives the lowest free number, so a result below 3 would mean that a standard descriptor
    // was closed. The program is handed those three in any case, and the test would prove nothing.
    ASSERT_GE(inherited, 3);
    EXPECT_TRUE(platform::StartDetachedProgram(FAKE_BROWSER_PROGRAM, {}, machine.dir.path().string()));
    close(inherited);
    // The line break shows that the first line is whole; a log that merely exists might still be
    // half written.
    ASSERT_TRUE(eventually([&] { return readFile(machine.dir.file("log")).find('\n') != std::string::npos; }));
    EXPECT_EQ(readFile(machine.dir.file("log")).substr(0, readFile(machine.dir.file("log")).find('\n')),
              "descriptors 0 1 2");
}

TEST(TestPageStart, ReloadsThroughTheRelayOrSaysOnceThatItCannot) {
    struct Case {
        const char* rule;
        bool longRuntimeFolder;
        bool relayFails;
        const char* browserDescriptors;   // what the browser was handed
        // What ReloadPageInBrowser must return once the page is saved: 1 where the relay works, 0
        // where it failed.
        int reloaded;
        std::size_t notes;
    };
    // With a working relay the browser is handed descriptors 3 and 4 beside the standard three.
    // With a failed one it still starts, but with the standard three alone, and cannot be
    // reloaded.
    const Case cases[] = {
        {"a runtime folder too long for a socket's path", true, false, "descriptors 0 1 2 3 4", 1, 0},
        {"a relay that fails at once", false, true, "descriptors 0 1 2", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        BrowserMachine machine;
        machine.useRuntimeFolder();
        if (c.longRuntimeFolder) {
            // Linux has room for 108 bytes in a Unix socket's address. The temporary folder's
            // path, these 100 letters and a socket's name after them do not fit.
            const std::string runtime = machine.dir.file(std::string(100, 'r'));
            std::filesystem::create_directory(runtime);
            // The XDG rules want a runtime folder that only its owner can enter, while
            // create_directory leaves whatever the umask allows.
            chmod(runtime.c_str(), 0700);
            machine.environment.set("XDG_RUNTIME_DIR", runtime);
        }
        const std::string log = machine.dir.file("browser.log");
        machine.environment.set("FAKE_BROWSER_LOG", log);
        // The fake browser is reached under the name chromium through a small script. exec puts it
        // in the shell's place, so it keeps the shell's process number and descriptors, and "$@"
        // passes each argument on unchanged.
        const std::string browser =
            machine.program(machine.dir.file("browsers/chromium"), true,
                            std::string("#!/bin/sh\nexec ") + FAKE_BROWSER_PROGRAM + " \"$@\"\n");
        const std::string page = savedPage(machine, "<P>page");
        Harness h("", "[Options]\r\nReload=1\r\n[Browsers]\r\nDefault=" + browser + "\r\n", page);
        h.platform.startsRealPrograms = true;
        h.platform.ownPath = MARQUILL_PROGRAM;
        if (c.relayFails) {
            // The editor's own path is moved to a folder where marquill-relay is a script that
            // exits with 1, so the relay found beside the editor fails at once.
            h.platform.ownPath = machine.dir.file("editor/marquill");
            machine.program(machine.dir.file("editor/marquill-relay"), true, "#!/bin/sh\nexit 1\n");
        }
        h.command(base::CMD_TEST_PAGE);
        // The descriptors stand on the log's first line, before the process number, so once "pid "
        // is there the first line can be read whole.
        ASSERT_TRUE(eventually([&] { return readFile(log).find("pid ") != std::string::npos; }));
        EXPECT_EQ(readFile(log).substr(0, readFile(log).find('\n')), c.browserDescriptors);
        h.typeOver("<P>changed");
        // The save answers 1 in both rounds: a reload that cannot be done does not make the save
        // fail.
        EXPECT_EQ(h.command(base::CMD_SAVE), 1);
        EXPECT_EQ(settings::ReloadPageInBrowser(browser, document::PathToFileUrl(page)), c.reloaded);
        // Counted after the Test Page, the save and the further reload, so a failed relay gives
        // one note for all three together, and a working one gives none.
        EXPECT_EQ(h.window.statusNotes.size(), c.notes);
        EXPECT_TRUE(h.messageTexts().empty());
        // The browser was started detached and may still be running, so the test ends it by the
        // process number it logged. stoi stops at the first character that is no digit, so the
        // rest of the log does no harm.
        const std::string text = readFile(log);
        if (const std::size_t at = text.find("pid "); at != std::string::npos)
            kill(std::stoi(text.substr(at + 4)), SIGKILL);
    }
}

TEST(TestPageStart, ChromiumShowsThePageAndReloadsItAfterEachSave) {
    if (!RealChromium::installed()) GTEST_SKIP() << "Debian's chromium is not installed";
    BrowserMachine machine;
    machine.useRuntimeFolder();
    RealChromium chromium(machine);
    // Each version of the page has a title of its own, since the title is what the test asks the
    // browser for to learn which version it shows.
    const std::string page = savedPage(machine, "<TITLE>First</TITLE><P>first");
    const std::string url = document::PathToFileUrl(page);
    Harness h("", "[Options]\r\nReload=1\r\n[Browsers]\r\nDefault=" + chromium.program() + "\r\n", page);
    h.platform.ownPath = MARQUILL_PROGRAM;
    h.platform.startsRealPrograms = true;

    h.command(base::CMD_TEST_PAGE);
    ASSERT_TRUE(eventually([&] { return chromium.titleOf(url) == "First"; }));

    h.typeOver("<TITLE>Second</TITLE><P>second");
    const auto saved = std::chrono::steady_clock::now();
    ASSERT_EQ(h.command(base::CMD_SAVE), 1);
    const auto answered = std::chrono::steady_clock::now();
    ASSERT_TRUE(eventually([&] { return chromium.titleOf(url) == "Second"; }, 5s));
    const auto shown = std::chrono::steady_clock::now();
    // Both times count from just before the save, and they are printed, not checked. The second
    // one includes the waiting between two looks at the title.
    const auto ms = [&](auto t) { return std::chrono::duration_cast<std::chrono::milliseconds>(t - saved).count(); };
    std::cout << "[ reload  ] answered " << ms(answered) << " ms after the save, new text shown after " << ms(shown)
              << " ms\n";
    EXPECT_EQ(settings::ReloadPageInBrowser(chromium.program(), url), 1);

    // A second Test Page opens the page in the same browser instead of starting another.
    h.command(base::CMD_TEST_PAGE);
    // The relay answers with one line for each page: its URL, a tab and its title. Two equal lines
    // mean that the one browser now holds the page twice. The second needs time to load, so the
    // answer is asked for repeatedly.
    EXPECT_TRUE(eventually([&] {
        return platform::AskRelay(chromium.socket(), "pages", 1000) == url + "\tSecond\n" + url + "\tSecond\n";
    }));
    EXPECT_TRUE(h.platform.startedPrograms.size() == 1u);
    EXPECT_TRUE(h.messageTexts().empty());
}

}   // namespace
