// "Browsers Setup...": the dialog by control id, what it writes to [Browsers] and when, and the
// installed browsers it offers to a user who has added none.
#include <gtest/gtest.h>

#include "base/commands.h"
#include "document/file_dialogs.h"
#include "platform/messages.h"
#include "resources/browser_template.h"
#include "settings/browsers.h"
#include "settings/installed_browsers.h"
#include "tests/core/browser_machine.h"
#include "tests/core/harness.h"

namespace {

using namespace resources;
using platform::headless::HeadlessDialog;
using testing_support::BrowserMachine;
using testing_support::Harness;
using testing_support::writeFile;

// Drives the browser setup dialog without a screen and compares the settings text it leaves
// behind. A dialog test first builds a BrowserMachine, so that PATH, HOME and the XDG folders lead
// into a temporary folder, and then a Harness, which holds the settings and the queued answers of
// file dialogs. The script given to runSetup plays the user while the command runs, and what was
// written is checked after it returns. The last test needs no dialog and puts paths straight to
// IsChromiumFamily.
constexpr int RADIOS[] = {IDC_BROWSER_NETSCAPE, IDC_BROWSER_EXPLORER, IDC_BROWSER_MOSAIC, IDC_BROWSER_OTHER};

// Runs the dialog once with the user's actions.
void runSetup(Harness& h, const std::function<void(HeadlessDialog&)>& script) {
    // The script has to be queued first, because the command on the next line opens the dialog
    // that plays it.
    h.platform.dialogScripts.push_back(script);
    h.command(base::CMD_BROWSERS_SETUP);
}

// Collects the checked buttons in the order of RADIOS. Comparing the whole vector with a single id
// also proves that the other three are off.
std::vector<int> checkedRadios(const HeadlessDialog& d) {
    std::vector<int> checked;
    for (int radio : RADIOS)
        if (d.control(radio).checked) checked.push_back(radio);
    return checked;
}

TEST(BrowsersSetup, WithoutABrowsersSectionShowsNothingAndOtherBrowserChosen) {
    BrowserMachine machine;
    Harness h;
    runSetup(h, [](HeadlessDialog& d) {
        EXPECT_EQ(d.caption(), "Web Browsers Setup");
        EXPECT_TRUE(d.control(IDC_BROWSER_LIST).items.empty());
        EXPECT_EQ(d.control(IDC_BROWSER_DEFAULT).text, "");
        EXPECT_EQ(d.control(IDC_BROWSER_RELOAD_VALUE).text, "");
        EXPECT_EQ(checkedRadios(d), std::vector<int>{IDC_BROWSER_OTHER});
        d.press(platform::IDCANCEL);
    });
    EXPECT_EQ(h.platform.dialogsRun, std::vector<std::string>{"BrowserDlgBox"});
    // Opening and cancelling must not even create an empty [Browsers] section.
    EXPECT_EQ(h.settings(), "");
}

TEST(BrowsersSetup, RadiosPutTheirNumberAndOkStoresTheField) {
    struct Case {
        const char* rule;
        std::string typed;   // typed into the field first
        int radio;           // then clicked; 0: none
        const char* shown;
        const char* stored;
    };
    // A radio overwrites what was typed: "5" followed by Explorer gives 27, while Other leaves 123
    // alone. Bad text stays visible in the field and only becomes 0 when stored. 70000 is refused
    // as a whole; cut to 16 bits it would have been stored as 4464.
    const Case cases[] = {
        {"Netscape", "", IDC_BROWSER_NETSCAPE, "32782", "32782"},
        {"Internet Explorer", "5", IDC_BROWSER_EXPLORER, "27", "27"},
        {"Mosaic", "", IDC_BROWSER_MOSAIC, "32794", "32794"},
        {"Other Browser keeps the number", "123", IDC_BROWSER_OTHER, "123", "123"},
        {"text that is no number stores 0", "abc", 0, "abc", "0"},
        {"an empty field stores 0", "", 0, "", "0"},
        {"beyond 65535 stores 0", "70000", 0, "70000", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        BrowserMachine machine;
        Harness h;
        runSetup(h, [&](HeadlessDialog& d) {
            // Typing comes before the click, so the case with "5" shows that the radio's number
            // replaces the typed one.
            d.type(IDC_BROWSER_RELOAD_VALUE, c.typed);
            if (c.radio) {
                d.click(c.radio);
                EXPECT_EQ(checkedRadios(d), std::vector<int>{c.radio});
            }
            EXPECT_EQ(d.control(IDC_BROWSER_RELOAD_VALUE).text, c.shown);
            d.press(platform::IDOK);
            EXPECT_EQ(d.result(), 1);
        });
        // OK writes the ID key alone: no Default key appears for the default field that was left
        // empty.
        EXPECT_EQ(h.settings(), std::string("[Browsers]\r\nID=") + c.stored + "\r\n");
    }
}

TEST(BrowsersSetup, ShowsTheStoredDefaultAndNumber) {
    struct Case {
        const char* rule;
        const char* settings;
        const char* defaultShown;
        const char* numberShown;
    };
    // Reading skips leading blanks and stops at the first character that is no digit, so "  42abc"
    // shows 42. -1 wraps within 16 bits to 65535, and text without digits gives 0.
    const Case cases[] = {
        {"as stored", "[Browsers]\r\nDefault=/usr/bin/firefox\r\nID=27\r\n", "/usr/bin/firefox", "27"},
        {"keys in any letter case", "[browsers]\r\ndefault=/opt/x\r\nid=32794\r\n", "/opt/x", "32794"},
        {"the decimal conversion", "[Browsers]\r\nID=  42abc\r\n", "", "42"},
        {"as an unsigned number", "[Browsers]\r\nID=-1\r\n", "", "65535"},
        {"text that is no number", "[Browsers]\r\nID=abc\r\n", "", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        BrowserMachine machine;
        Harness h("", c.settings);
        runSetup(h, [&](HeadlessDialog& d) {
            EXPECT_EQ(d.control(IDC_BROWSER_DEFAULT).text, c.defaultShown);
            EXPECT_EQ(d.control(IDC_BROWSER_RELOAD_VALUE).text, c.numberShown);
            d.press(platform::IDCANCEL);
        });
        // Showing a converted number must not rewrite the stored one: after Cancel the text is the
        // same byte for byte, odd letter case and "  42abc" included.
        EXPECT_EQ(h.settings(), c.settings);
    }
}

TEST(BrowsersSetup, AddedProgramsShowNewestFirstAndReopenOldestFirst) {
    BrowserMachine machine;
    const std::string a = machine.program(machine.dir.file("opt/a/browser"));
    // A blank, a semicolon and "$(x)" in the path must come through storing and reading back
    // unchanged, with nothing split or expanded.
    const std::string b = machine.program(machine.dir.file("opt/b b/browser;$(x)"));
    Harness h;
    // The answers are used in the order queued, so a is added before b.
    h.platform.fileAnswers.push_back({true, a, 7});
    h.platform.fileAnswers.push_back({true, b, 7});
    runSetup(h, [&](HeadlessDialog& d) {
        d.press(IDC_BROWSER_ADD);
        d.press(IDC_BROWSER_ADD);
        EXPECT_EQ(d.control(IDC_BROWSER_LIST).items, (std::vector<std::string>{b, a}));
        d.press(platform::IDCANCEL);
    });
    // Add stores at once, so Cancel does not undo it. The newest program takes last1 and moves the
    // earlier one up: a was last1 until b came, and is now last2.
    EXPECT_EQ(h.settings(), "[Browsers]\r\nlast1=" + b + "\r\nlast2=" + a + "\r\n");
    runSetup(h, [&](HeadlessDialog& d) {
        // The same harness keeps the settings, and the reopened list starts at the highest number:
        // last2 (a), then last1 (b).
        EXPECT_EQ(d.control(IDC_BROWSER_LIST).items, (std::vector<std::string>{a, b}));
        d.press(platform::IDCANCEL);
    });
}

TEST(BrowsersSetup, AddLooksForProgramsAmongEveryFileFromTheLastFolderChosen) {
    BrowserMachine machine;
    const std::string a = machine.program(machine.dir.file("opt/a/run"));
    Harness h;
    // One answer serves two presses, since the second press matters only for the request it
    // records.
    h.platform.fileAnswers.push_back({true, a, 7});
    runSetup(h, [](HeadlessDialog& d) {
        d.press(IDC_BROWSER_ADD);
        d.press(IDC_BROWSER_ADD);
        d.press(platform::IDCANCEL);
    });
    ASSERT_EQ(h.platform.fileRequests.size(), 2u);
    const platform::FileDialogRequest& first = h.platform.fileRequests[0];
    EXPECT_EQ(first.kind, platform::FileDialogKind::Browse);
    // The filter index counts from one, so 7 is filters[6] below. Its pattern is "*" in spite of
    // the label, as programs here carry no .exe ending.
    EXPECT_EQ(first.filterIndex, 7);
    EXPECT_EQ(first.filters[6].text, "Application Files (*.exe)");
    EXPECT_EQ(first.filters[6].pattern, "*");
    // An extension added to a chosen name would turn "run" into a file that does not exist.
    EXPECT_EQ(first.defaultExtension, "");
    EXPECT_EQ(first.initialDirectory, "/usr/bin");
    EXPECT_EQ(h.platform.fileRequests[1].initialDirectory, machine.dir.file("opt/a"));
    // Browsing for anything else still adds "htm" and starts where the last file dialog was.
    (void)document::ChooseBrowseFile(1);
    EXPECT_EQ(h.platform.fileRequests[2].defaultExtension, "htm");
    // The folder remembered for programs must not leak into the other file dialogs.
    EXPECT_EQ(h.platform.fileRequests[2].initialDirectory, "");
}

TEST(BrowsersSetup, AddRefusesWhatIsNoProgram) {
    BrowserMachine machine;
    // One case each for a file without the execute permission, a folder and a missing path. The
    // folder matters because folders normally carry execute permission too, so testing that
    // permission alone would accept it.
    const std::string cases[] = {
        machine.program(machine.dir.file("page.htm"), false),
        machine.dir.file("bin"),
        machine.dir.file("no such program"),
    };
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        Harness h;
        h.platform.fileAnswers.push_back({true, path, 7});
        runSetup(h, [](HeadlessDialog& d) {
            d.press(IDC_BROWSER_ADD);
            EXPECT_TRUE(d.control(IDC_BROWSER_LIST).items.empty());
            d.press(platform::IDOK);
        });
        EXPECT_EQ(h.messageTexts(), std::vector<std::string>{path + " is not a program that can be started."});
        // ID=0 comes from pressing OK on an empty number field; the point is that no last1 key was
        // written for the refused path.
        EXPECT_EQ(h.settings(), "[Browsers]\r\nID=0\r\n");
    }
}

TEST(BrowsersSetup, SetDefaultWritesAtOnceAndCancelKeepsIt) {
    BrowserMachine machine;
    Harness h("", "[Browsers]\r\nlast1=/opt/b\r\nlast2=/opt/a\r\n");
    runSetup(h, [](HeadlessDialog& d) {
        d.press(IDC_BROWSER_SET_DEFAULT);   // nothing selected: nothing happens
        EXPECT_EQ(d.control(IDC_BROWSER_DEFAULT).text, "");
        // The list starts with the oldest entry, so row 0 is last2 (/opt/a) and row 1 is last1
        // (/opt/b).
        d.choose(IDC_BROWSER_LIST, 1);
        d.press(IDC_BROWSER_SET_DEFAULT);
        EXPECT_EQ(d.control(IDC_BROWSER_DEFAULT).text, "/opt/b");
        // Typed after the default was stored, this text would reach the settings only through OK,
        // so Cancel has to drop it.
        d.type(IDC_BROWSER_DEFAULT, "/typed/here");
        d.press(platform::IDCANCEL);
    });
    EXPECT_EQ(h.settings(), "[Browsers]\r\nlast1=/opt/b\r\nlast2=/opt/a\r\nDefault=/opt/b\r\n");
}

TEST(BrowsersSetup, OffersTheInstalledBrowsersUntilOneIsAdded) {
    BrowserMachine machine;
    const std::string firefox = machine.onPath("firefox-esr");
    const std::string chromium = machine.onPath("chromium");
    // Without the execute permission this one must not be offered.
    machine.onPath("google-chrome", false);
    // The link leads to a program already found, so it must not add a second row for the same
    // browser.
    std::filesystem::create_symlink(chromium, machine.dir.file("bin/chromium-browser"));
    const std::string desktop = machine.program(machine.dir.file("opt/my browser/run"));
    // gone.desktop has no file, so the search has to go on to the second name in the list.
    writeFile(machine.dir.file("config/mimeapps.list"),
              "[Default Applications]\nx-scheme-handler/http=gone.desktop;mine.desktop;\n");
    // The program has to be picked out of the Exec line: env and its assignment are passed over,
    // the quotes keep the path with its blank together, and the arguments after it are dropped.
    writeFile(machine.dir.file("data/applications/mine.desktop"),
              "[Desktop Entry]\nName=Mine\nExec=env A=1 \"" + desktop + "\" --new %u\n");
    Harness h;
    runSetup(h, [&](HeadlessDialog& d) {
        // The desktop's own choice comes first, followed by those found on the PATH.
        EXPECT_EQ(d.control(IDC_BROWSER_LIST).items, (std::vector<std::string>{desktop, firefox, chromium}));
        d.choose(IDC_BROWSER_LIST, 1);
        d.press(IDC_BROWSER_SET_DEFAULT);
        d.press(platform::IDCANCEL);
    });
    // Offered browsers are not stored as last entries; only the chosen default is.
    EXPECT_EQ(h.settings(), "[Browsers]\r\nDefault=" + firefox + "\r\n");

    // The machine still has the three browsers, yet one stored entry is enough to keep them all
    // out of the list.
    Harness added("", "[Browsers]\r\nlast1=/opt/mine\r\n");
    runSetup(added, [&](HeadlessDialog& d) {
        EXPECT_EQ(d.control(IDC_BROWSER_LIST).items, std::vector<std::string>{"/opt/mine"});
        d.press(platform::IDCANCEL);
    });
}

TEST(Browsers, ChromiumFamilyByNameOrByWhatALinkLeadsTo) {
    BrowserMachine machine;
    const std::string real = machine.program(machine.dir.file("opt/google/chrome/google-chrome"));
    // The name "www" says nothing, so only following the link can reveal the browser.
    std::filesystem::create_symlink(real, machine.dir.file("bin/www"));
    struct Case {
        std::string path;
        bool chromium;
    };
    // The file name decides, with or without a folder before it. "mychrome" shows that containing
    // a known name is not enough, and "/opt/chromium/browser" that a folder's name does not count.
    const Case cases[] = {
        {"/usr/bin/chromium", true},
        {"/usr/lib/chromium/chromium-browser", true},
        {"/opt/google/chrome/chrome", true},
        {"google-chrome-stable", true},
        {machine.dir.file("bin/www"), true},
        {"/usr/bin/firefox", false},
        {"/usr/bin/mychrome", false},
        {"/opt/chromium/browser", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(settings::IsChromiumFamily(c.path), c.chromium) << c.path;
}

}   // namespace
