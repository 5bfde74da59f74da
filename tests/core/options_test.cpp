// The [Options] section: read at window creation, and the options dialog that writes it.
#include <gtest/gtest.h>

#include <functional>

#include "base/app_state.h"
#include "base/commands.h"
#include "resources/options_template.h"
#include "resources/prompt_templates.h"
#include "tests/core/harness.h"

using testing_support::Harness;

// Each case builds a Harness from an empty page and a settings text, then compares the global
// options with the expected ones. Six fields are compared, so a wrong value in another one, such
// as Reload, goes unnoticed here.
TEST(LoadOptions, DefaultsAndValues) {
    struct Case {
        const char* rule;
        const char* settings;
        base::Options expected;
    };
    base::Options defaults;
    // Starting from a copy of the defaults means that just the keys named in the second case's
    // text have to be set below.
    base::Options written = defaults;
    written.ToolbarView = 0;
    // The text says "1x": the digits before the first other character count, giving 1.
    written.TagStyle = 1;
    // "many" has no leading digits and gives 0. It does not fall back to the default, which the
    // dialog tests below show to be 8.
    written.LastImages = 0;
    // The text is "Backup= -3", so this one value covers both the skipped blank and the minus
    // sign.
    written.Backup = -3;
    written.LogFileBool = 1;
    // This path is expected because the same text sets LogFileBool=1. The third case gives a path
    // without that key and expects the default.
    written.LogFileString = "/var/log/m.log";
    const Case cases[] = {
        {"a fresh settings file gives the defaults", "", defaults},
        {"keys in any letter case; non-numbers give 0; blanks and a sign are read",
         "[options]\r\ntoolbarview=0\r\nTAGSTYLE=1x\r\nLastImages=many\r\nBackup= -3\r\nLogFileBool=1\r\n"
         "LogFileString=/var/log/m.log\r\n",
         written},
        {"the log path is read only when logging is on", "[Options]\r\nLogFileString=/x.log\r\n", defaults},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // A new Harness is needed for each case, since the settings are read when its window is
        // created. The reference below is to the application's shared state, so it must be taken
        // after that.
        Harness h("", c.settings);
        const base::Options& o = base::app().options;
        EXPECT_EQ(o.Backup, c.expected.Backup);
        EXPECT_EQ(o.TagStyle, c.expected.TagStyle);
        EXPECT_EQ(o.LastImages, c.expected.LastImages);
        EXPECT_EQ(o.ToolbarView, c.expected.ToolbarView);
        EXPECT_EQ(o.LogFileBool, c.expected.LogFileBool);
        EXPECT_EQ(o.LogFileString, c.expected.LogFileString);
    }
}

namespace {

using platform::headless::HeadlessDialog;
using namespace resources;

// The options section as a fresh editor writes it after OK, with the values of the options.
std::string writtenOptions(const base::Options& o) {
    // Formats numbers only, which is why the log path is appended by hand at the end.
    auto line = [](const char* key, int value) { return std::string(key) + "=" + std::to_string(value) + "\r\n"; };
    // The tests compare this text as a whole, so the order of the keys, their letter case
    // ("ToolBarView", "MSIEMEnu") and the CRLF ends are all part of what is checked. Tidying a
    // spelling here would break the comparison. LogFileString comes last, and only when logging is
    // on.
    return "[Options]\r\n" + line("Backup", o.Backup) + line("Reload", o.Reload) +
           line("WarningSelectArea", o.WarningSelectArea) + line("ToolBarView", o.ToolbarView) +
           line("ToolBarVert", o.ToolbarVert) + line("TagStyle", o.TagStyle) + line("LastImages", o.LastImages) +
           line("HTML3Menu", o.HTML3Menu) + line("Net2Menu", o.Net2Menu) + line("MSIEMEnu", o.MSIEMenu) +
           line("JavaMEnu", o.JavaMenu) + line("LogFileBool", o.LogFileBool) + line("LargePages", o.LargePages) +
           line("Recovery", o.Recovery) + line("PreviewAsYouType", o.PreviewAsYouType) +
           line("CompleteAsYouType", o.CompleteAsYouType) + line("AccessChecks", o.AccessChecks) +
           (o.LogFileBool ? "LogFileString=" + o.LogFileString + "\r\n" : "");
}

// Runs the options dialog with the user's actions.
void runOptions(Harness& h, std::function<void(HeadlessDialog&)> actions) {
    // The script has to be queued before the command is sent, because the dialog runs inside
    // command(). The script has finished when runOptions returns, so it may capture the test's
    // locals by reference.
    h.platform.dialogScripts.push_back(std::move(actions));
    h.command(base::CMD_OPTIONS);
}

}   // namespace

// The script changes no control, so this shows that OK writes the keys even when they hold just
// their defaults.
TEST(OptionsDialog, OkOnAFreshFileWritesTheWholeSectionInTheWritersForms) {
    Harness h;
    runOptions(h, [](HeadlessDialog& d) { d.press(platform::IDOK); });
    // Comparing the whole vector also shows that no second dialog ran.
    EXPECT_EQ(h.platform.dialogsRun, std::vector<std::string>{"OptionDlgBox"});
    EXPECT_EQ(h.settings(), writtenOptions(base::Options{}));
}

TEST(OptionsDialog, EveryControlSetsItsOption) {
    Harness h;
    runOptions(h, [](HeadlessDialog& d) {
        // One click flips a box. The toolbar box starts ticked, so its click gives ToolbarView 0,
        // while the others start clear and end at 1.
        for (int id : {IDC_BACKUP, IDC_RELOAD, IDC_WARNING_SELECT, IDC_TOOLBAR_SHOW, IDC_TOOLBAR_VERTICAL,
                       IDC_DELETE_HTML3, IDC_DELETE_NETSCAPE, IDC_DELETE_MSIE, IDC_DELETE_JAVA})
            d.click(id);
        // The third of the tag case choices, stored as TagStyle 2; upper case is 0 and lower case
        // is 1.
        d.click(IDC_UNDEFINED_CASE);
        d.type(IDC_MEMORY_BLOCKS, "12");
        // The path control is disabled while logging is off, so this click comes before the
        // typing.
        d.click(IDC_USE_LOG);
        d.type(IDC_LOG_PATH, "/home/u/log.txt");
        d.press(platform::IDOK);
    });
    // Options the script does not touch, such as Recovery, keep their defaults here and must
    // appear with them in the file.
    base::Options expected;
    expected.Backup = expected.Reload = expected.WarningSelectArea = 1;
    expected.ToolbarView = 0;
    expected.ToolbarVert = expected.HTML3Menu = expected.Net2Menu = expected.MSIEMenu = expected.JavaMenu = 1;
    expected.TagStyle = 2;
    expected.LastImages = 12;
    expected.LogFileBool = 1;
    expected.LogFileString = "/home/u/log.txt";
    EXPECT_EQ(h.settings(), writtenOptions(expected));
    // OK has two results, the settings file and the options in memory, so both are checked.
    EXPECT_EQ(base::app().options.LogFileString, "/home/u/log.txt");
    EXPECT_EQ(base::app().options.TagStyle, 2);
}

// Keys are matched in any letter case. An entry already in the file keeps its place and its
// spelling and gets the new value, so "ToolbarView=0" becomes "ToolbarView=1" and no "ToolBarView"
// line is added beside it.
TEST(OptionsDialog, OverTheReadersKeyFormsTheFileKeepsOneEntryPerOption) {
    const std::string readerForms =
        "[options]\r\nToolbarView=0\r\ntoolbarvert=0\r\nMSIEMenu=1\r\nJavaMenu=0\r\nlastimages=3\r\n";
    Harness h("", readerForms);
    // A hidden toolbar still exists as an object, so shown() can be asked before the dialog turns
    // it on.
    EXPECT_EQ(h.window.toolbar()->shown(), false);
    runOptions(h, [](HeadlessDialog& d) {
        d.click(IDC_TOOLBAR_SHOW);
        d.press(platform::IDOK);
    });
    // The five entries from the start come first in their old order. The twelve missing keys
    // follow in the writer's order and spelling. There is no LogFileString line because logging is
    // off.
    EXPECT_EQ(h.settings(),
              "[options]\r\nToolbarView=1\r\ntoolbarvert=0\r\nMSIEMenu=1\r\nJavaMenu=0\r\nlastimages=3\r\n"
              "Backup=0\r\nReload=0\r\nWarningSelectArea=0\r\nTagStyle=0\r\nHTML3Menu=0\r\nNet2Menu=0\r\n"
              "LogFileBool=0\r\nLargePages=0\r\nRecovery=1\r\nPreviewAsYouType=0\r\nCompleteAsYouType=0\r\n"
              "AccessChecks=0\r\n");
    EXPECT_TRUE(h.window.toolbar()->shown());
}

TEST(OptionsDialog, OpensWithTheStoredOptions) {
    struct Case {
        const char* rule;
        const char* settings;
        // The expected ids must stand in the order of the boxes array below, because the two
        // vectors are compared element by element.
        std::vector<int> checked;
        std::string blocks;
        bool logControlsEnabled;
        std::string logPath;
    };
    // The numbers are chosen for their edges. Reload=2 still ticks its box, so the value need not
    // be 1. LastImages=-1 shows as 65535, its low 16 bits read without a sign. ToolbarView=x1
    // reads as 0 and hides the bar, although a missing key would leave it shown.
    const Case cases[] = {
        {"defaults: upper case, toolbar shown, no log",
         "",
         {IDC_TOOLBAR_SHOW, IDC_UPPERCASE, IDC_NO_LOG},
         "8",
         false,
         ""},
        {"every box ticked, lower case, logging",
         "[Options]\r\nBackup=1\r\nReload=2\r\nWarningSelectArea=1\r\nToolbarView=1\r\nToolbarVert=1\r\nHTML3Menu=1\r\n"
         "Net2Menu=1\r\nMSIEMenu=1\r\nJavaMenu=1\r\nTagStyle=1\r\nLastImages=0\r\nLogFileBool=1\r\n"
         "LogFileString=/var/log/m.log\r\n",
         {IDC_BACKUP, IDC_RELOAD, IDC_WARNING_SELECT, IDC_TOOLBAR_SHOW, IDC_TOOLBAR_VERTICAL, IDC_DELETE_HTML3,
          IDC_DELETE_NETSCAPE, IDC_DELETE_MSIE, IDC_DELETE_JAVA, IDC_LOWERCASE, IDC_USE_LOG},
         "0",
         true,
         "/var/log/m.log"},
        {"a tag case out of range checks no case; a negative count shows unsigned",
         "[Options]\r\nTagStyle=7\r\nLastImages=-1\r\nToolbarView=0\r\n",
         {IDC_NO_LOG},
         "65535",
         false,
         ""},
        {"garbage reads as 0",
         "[Options]\r\nTagStyle=\xff\xfe\r\nLastImages=abc\r\nToolbarView=x1\r\n",
         {IDC_UPPERCASE, IDC_NO_LOG},
         "0",
         false,
         ""},
    };
    // The invert box is in this list although no case expects it ticked, so a tick there would
    // show up as an extra id.
    const int boxes[] = {IDC_BACKUP,           IDC_RELOAD,         IDC_WARNING_SELECT, IDC_TOOLBAR_SHOW,
                         IDC_TOOLBAR_VERTICAL, IDC_TOOLBAR_INVERT, IDC_DELETE_HTML3,   IDC_DELETE_NETSCAPE,
                         IDC_DELETE_MSIE,      IDC_DELETE_JAVA,    IDC_UPPERCASE,      IDC_LOWERCASE,
                         IDC_UNDEFINED_CASE,   IDC_NO_LOG,         IDC_USE_LOG};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        Harness h("", c.settings);
        runOptions(h, [&](HeadlessDialog& d) {
            std::vector<int> checked;
            for (int id : boxes)
                if (d.control(id).checked) checked.push_back(id);
            EXPECT_EQ(checked, c.checked);
            EXPECT_EQ(d.control(IDC_MEMORY_BLOCKS).text, c.blocks);
            // The vertical box stays usable even in the cases where the toolbar is hidden, while
            // the invert box stays disabled throughout.
            EXPECT_TRUE(d.control(IDC_TOOLBAR_VERTICAL).enabled);
            EXPECT_FALSE(d.control(IDC_TOOLBAR_INVERT).enabled);
            // The path field and its browse button follow the log choice together.
            EXPECT_EQ(d.control(IDC_LOG_PATH).enabled, c.logControlsEnabled);
            EXPECT_EQ(d.control(IDC_LOG_BROWSE).enabled, c.logControlsEnabled);
            EXPECT_EQ(d.control(IDC_LOG_PATH).text, c.logPath);
            d.press(platform::IDCANCEL);
        });
    }
}

TEST(OptionsDialog, CancelAfterChangesChangesNothing) {
    // The file holds a single key, so a write by the dialog would show at once through the keys it
    // adds.
    const std::string settings = "[Options]\r\nTagStyle=0\r\n";
    Harness h("[x]", settings);
    runOptions(h, [](HeadlessDialog& d) {
        d.click(IDC_LOWERCASE);
        d.click(IDC_TOOLBAR_VERTICAL);
        d.click(IDC_USE_LOG);
        d.type(IDC_MEMORY_BLOCKS, "0");
        d.press(platform::IDCANCEL);
    });
    EXPECT_EQ(h.settings(), settings);
    // The one toolbar is the one built with the window; ticking the vertical box must not build
    // another before OK.
    EXPECT_EQ(h.window.toolbarsBuilt, 1);
    h.command(base::CMD_BOLD);
    // Upper-case tags show that the lower-case click did not reach the options in memory either.
    EXPECT_EQ(h.editState(), "[<B>x</B>]");
}

TEST(OptionsDialog, LowercaseTakesEffectAtOnce) {
    Harness h("[x]");
    runOptions(h, [](HeadlessDialog& d) {
        d.click(IDC_LOWERCASE);
        d.press(platform::IDOK);
    });
    // The same window is used after OK, so the command has to pick up the new tag case without a
    // restart.
    h.command(base::CMD_BOLD);
    EXPECT_EQ(h.editState(), "[<b>x</b>]");
}

TEST(OptionsDialog, LoggingNeedsAFileName) {
    const std::string settings = "[Options]\r\nLogFileString=/old.log\r\n";
    Harness h("", settings);
    runOptions(h, [](HeadlessDialog& d) {
        d.click(IDC_USE_LOG);
        EXPECT_EQ(d.control(IDC_LOG_PATH).text, "");   // the stored path is read only while logging is on
        // Changed before the refused OK so that a partly applied dialog would be visible in the
        // Backup option afterwards.
        d.click(IDC_BACKUP);
        // Logging is on and the path is empty, so OK shows the message and leaves the dialog open.
        // The script must then end it with Cancel.
        d.press(platform::IDOK);
        EXPECT_FALSE(d.ended());
        d.press(platform::IDCANCEL);
    });
    EXPECT_EQ(
        h.platform.messages,
        (std::vector<platform::headless::ShownMessage>{{"Please input log file name", "Marquill", platform::MB_OK}}));
    EXPECT_EQ(base::app().options.Backup, 0);   // the refused OK took nothing
    EXPECT_EQ(h.settings(), settings);

    // In the second run logging is switched on and off again: that disables the path field and
    // lifts the need for a name, so OK is accepted.
    runOptions(h, [](HeadlessDialog& d) {
        d.click(IDC_USE_LOG);
        d.click(IDC_NO_LOG);
        EXPECT_FALSE(d.control(IDC_LOG_PATH).enabled);
        d.press(platform::IDOK);
        EXPECT_TRUE(d.ended());
    });
    // Still the one message from the first run.
    EXPECT_EQ(h.platform.messages.size(), 1u);
    // With logging off the path is not written, so the old entry stays in the file as it was, even
    // though the rest of the section is written.
    EXPECT_NE(h.settings().find("LogFileString=/old.log\r\n"), std::string::npos);
    EXPECT_NE(h.settings().find("LogFileBool=0\r\n"), std::string::npos);
}

TEST(OptionsDialog, BrowseOffersSoundFilesAndFillsThePath) {
    Harness h;
    // The answer is queued first because the browse button asks for it while the script is still
    // running.
    h.platform.fileAnswers.push_back({true, "/home/u/clip.wav", 5});
    runOptions(h, [](HeadlessDialog& d) {
        d.click(IDC_USE_LOG);
        d.press(IDC_LOG_BROWSE);
        EXPECT_EQ(d.control(IDC_LOG_PATH).text, "/home/u/clip.wav");
        d.press(platform::IDOK);
    });
    // ASSERT stops the test here if no request was made, so the next line does not index an empty
    // vector.
    ASSERT_EQ(h.platform.fileRequests.size(), 1u);
    EXPECT_EQ(h.platform.fileRequests[0].filterIndex, 5);
    EXPECT_NE(h.settings().find("LogFileString=/home/u/clip.wav\r\n"), std::string::npos);
}

TEST(OptionsDialog, NoMemoryBlocksEmptiesEveryHistoryList) {
    // The file starts with two remembered entries, so an empty list later is the effect of the
    // option and not of a fresh file.
    Harness h("|", "[TEXT]\r\nlast1=b\r\nlast2=a\r\n");
    runOptions(h, [](HeadlessDialog& d) {
        d.type(IDC_MEMORY_BLOCKS, "0");
        d.press(platform::IDOK);
    });
    EXPECT_EQ(base::app().options.LastImages, 0);
    // Queued by hand, since runOptions would open the options dialog and the history is seen in a
    // prompt.
    h.platform.dialogScripts.push_back([](HeadlessDialog& d) {
        EXPECT_TRUE(d.control(IDC_PROMPT_HISTORY).items.empty());
        d.press(platform::IDCANCEL);
    });
    h.command(base::CMD_OBJECT_ID);
    // Confirms which dialog the script above looked at.
    EXPECT_EQ(h.platform.dialogsRun.back(), "GetTextDlgBox");
}

TEST(OptionsDialog, MenuOptionsWaitForTheNextStart) {
    Harness h;
    const std::size_t popups = h.window.menuBar().popups.size();
    runOptions(h, [](HeadlessDialog& d) {
        d.click(IDC_DELETE_JAVA);
        d.press(platform::IDOK);
    });
    EXPECT_EQ(h.window.menuBar().popups.size(), popups);
    // A second Harness built from the first one's settings plays the next start. It has one popup
    // fewer, while the running window kept its menus.
    Harness next("", h.settings());
    EXPECT_EQ(next.window.menuBar().popups.size(), popups - 1);
}

TEST(OptionsDialog, VerticalMovesTheBarAtOnceAndOnlyARealChangeRebuildsIt) {
    Harness h;
    h.window.size = {300, 200};
    runOptions(h, [](HeadlessDialog& d) {
        // Two clicks cancel out, so OK finds the orientation unchanged and the count of built bars
        // stays at 1.
        d.click(IDC_TOOLBAR_VERTICAL);
        d.click(IDC_TOOLBAR_VERTICAL);
        d.press(platform::IDOK);
    });
    EXPECT_EQ(h.window.toolbarsBuilt, 1);
    runOptions(h, [](HeadlessDialog& d) {
        d.click(IDC_TOOLBAR_VERTICAL);
        d.press(platform::IDOK);
    });
    EXPECT_EQ(h.window.toolbarsBuilt, 2);
    EXPECT_EQ(h.window.toolbar()->orientation(), platform::ToolbarOrientation::Vertical);
    // The vertical bar takes 28 from the left of the 300 wide window, which leaves 300 - 28 = 272
    // at the full height of 200.
    EXPECT_EQ(h.window.placement, (platform::headless::Placement{28, 0, 272, 200}));
    runOptions(h, [](HeadlessDialog& d) {
        d.click(IDC_TOOLBAR_SHOW);
        d.press(platform::IDOK);
    });
    EXPECT_FALSE(h.window.toolbar()->shown());
    // Hiding the bar gives its 28 back, so the placement is the whole window again.
    EXPECT_EQ(h.window.placement, (platform::headless::Placement{0, 0, 300, 200}));
}
