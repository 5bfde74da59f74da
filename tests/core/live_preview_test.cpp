// Preview as you type on the headless backend: the pause timer, what a send carries, one send at
// a time with the newest text, and the Options box that says what preview needs.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "base/commands.h"
#include "document/file_dialogs.h"
#include "platform/relay_client.h"
#include "resources/options_template.h"
#include "tests/core/browser_machine.h"
#include "tests/core/harness.h"
#include "tests/core/stand_in_relay.h"

namespace {

using platform::QuietTimer;
using testing_support::BrowserMachine;
using testing_support::Harness;
using testing_support::StandInRelay;
using testing_support::writeFile;

// This path is the default browser in the settings and also goes into the relay's socket name. If
// the two differed, the editor would look for a relay where none listens.
constexpr const char* CHROMIUM = "/usr/bin/chromium";

// A saved page with a Chromium-family default browser, and a stand-in relay where its relay listens.
struct PreviewMachine {
    // The order matters: the runtime folder has to exist before a folder inside it can be made,
    // and that one before the relay can listen there. Mode 0700 keeps it private to its owner, as
    // preview requires.
    explicit PreviewMachine(std::string_view bytes = "<P>saved\r\n") {
        machine.useRuntimeFolder();
        mkdir((machine.runtime() + "/marquill").c_str(), 0700);
        std::filesystem::create_directories(machine.dir.file("site"));
        writeFile(page, bytes);
        relay = std::make_unique<StandInRelay>(platform::RelaySocketOf(machine.runtime() + "/marquill", CHROMIUM),
                                               std::string("previewed 1\n"));
    }
    std::string settings(int option) const {
        return "[Options]\r\nPreviewAsYouType=" + std::to_string(option) + "\r\n[Browsers]\r\nDefault=" + CHROMIUM +
               "\r\n";
    }
    // The request line the relay should get: the page's URL, its encoding and the length of the
    // text, counted in bytes and not in characters.
    std::string previewLine(std::string_view encoding, std::size_t bytes) const {
        return "preview " + document::PathToFileUrl(page) + " " + std::string(encoding) + " " + std::to_string(bytes);
    }

    // Has to stay the first member: page is initialised from machine.dir, and members are
    // initialised in the order they are declared.
    BrowserMachine machine;
    std::string page = machine.dir.file("site/index.htm");
    std::unique_ptr<StandInRelay> relay;
};

TEST(PreviewAsYouType, TenQuickChangesSendOneUpdateAfterThePause) {
    PreviewMachine m;
    Harness h("", m.settings(1), m.page);
    auto& background = h.platform.background;
    EXPECT_FALSE(background.timerRunning(QuietTimer::Preview));   // loading the page is no change to show
    h.edit().setSelection(0, 0);
    // Ten changes leave one timer of 500 ms and no request yet. A single firing then sends the
    // text as it stands: ten typed bytes and the page's own ten make a length of 20.
    for (int i = 0; i < 10; ++i) h.edit().type("x");
    EXPECT_EQ(background.timerMilliseconds(QuietTimer::Preview), 500);
    EXPECT_TRUE(m.relay->requests().empty());
    ASSERT_TRUE(background.fireTimer(QuietTimer::Preview));
    const std::string text = "xxxxxxxxxx<P>saved\r\n";
    EXPECT_EQ(m.relay->requests(), std::vector<std::string>{m.previewLine("utf-8", text.size())});
    EXPECT_EQ(m.relay->bodies(), std::vector<std::string>{text});
    EXPECT_EQ(testing_support::readFile(m.page), "<P>saved\r\n");   // nothing is saved
    EXPECT_TRUE(h.messageTexts().empty());
}

TEST(PreviewAsYouType, NothingIsSentWithoutTheOptionOrASavedPage) {
    struct Case {
        const char* rule;
        int option;
        bool saved;
        std::string browser;
    };
    const Case cases[] = {
        {"the option off", 0, true, CHROMIUM},
        {"an untitled page", 1, false, CHROMIUM},
        {"a browser that no relay serves", 1, true, "/usr/bin/firefox"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        PreviewMachine m;
        Harness h("",
                  "[Options]\r\nPreviewAsYouType=" + std::to_string(c.option) +
                      "\r\n[Browsers]\r\nDefault=" + c.browser + "\r\n",
                  c.saved ? m.page : "");
        h.typeOver("<P>changed");
        (void)h.platform.background.fireTimer(QuietTimer::Preview);
        EXPECT_TRUE(m.relay->requests().empty());
    }
}

TEST(PreviewAsYouType, ASendStillRunningIsFollowedByTheNewestTextOnly) {
    PreviewMachine m;
    Harness h("", m.settings(1), m.page);
    auto& background = h.platform.background;
    // Holding the jobs keeps the first send running through the second and third pause. Those two
    // add no sends of their own: once the first ends, one send follows with the text of that
    // moment, so the second text is skipped.
    background.holdJobs = true;
    for (std::string_view text : {"<P>first", "<P>second", "<P>third"}) {
        h.typeOver(text);
        ASSERT_TRUE(background.fireTimer(QuietTimer::Preview));
    }
    background.runHeldJobs();   // the first send ends; the text as it is now follows it
    background.runHeldJobs();
    background.runHeldJobs();   // nothing more is due
    EXPECT_EQ(m.relay->bodies(), (std::vector<std::string>{"<P>first", "<P>third"}));
}

TEST(PreviewAsYouType, AWindows1252PageGoesWithItsEncoding) {
    PreviewMachine m("<P>caf\xE9\r\n");
    Harness h("", m.settings(1), m.page);
    h.edit().setSelection(0, 0);
    h.edit().type("x");
    ASSERT_TRUE(h.platform.background.fireTimer(QuietTimer::Preview));
    // Ten bytes: the typed x and the page's nine, with the accented letter as the single byte E9.
    // As UTF-8 that letter would take two bytes and the count would be 11.
    EXPECT_EQ(m.relay->requests(), std::vector<std::string>{m.previewLine("windows-1252", 10)});
    EXPECT_EQ(m.relay->bodies(), std::vector<std::string>{"x<P>caf\xE9\r\n"});
}

TEST(PreviewAsYouType, TheOptionSaysWhatItNeedsWhereNoRelayCanRun) {
    struct Case {
        const char* rule;
        std::string browser;
        bool relayProgram, runtimeFolder;
        std::string toolTip;
    };
    const std::string needs = resources::PREVIEW_NEEDS_RELAY;
    // The first row has everything preview needs and so no tooltip; each later row lacks one thing
    // and gets the same text.
    const Case cases[] = {
        {"a Chromium-family browser and its relay", CHROMIUM, true, true, ""},
        {"another browser", "/usr/bin/firefox", true, true, needs},
        {"no browser at all", "", true, true, needs},
        {"no relay program", CHROMIUM, false, true, needs},
        {"no private folder for the relay", CHROMIUM, true, false, needs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        BrowserMachine machine;
        if (c.runtimeFolder) {
            machine.useRuntimeFolder();
        } else {
            // Neither the runtime folder nor the fallback can be used.
            std::filesystem::create_directory(machine.dir.file("tmp/marquill-runtime-" + std::to_string(geteuid())));
            // Readable by others, the fallback folder is not private and so cannot serve the
            // relay. Setting the mode after creation makes it independent of the umask.
            chmod(machine.dir.file("tmp/marquill-runtime-" + std::to_string(geteuid())).c_str(), 0755);
        }
        Harness h("", c.browser.empty() ? "" : "[Browsers]\r\nDefault=" + c.browser + "\r\n");
        h.platform.ownPath = machine.dir.file("editor/marquill");
        if (c.relayProgram) machine.program(machine.dir.file("editor/marquill-relay"));
        // Differs from both expected texts, so a dialog that did not open fails the row instead of
        // passing for an empty tooltip.
        std::string toolTip = "unread";
        h.platform.dialogScripts.push_back([&](platform::headless::HeadlessDialog& d) {
            toolTip = d.control(resources::IDC_PREVIEW).toolTip;
            EXPECT_TRUE(d.control(resources::IDC_PREVIEW).enabled);
            d.press(platform::IDCANCEL);
        });
        h.command(base::CMD_OPTIONS);
        EXPECT_EQ(toolTip, c.toolTip);
    }
}

}   // namespace

TEST(PreviewAsYouType, APageLargerThanAPreviewCarriesIsToldOnceAndNotSent) {
    PreviewMachine m;
    // settings(1) begins with its own [Options] heading. Cutting that off puts LargePages and
    // PreviewAsYouType under a single heading.
    Harness h("", "[Options]\r\nLargePages=1\r\n" + m.settings(1).substr(std::string_view("[Options]\r\n").size()),
              m.page);
    auto& background = h.platform.background;
    const std::string large(platform::MAX_PREVIEW_BYTES + 1, 'x');
    // The timer runs at both pauses although the text is one byte over the limit; the note must
    // still appear once, not once a pause.
    for (int pause = 0; pause < 2; ++pause) {
        h.typeOver(large);
        ASSERT_TRUE(background.fireTimer(QuietTimer::Preview));
    }
    EXPECT_TRUE(m.relay->requests().empty());
    const auto& notes = h.window.statusNotes;
    EXPECT_EQ(std::count(notes.begin(), notes.end(),
                         "Preview as you type is off for this page: pages over 64 MB are not previewed"),
              1);
    // The refusal is not final: as soon as the text fits again, it is sent.
    h.typeOver("<P>small again");
    ASSERT_TRUE(background.fireTimer(QuietTimer::Preview));
    EXPECT_EQ(m.relay->bodies(), std::vector<std::string>{"<P>small again"});
}
