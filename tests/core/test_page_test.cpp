// Test Page (801) and the reload after Save (803) through the recording program starter, with a
// stand-in relay listening where the editor looks for one.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>

#include "base/commands.h"
#include "document/file_dialogs.h"
#include "platform/relay_client.h"
#include "tests/core/browser_machine.h"
#include "tests/core/harness.h"
#include "tests/core/stand_in_relay.h"

namespace {

using namespace std::chrono_literals;
using testing_support::BrowserMachine;
using testing_support::Harness;
using testing_support::readFile;
using testing_support::StandInRelay;
using testing_support::writeFile;

// Runs Test Page and Save through a Harness and checks which programs are started, what a relay is
// asked and what the user is told. A case builds its BrowserMachine first, since that holds the
// folders and search path the lookups use, then the saved page, and then the Harness with its
// settings text. Where a relay takes part, a StandInRelay must be listening before the command is
// sent, on the socket path worked out from the relay folder and the browser's full path. Programs
// are recorded, not run.
std::string settingsWithBrowser(const std::string& browser, int reload = 0) {
    return "[Options]\r\nReload=" + std::to_string(reload) + "\r\n[Browsers]\r\nDefault=" + browser + "\r\n";
}

// The relay's folder of our own where there is no runtime folder.
std::string fallbackOf(const BrowserMachine& machine) {
    // The name ends in the effective user id, so user 1000 gets tmp/marquill-runtime-1000 below
    // the machine's folder. It has to match the path the editor works out, or the cases prepare a
    // folder that is not the one in use.
    return machine.dir.file("tmp/marquill-runtime-" + std::to_string(geteuid()));
}

// A saved page, opened as from the command line.
std::string savedPage(const BrowserMachine& machine) {
    // The space in the folder name is deliberate input: it must come out as %20 in the file URL
    // and must not split the argument.
    std::string page = machine.dir.file("web site/index.htm");
    std::filesystem::create_directories(machine.dir.file("web site"));
    writeFile(page, "<P>saved\r\n");
    return page;
}

TEST(TestPage, WarnsAndStartsNothingWithoutADefaultOrASavedPage) {
    struct Case {
        const char* settings;
        bool saved;
        const char* message;
    };
    // The first two rows have a saved page, so the warning can come from the browser setting
    // alone; a Default with nothing after the equals sign counts as no default. The last row has a
    // browser but no page.
    const Case cases[] = {
        {"", true, "No Default Browser"},
        {"[Browsers]\r\nDefault=\r\n", true, "No Default Browser"},
        {"[Browsers]\r\nDefault=/usr/bin/firefox\r\n", false, "Please save file before testing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        BrowserMachine machine;
        Harness h("", c.settings, c.saved ? savedPage(machine) : "");
        h.command(base::CMD_TEST_PAGE);
        ASSERT_EQ(h.platform.messages.size(), 1u);
        EXPECT_EQ(h.platform.messages[0], (platform::headless::ShownMessage{c.message, "Marquill", 0x30}));
        EXPECT_TRUE(h.platform.startedPrograms.empty());
    }
}

TEST(TestPage, WithoutADefaultUsesTheDesktopsBrowserElseTheFirstInstalled) {
    // Makes a browser both runnable and known to the desktop: a program on the machine's path, and
    // a desktop entry whose Exec line names it, with %u standing for the URL.
    const auto desktopFile = [](BrowserMachine& m, const std::string& name) {
        m.onPath(name);
        writeFile(m.dir.file("data/applications/" + name + ".desktop"),
                  "[Desktop Entry]\nName=" + name + "\nExec=" + name + " %u\n");
    };
    struct Case {
        const char* rule;
        std::string settings;
        std::function<void(BrowserMachine&)> setUp;
        std::string started;   // in the machine's bin folder, or a full path; empty: none
    };
    const Case cases[] = {
        {"the desktop's default web browser", "",
         [&](BrowserMachine& m) {
             // Firefox is installed as well, so the result shows that the desktop's choice goes
             // before the search for installed browsers.
             m.onPath("firefox");
             desktopFile(m, "webby");
             writeFile(m.dir.file("config/mimeapps.list"),
                       "[Default Applications]\nx-scheme-handler/http=webby.desktop\n");
         },
         "webby"},
        {"the running desktop's own list first", "",
         [&](BrowserMachine& m) {
             desktopFile(m, "webby");
             desktopFile(m, "other");
             // The variable holds a list of desktops. There is no list file for XFCE here, so the
             // lookup goes on to GNOME, whose lower-case name begins gnome-mimeapps.list, and that
             // file wins over the plain mimeapps.list.
             m.environment.set("XDG_CURRENT_DESKTOP", "XFCE:GNOME");
             writeFile(m.dir.file("config/mimeapps.list"),
                       "[Default Applications]\nx-scheme-handler/http=webby.desktop\n");
             writeFile(m.dir.file("config/gnome-mimeapps.list"),
                       "[Default Applications]\nx-scheme-handler/http=other.desktop\n");
         },
         "other"},
        {"no desktop default: the first browser found", "",
         [](BrowserMachine& m) {
             // Chromium is put on the path first and Firefox is still expected, so the editor's
             // own order of browsers decides, not the order of installing.
             m.onPath("chromium");
             m.onPath("firefox");
         },
         "firefox"},
        {"a Default of the settings comes first", "[Browsers]\r\nDefault=/opt/mine/browser\r\n",
         [](BrowserMachine& m) { m.onPath("firefox"); }, "/opt/mine/browser"},
        {"no browser at all", "", [](BrowserMachine&) {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        BrowserMachine machine;
        c.setUp(machine);
        Harness h("", c.settings, savedPage(machine));
        h.command(base::CMD_TEST_PAGE);
        if (c.started.empty()) {
            EXPECT_EQ(h.messageTexts(), std::vector<std::string>{"No Default Browser"});
            EXPECT_TRUE(h.platform.startedPrograms.empty());
        } else {
            ASSERT_EQ(h.platform.startedPrograms.size(), 1u);
            // An expected name that begins with a slash is compared as it stands; any other is
            // taken to lie in the machine's bin folder. The empty name was dealt with above, so
            // reading its first character is fine here.
            EXPECT_EQ(h.platform.startedPrograms[0].program,
                      c.started[0] == '/' ? c.started : machine.dir.file("bin/" + c.started));
            EXPECT_TRUE(h.messageTexts().empty());
        }
        // Used, not stored: the user's choice stays the user's.
        EXPECT_EQ(h.settings().find("Default=") != std::string::npos, !c.settings.empty());
    }
}

TEST(TestPage, StartsTheBrowserOnTheFileUrlFromTheBrowsersFolder) {
    // A browser path that is relative but has a slash is resolved against the current folder:
    // opt/../web/netscape becomes web/netscape below it, with the ".." worked out. A bare name has
    // no folder to resolve.
    const std::string here = std::filesystem::current_path().string();
    struct Case {
        std::string browser, program, folder;
    };
    // The row with the semicolon, the dollar sign and the backquotes must arrive as one program
    // name, unchanged: no shell may split or expand it.
    const Case cases[] = {
        {"/opt/web browser/netscape", "/opt/web browser/netscape", "/opt/web browser"},
        {"/opt/x/a b; touch $(y) `z`", "/opt/x/a b; touch $(y) `z`", "/opt/x"},
        {"firefox", "firefox", ""},   // found on PATH; the current folder stays
        {"opt/../web/netscape", here + "/web/netscape", here + "/web"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.browser);
        BrowserMachine machine;
        const std::string page = savedPage(machine);
        Harness h("", settingsWithBrowser(c.browser), page);
        // Leaves the document modified, so the checks below show that Test Page neither saves it
        // nor asks about it.
        h.typeOver("unsaved");
        h.command(base::CMD_TEST_PAGE);
        ASSERT_EQ(h.platform.startedPrograms.size(), 1u);
        const auto& started = h.platform.startedPrograms[0];
        EXPECT_EQ(started.program, c.program);
        EXPECT_EQ(started.arguments, std::vector<std::string>{"file://" + machine.dir.file("web%20site/index.htm")});
        EXPECT_EQ(started.folder, c.folder);
        EXPECT_TRUE(h.messageTexts().empty());
        EXPECT_EQ(readFile(page), "<P>saved\r\n");   // the page on disk is what the browser shows
    }
}

TEST(TestPage, StartsAChromiumFamilyBrowserUnderTheRelayInAPrivateFolder) {
    for (bool runtimeFolder : {true, false}) {
        SCOPED_TRACE(runtimeFolder ? "the runtime folder" : "no runtime folder: the fallback of our own");
        BrowserMachine machine;
        if (runtimeFolder) machine.useRuntimeFolder();
        const std::string relayFolder = runtimeFolder ? machine.runtime() + "/marquill" : fallbackOf(machine);
        const std::string page = savedPage(machine);
        Harness h("", settingsWithBrowser("/usr/lib/chromium/chromium"), page);
        const std::string socket = platform::RelaySocketOf(relayFolder, "/usr/lib/chromium/chromium");
        mkdir(relayFolder.c_str(), 0700);
        // Listening as the relay started will be.
        StandInRelay relay(socket, std::string("failed\n"));
        h.command(base::CMD_TEST_PAGE);
        ASSERT_EQ(h.platform.startedPrograms.size(), 1u);
        const auto& started = h.platform.startedPrograms[0];
        EXPECT_EQ(started.program, "/opt/marquill/marquill-relay");
        EXPECT_EQ(started.arguments,
                  (std::vector<std::string>{socket, document::PathToFileUrl(page), "/usr/lib/chromium/chromium"}));
        // The folder is the browser's, although the program started is the relay.
        EXPECT_EQ(started.folder, "/usr/lib/chromium");
        struct stat info {};
        ASSERT_EQ(stat(relayFolder.c_str(), &info), 0);
        // The mode also carries the file type, so the mask keeps just the nine permission bits.
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        EXPECT_TRUE(h.window.statusNotes.empty());
    }
}

TEST(TestPage, StartsAChromiumFamilyBrowserDirectlyWhereNoRelayCanServeIt) {
    struct Case {
        const char* rule;
        bool runtimeFolder;
        mode_t relayFolderMode;   // 0: not made in advance
        bool relayStarts;
        std::vector<std::string> started;
    };
    // The first two rows never try the relay, because its folder is open to others. In the last
    // two the relay is tried first and the browser is started directly after it.
    const Case cases[] = {
        {"no runtime folder, and a fallback others may enter", false, 0755, true, {"/usr/bin/chromium"}},
        {"a relay folder others may enter", true, 0755, true, {"/usr/bin/chromium"}},
        {"the relay does not start", true, 0, false, {"/opt/marquill/marquill-relay", "/usr/bin/chromium"}},
        {"the relay starts but never listens", true, 0, true, {"/opt/marquill/marquill-relay", "/usr/bin/chromium"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        BrowserMachine machine;
        if (c.runtimeFolder) machine.useRuntimeFolder();
        if (c.relayFolderMode) {
            const std::string folder = c.runtimeFolder ? machine.runtime() + "/marquill" : fallbackOf(machine);
            mkdir(folder.c_str(), 0700);
            // mkdir takes the umask off the mode it is given; chmod sets the bits exactly, so 0755
            // is really 0755 whatever the umask.
            chmod(folder.c_str(), c.relayFolderMode);
        }
        Harness h("", settingsWithBrowser("/usr/bin/chromium", 1), savedPage(machine));
        // With false the start is reported as failed but is still recorded, which is why the relay
        // heads the expected list in that row.
        h.platform.programsStart = c.relayStarts;
        h.command(base::CMD_TEST_PAGE);
        std::vector<std::string> started;
        for (const auto& p : h.platform.startedPrograms) started.push_back(p.program);
        EXPECT_EQ(started, c.started);
        // The last program is the browser itself, given the page's URL alone; a relay would have
        // three arguments.
        EXPECT_EQ(h.platform.startedPrograms.back().arguments.size(), 1u);
        // Said once, at Test Page; the saves after it say nothing more.
        const std::vector<std::string> note{"Reload upon save is off for this page: the browser relay could not start"};
        EXPECT_EQ(h.window.statusNotes, note);
        // Reload is on in these settings, so this save would want a relay. It must succeed without
        // one and add no second note.
        h.typeOver("<P>changed\r\n");
        EXPECT_EQ(h.command(base::CMD_SAVE), 1);
        EXPECT_EQ(h.window.statusNotes, note);
        EXPECT_TRUE(h.messageTexts().empty());
    }
}

TEST(TestPage, OpensThePageInABrowserThatRunsUnderARelay) {
    struct Case {
        const char* rule;
        std::optional<std::string> answer;
        std::size_t started;   // a relay that does not confirm is started anew and sorts it out
    };
    // The garbled answer is given its length of 4, because without it the string would end at the
    // zero byte and hold one byte instead of four.
    const Case cases[] = {
        {"opened", "opened\n", 0},
        {"failed", "failed\n", 1},
        {"garbled", std::string("\xff\0op", 4), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        BrowserMachine machine;
        machine.useRuntimeFolder();
        const std::string page = savedPage(machine);
        Harness h("", settingsWithBrowser("/usr/bin/chromium"), page);
        mkdir((machine.runtime() + "/marquill").c_str(), 0700);
        StandInRelay relay(platform::RelaySocketOf(machine.runtime() + "/marquill", "/usr/bin/chromium"), c.answer);
        h.command(base::CMD_TEST_PAGE);
        // One request is made whatever the answer. When it is not confirmed, the page goes to the
        // newly started relay as an argument and is not asked for again here.
        EXPECT_EQ(relay.requests(), std::vector<std::string>{"open " + document::PathToFileUrl(page)});
        EXPECT_EQ(h.platform.startedPrograms.size(), c.started);
    }
}

TEST(ReloadAfterSave, AsksTheRelayOnlyAfterASuccessfulSaveWithReloadOn) {
    struct Case {
        const char* rule;
        int reload;
        std::string browser;
        bool saveFails;
        bool asked;
    };
    const Case cases[] = {
        {"reload on", 1, "/usr/bin/chromium", false, true},
        {"reload off", 0, "/usr/bin/chromium", false, false},
        {"a failed save", 1, "/usr/bin/chromium", true, false},
        {"another family", 1, "/usr/bin/firefox", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        BrowserMachine machine;
        machine.useRuntimeFolder();
        const std::string page = savedPage(machine);
        Harness h("", settingsWithBrowser(c.browser, c.reload), page);
        ASSERT_EQ(platform::RelayFolder(), machine.runtime() + "/marquill");
        // The relay listens in every row, so an empty list of requests means that the editor did
        // not ask, not that it could not connect.
        StandInRelay relay(platform::RelaySocketOf(platform::RelayFolder(), c.browser), std::string("reloaded 1\n"));
        h.typeOver("<P>changed\r\n");
        // With its folder gone the page cannot be written: Save returns 0, shows one message and
        // must leave the browser alone.
        if (c.saveFails) std::filesystem::remove_all(machine.dir.file("web site"));
        EXPECT_EQ(h.command(base::CMD_SAVE), c.saveFails ? 0 : 1);
        const std::vector<std::string> expected{"reload " + document::PathToFileUrl(page)};
        EXPECT_EQ(relay.requests(), c.asked ? expected : std::vector<std::string>{});
        EXPECT_EQ(h.messageTexts().size(), c.saveFails ? 1u : 0u);
    }
}

TEST(ReloadAfterSave, WithoutADefaultAsksTheBrowserTestPageUses) {
    BrowserMachine machine;
    machine.useRuntimeFolder();
    const std::string chromium = machine.onPath("chromium");
    const std::string page = savedPage(machine);
    Harness h("", "[Options]\r\nReload=1\r\n", page);
    StandInRelay relay(platform::RelaySocketOf(platform::RelayFolder(), chromium), std::string("reloaded 1\n"));
    h.typeOver("<P>changed\r\n");
    EXPECT_EQ(h.command(base::CMD_SAVE), 1);
    EXPECT_EQ(relay.requests(), std::vector<std::string>{"reload " + document::PathToFileUrl(page)});
}

TEST(ReloadAfterSave, ARelayThatAnswersBadlyOrNeverCostsOnlyTheTimeLimit) {
    for (const std::optional<std::string>& answer :
         {std::optional<std::string>("\xffgarbage"), std::optional<std::string>()}) {
        BrowserMachine machine;
        machine.useRuntimeFolder();
        Harness h("", settingsWithBrowser("/usr/bin/chromium", 1), savedPage(machine));
        StandInRelay relay(platform::RelaySocketOf(platform::RelayFolder(), "/usr/bin/chromium"), answer);
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(h.command(base::CMD_SAVE), 1);
        // The wait is part of the save, so it must be bounded. The save still returns 1 and shows
        // no message, since the file was written before the relay was asked.
        EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
        EXPECT_EQ(relay.requests().size(), 1u);
        EXPECT_TRUE(h.messageTexts().empty());
    }
}

TEST(ReloadAfterSave, WithoutARunningRelayNothingHappens) {
    BrowserMachine machine;
    machine.useRuntimeFolder();
    Harness h("", settingsWithBrowser("/usr/bin/chromium", 1), savedPage(machine));
    // Nothing listens on the socket. The reload command returns 0, the save works as usual, and
    // neither starts a relay or a browser; that is left to Test Page.
    EXPECT_EQ(h.command(base::CMD_BROWSER_RELOAD), 0);
    EXPECT_EQ(h.command(base::CMD_SAVE), 1);
    EXPECT_TRUE(h.messageTexts().empty());
    EXPECT_TRUE(h.platform.startedPrograms.empty());
}

}   // namespace
