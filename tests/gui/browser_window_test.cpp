// The browser commands on the real window: the setup dialog built from its template and acted on by
// id, and Test Page with the reload after Save in Debian's chromium.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>

#include "base/app_state.h"
#include "base/commands.h"
#include "document/file_dialogs.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/scintilla_edit.h"
#include "shell/window_class.h"
#include "tests/core/browser_machine.h"
#include "tests/core/harness.h"
#include "tests/core/real_chromium.h"
#include "tests/gui/gui_support.h"

using testing_support::readFile;
using testing_support::writeFile;

TEST(BrowserWindow, SetupDialogShowsTheBrowsersAndStoresWhatTheUserChooses) {
    testing_support::BrowserMachine machine;
    base::resetAppState();
    platform::qt::QtPlatform qtPlatform;
    platform::installPlatform(&qtPlatform);
    const std::string settings = machine.dir.file("marquill.ini");
    // The two browsers stand here in the opposite order to the one the list shows, and ID differs
    // from the number the radio button sets, so both changes can be told apart below.
    writeFile(settings, "[Browsers]\r\nlast1=/opt/b/browser\r\nlast2=/opt/a/browser\r\nID=7\r\n");
    base::app().settingsPath = settings;
    {
        platform::qt::QtMainWindow window(shell::MainWindowClass());
        window.create("");
        window.show();
        QStringList items;
        QString caption, shownNumber, numberName, numberAfterRadio;
        QImage picture;
        // Registered before the command is triggered, because trigger() comes back only after the
        // modal dialog has closed. The callback copies what it sees into locals: the checks run
        // later, when the dialog's widgets can no longer be asked.
        gui_support::whenModal([&](QWidget* dialog) {
            caption = dialog->windowTitle();
            auto* list = dialog->findChild<QListWidget*>("control104");
            auto* number = dialog->findChild<QLineEdit*>("control105");
            auto* netscape = dialog->findChild<QRadioButton*>("control106");
            ASSERT_TRUE(list && number && netscape && dialog->findChild<QLineEdit*>("control103"));
            for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
            shownNumber = number->text();
            numberName = number->accessibleName();
            netscape->click();
            numberAfterRadio = number->text();
            // Row 0 is /opt/a/browser, the second entry in the settings, so the Default written at
            // the end shows that the choice follows the list and not the file.
            list->setCurrentRow(0);
            gui_support::clickButton(dialog, "Set Default");
            picture = dialog->grab().toImage();
            gui_support::clickButton(dialog, "OK");
        });
        window.actionFor(base::CMD_BROWSERS_SETUP)->trigger();
        EXPECT_EQ(caption, "Web Browsers Setup");
        EXPECT_EQ(items, (QStringList{"/opt/a/browser", "/opt/b/browser"}));
        EXPECT_EQ(shownNumber, "7");
        EXPECT_EQ(numberName, "Reload Value");   // the frame names the field that has no label
        // Clicking the radio button replaced the 7 in the number field at once, before OK; the
        // same number is then stored as ID.
        EXPECT_EQ(numberAfterRadio, "32782");
        EXPECT_FALSE(picture.isNull());
        if (const char* shot = std::getenv("MARQUILL_SCREENSHOT")) picture.save(shot);
    }
    // Read after the window has been destroyed. ID is replaced where it stood, the last1 and last2
    // lines keep their order, and Default is added at the end of the section.
    EXPECT_EQ(readFile(settings),
              "[Browsers]\r\nlast1=/opt/b/browser\r\nlast2=/opt/a/browser\r\nID=32782\r\nDefault=/opt/a/browser\r\n");
    gui_support::takePendingQuit();
    // The installed pointer refers to a local object, so it is taken back before that object is
    // destroyed.
    platform::installPlatform(nullptr);
}

namespace {

// The Qt platform, but with the editor's own program path, so that the relay is found beside it.
class EditorPlatform final : public platform::Platform {
public:
    // The folder of this path decides where the relay is looked for, so a test can pass a path in
    // its own folder to control which relay is found, or that there is none.
    explicit EditorPlatform(std::string programPath = MARQUILL_PROGRAM) : programPath_(std::move(programPath)) {}
    int messageBox(std::string_view t, std::string_view c, int s) override { return qt_.messageBox(t, c, s); }
    int runDialog(const platform::DialogTemplate& d, platform::DialogProc& p) override { return qt_.runDialog(d, p); }
    platform::DialogHost* openModelessDialog(const platform::DialogTemplate& d, platform::DialogProc& p) override {
        return qt_.openModelessDialog(d, p);
    }
    std::unique_ptr<platform::Printer> choosePrinter(platform::PrintRequest& r) override {
        return qt_.choosePrinter(r);
    }
    void dispatchPendingMessages() override { qt_.dispatchPendingMessages(); }
    platform::FileDialogResult chooseFile(const platform::FileDialogRequest& r) override { return qt_.chooseFile(r); }
    std::optional<std::uint32_t> chooseColour(std::uint32_t i, platform::CustomColours& c) override {
        return qt_.chooseColour(i, c);
    }
    std::time_t now() override { return qt_.now(); }
    std::tm localTime(std::time_t t) override { return qt_.localTime(t); }
    bool startProgram(const std::string& p, const std::vector<std::string>& a, const std::string& f) override {
        return qt_.startProgram(p, a, f);
    }
    // The one override that does not forward to qt_. A function added to the platform interface
    // needs a forwarding override here too, or the window under test would not reach the Qt
    // behaviour.
    std::string programPath() override { return programPath_; }
    bool openHelp(const std::string& f) override { return qt_.openHelp(f); }
    void setWaitCursor(bool w) override { qt_.setWaitCursor(w); }
    std::unique_ptr<platform::Progress> startProgress(std::string_view l, std::int64_t t,
                                                      platform::ProgressStyle s) override {
        return qt_.startProgress(l, t, s);
    }
    bool applyDialogStyle() override { return qt_.applyDialogStyle(); }
    std::optional<base::FontDescription> chooseFont(const base::FontDescription& f) override {
        return qt_.chooseFont(f);
    }
    bool fontInstalled(std::string_view face) override { return qt_.fontInstalled(face); }

private:
    platform::qt::QtPlatform qt_;
    std::string programPath_;
};

}   // namespace

// The real window on a saved page whose default browser is Debian's chromium, once Test Page has
// shown the page there; options go into [Options].
void withPageInChromium(std::string_view options,
                        const std::function<void(platform::qt::QtMainWindow&, const testing_support::RealChromium&,
                                                 const std::string& page, const std::string& url)>& use) {
    // Declared first and so destroyed last: the browser, the page and the settings file all depend
    // on its folder.
    testing_support::BrowserMachine machine;
    machine.useRuntimeFolder();
    testing_support::RealChromium chromium(machine);
    const std::string page = machine.dir.file("index.htm");
    writeFile(page, "<TITLE>First</TITLE><P>first");
    // The browser is asked for the page's title by this URL, so it has to be the same form of the
    // path that Test Page opens.
    const std::string url = document::PathToFileUrl(page);
    base::resetAppState();
    EditorPlatform editorPlatform;
    platform::installPlatform(&editorPlatform);
    base::app().settingsPath = machine.dir.file("marquill.ini");
    // Written before the window is created, so that the options and the default browser are there
    // whenever the window first reads them.
    writeFile(base::app().settingsPath,
              "[Options]\r\n" + std::string(options) + "\r\n[Browsers]\r\nDefault=" + chromium.program() + "\r\n");
    {
        platform::qt::QtMainWindow window(shell::MainWindowClass());
        window.create(page);
        window.show();
        window.actionFor(base::CMD_TEST_PAGE)->trigger();
        // Up to 20 seconds, because the browser has to start first; the reloads later get 5. A
        // timeout is recorded as a failure but does not stop the function, so the callback still
        // runs and the clean-up below is reached.
        EXPECT_TRUE(QTest::qWaitFor([&] { return chromium.titleOf(url) == "First"; }, 20000));
        // The callbacks send keys to the editor, and shortcuts such as Ctrl+S are resolved from
        // the widget that has the focus.
        window.edit()->widget()->setFocus();
        // Called inside the block, while the window and the browser are alive; the references must
        // not be kept after the callback returns.
        use(window, chromium, page, url);
    }
    gui_support::takePendingQuit();
    platform::installPlatform(nullptr);
}

TEST(BrowserWindow, TestPageShowsThePageInChromiumAndSaveReloadsIt) {
    if (!testing_support::RealChromium::installed()) GTEST_SKIP() << "Debian's chromium is not installed";
    withPageInChromium("Reload=1", [](platform::qt::QtMainWindow& window, const testing_support::RealChromium& chromium,
                                      const std::string& page, const std::string& url) {
        QWidget* editor = window.edit()->widget();
        // The caret is at the start of the page, so the new title goes in front of the old one. A
        // browser takes the first title element, which makes "Second" the title once the saved
        // page is loaded.
        QTest::keyClicks(editor, "<TITLE>Second</TITLE>");
        QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
        // Read without waiting: the file has to be written by the time the key press has been
        // handled. The browser, another process, is given time below.
        EXPECT_EQ(readFile(page), "<TITLE>Second</TITLE><TITLE>First</TITLE><P>first");
        EXPECT_TRUE(QTest::qWaitFor([&] { return chromium.titleOf(url) == "Second"; }, 5000));
    });
}

TEST(BrowserWindow, ARelayThatCannotStartLeavesANoteInTheStatusBar) {
    testing_support::BrowserMachine machine;
    machine.useRuntimeFolder();
    // A relay that exits with 1 at once. It lies in the same folder as the program path given to
    // EditorPlatform below, which is how it is found.
    machine.program(machine.dir.file("editor/marquill-relay"), true, "#!/bin/sh\nexit 1\n");
    const std::string browser = machine.program(machine.dir.file("browsers/chromium"), true,
                                                "#!/bin/sh\n: > \"" + machine.dir.file("started") + "\"\n");
    const std::string page = machine.dir.file("index.htm");
    writeFile(page, "<P>page");
    base::resetAppState();
    EditorPlatform editorPlatform(machine.dir.file("editor/marquill"));
    platform::installPlatform(&editorPlatform);
    base::app().settingsPath = machine.dir.file("marquill.ini");
    writeFile(base::app().settingsPath, "[Browsers]\r\nDefault=" + browser + "\r\n");
    {
        platform::qt::QtMainWindow window(shell::MainWindowClass());
        window.create(page);
        window.show();
        window.actionFor(base::CMD_TEST_PAGE)->trigger();
        auto* bar = window.findChild<QStatusBar*>("statusBar");
        ASSERT_TRUE(bar);
        const QString note = "Reload upon save is off for this page: the browser relay could not start";
        // Checked straight after trigger(), with no waiting, so the failed start must be noticed
        // and reported before the command returns.
        EXPECT_EQ(bar->currentMessage(), note);
        // Across the whole bar, the labels out of its way, so the note is read whole.
        EXPECT_FALSE(bar->findChild<QLabel*>("statusPosition")->isVisible());
        EXPECT_LE(bar->fontMetrics().horizontalAdvance(note), bar->width());
        // Ending the message has to bring the position label back, or it would stay hidden after
        // the note.
        bar->clearMessage();
        EXPECT_TRUE(bar->findChild<QLabel*>("statusPosition")->isVisible());
        // The failed relay costs the reload and not the page: the browser is started all the same.
        // It runs as a process of its own, hence the wait.
        EXPECT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(machine.dir.file("started")); }, 5000));
    }
    gui_support::takePendingQuit();
    platform::installPlatform(nullptr);
}

TEST(BrowserWindow, PreviewAsYouTypeShowsTheUnsavedTextInChromium) {
    if (!testing_support::RealChromium::installed()) GTEST_SKIP() << "Debian's chromium is not installed";
    withPageInChromium("PreviewAsYouType=1", [](platform::qt::QtMainWindow& window,
                                                const testing_support::RealChromium& chromium, const std::string& page,
                                                const std::string& url) {
        QTest::keyClicks(window.edit()->widget(), "<TITLE>Typed</TITLE>");
        // No save has been made, so this title can come from the editor's text alone. On failure
        // the title the browser did show is printed.
        EXPECT_TRUE(QTest::qWaitFor([&] { return chromium.titleOf(url) == "Typed"; }, 5000)) << chromium.titleOf(url);
        // The preview must leave the file on disk as it was.
        EXPECT_EQ(readFile(page), "<TITLE>First</TITLE><P>first");
    });
}

TEST(BrowserWindow, ThePreviewBoxSaysWhatItNeedsWhereNoRelayCanRun) {
    testing_support::BrowserMachine machine;
    base::resetAppState();
    // No relay is put beside this path, and the default browser set below is not a Chromium one.
    EditorPlatform editorPlatform(machine.dir.file("editor/marquill"));
    platform::installPlatform(&editorPlatform);
    base::app().settingsPath = machine.dir.file("marquill.ini");
    writeFile(base::app().settingsPath, "[Browsers]\r\nDefault=/usr/bin/firefox\r\n");
    {
        platform::qt::QtMainWindow window(shell::MainWindowClass());
        window.create("");
        window.show();
        QString toolTip, description, label;
        // Reads the box while the dialog is open, then leaves by Cancel so that the options stay
        // as they were.
        gui_support::whenModal([&](QWidget* dialog) {
            auto* box = dialog->findChild<QAbstractButton*>("control232");
            ASSERT_TRUE(box);
            toolTip = box->toolTip();
            description = box->accessibleDescription();
            label = box->text();
            gui_support::clickButton(dialog, "Cancel");
        });
        window.actionFor(base::CMD_OPTIONS)->trigger();
        EXPECT_EQ(label, "&Preview as you type");
        EXPECT_EQ(toolTip, "Preview needs a Chromium-family browser started by Test Page");
        // Screen readers get the same explanation as the mouse pointer.
        EXPECT_EQ(description, toolTip);
    }
    gui_support::takePendingQuit();
    platform::installPlatform(nullptr);
}
