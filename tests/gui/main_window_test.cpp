// The real main window, offscreen: caption, menus, typing into QScintilla, accelerators, closing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <Qsci/qscilexerhtml.h>

#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <filesystem>

#include "base/app_state.h"
#include "base/commands.h"
#include "platform/messages.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/scintilla_edit.h"
#include "shell/window_class.h"
#include "tests/core/harness.h"
#include "tests/gui/gui_support.h"
#include "tests/gui/real_window.h"

using testing_support::readFile;
using testing_support::TempDir;
using testing_support::writeFile;

namespace {

// Drives a real main window offscreen with synthetic keys, drag events and command messages, then
// compares the editor text, title, menus and the files on disk. A fresh one-line page is written
// before each test, which either opens a file with openWindow() or uses the fixture's own window
// through start(). The editor holds CRLF line ends while the files here use LF, so expected
// strings differ by side. A modal dialog blocks the call that raises it, so its whenModal()
// handler must be registered before that call. Tests also read and set the shared base::app()
// state, such as modified and findWhat.
class MainWindowTest : public gui_support::RealWindowTest {
protected:
    void SetUp() override {
        RealWindowTest::SetUp();
        page = dir.file("page.htm");
        // LF line ends are deliberate: they let a test tell the CRLF text held by the editor from
        // what a save puts back on disk.
        writeFile(page, "<P>hello</P>\n");
    }

    std::string page;
};

// Returns the top-level titles in bar order, with their & mnemonics kept. The qualified call picks
// Qt's own menuBar(), whatever the window class declares under that name.
QStringList menuTitles(QMainWindow& window) {
    QStringList titles;
    for (QAction* action : window.QMainWindow::menuBar()->actions()) titles << action->text();
    return titles;
}

}   // namespace

TEST_F(MainWindowTest, StartsOnAFileWithItsCaptionAndMenus) {
    auto opened = openWindow(page);
    EXPECT_EQ(opened->windowTitle(), "page.htm - Marquill");
    // Loading turns the file's LF into CRLF, and the next check shows that this conversion does
    // not count as an edit.
    EXPECT_EQ(opened->edit()->text(), "<P>hello</P>\r\n");
    EXPECT_EQ(base::app().modified, 0);
    EXPECT_EQ(menuTitles(*opened),
              (QStringList{"&File", "&Edit", "HT&ML", "&Styles", "&List", "Fo&rms", "&Tables", "Ch&aracter", "HTML3",
                           "Netscape", "IExplorer", "&Java", "T&ools", "Help"}));
    QMenu* file = openedPopup(*opened, "&File");
    ASSERT_NE(file, nullptr);
    QStringList items;
    // Separators become "-" so that their positions are compared too. The expected list ends on
    // one: opening the page has added no recent-files item, whereas a save does.
    for (QAction* action : file->actions()) items << (action->isSeparator() ? "-" : action->text());
    EXPECT_EQ(items, (QStringList{"&New", "&Open...\tF10 Ctrl+O", "&Save\tF11 Ctrl+S", "Save &As...\tF12", "-",
                                  "&Insert File...", "-", "&Print...\tCtrl+P", "-", "E&xit", "-"}));
}

TEST_F(MainWindowTest, TypingAndAcceleratorsThenCloseThroughThePrompt) {
    auto opened = openWindow(page);
    QWidget* editor = opened->edit()->widget();
    QTest::keyClicks(editor, "x");
    EXPECT_EQ(base::app().modified, 1);
    EXPECT_EQ(opened->edit()->text(), "x<P>hello</P>\r\n");
    // Selects just the typed x, so that Ctrl+B wraps it and leaves the paragraph alone. Without a
    // selection the tags would go in as an empty pair at the caret.
    opened->edit()->setSelection(0, 1);
    QTest::keyClick(editor, Qt::Key_B, Qt::ControlModifier);   // Bold
    EXPECT_EQ(opened->edit()->text(), "<B>x</B><P>hello</P>\r\n");

    QString asked;
    // Registered before close(), which does not return until the prompt is answered. By then the
    // handler has filled asked, which it captures by reference.
    gui_support::whenModal([&](QWidget* box) {
        asked = static_cast<QMessageBox*>(box)->text();
        gui_support::clickButton(box, "Yes");
    });
    opened->close();
    EXPECT_EQ(asked, "Save current changes in page.htm?");
    EXPECT_FALSE(opened->isVisible());
    EXPECT_EQ(readFile(page), "<B>x</B><P>hello</P>\n");   // the page's own LF line ends
}

TEST_F(MainWindowTest, CancelInThePromptKeepsTheWindow) {
    auto opened = openWindow(page);
    QTest::keyClicks(opened->edit()->widget(), "y");
    gui_support::whenModal([](QWidget* box) { gui_support::clickButton(box, "Cancel"); });
    opened->close();
    // Cancel must stop both halves of closing: the window stays up, and the typed y does not reach
    // the file.
    EXPECT_TRUE(opened->isVisible());
    EXPECT_EQ(readFile(page), "<P>hello</P>\n");
}

TEST_F(MainWindowTest, FunctionKeysReachTheirCommands) {
    auto opened = openWindow(page);
    QWidget* editor = opened->edit()->widget();
    opened->edit()->setSelection(0, 0);
    QTest::keyClick(editor, Qt::Key_F5);   // Time/Date
    // The inserted text depends on the clock, so only its length is checked: 14 characters of page
    // with CRLF plus 24 gives 38.
    EXPECT_EQ(opened->edit()->text().size(), std::string("<P>hello</P>\r\n").size() + 24);

    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);   // Save, with the page's LF line ends
    // On disk the page is one byte shorter because of its LF: 13 + 24 = 37. The second F5 and save
    // below bring it to 13 + 48 = 61.
    EXPECT_EQ(readFile(page).size(), std::string("<P>hello</P>\n").size() + 24);
    EXPECT_EQ(base::app().modified, 0);

    QTest::keyClick(editor, Qt::Key_F5);
    QTest::keyClick(editor, Qt::Key_F11);   // Save again
    EXPECT_EQ(readFile(page).size(), std::string("<P>hello</P>\n").size() + 48);

    // Pairs each key with the number of name filters its file dialog must offer: F12, shown beside
    // Save As in the File menu, has 7, and F10, shown beside Open, has 3.
    const std::pair<Qt::Key, int> dialogs[] = {{Qt::Key_F12, 7}, {Qt::Key_F10, 3}};   // Open, Save As
    for (const auto& [key, filters] : dialogs) {
        // Starts at 0 for each key, so a missing dialog, or one that is not a QFileDialog, fails
        // the comparison instead of keeping the previous count.
        int shownFilters = 0;
        gui_support::whenModal([&](QWidget* dialog) {
            if (auto* files = qobject_cast<QFileDialog*>(dialog))
                shownFilters = static_cast<int>(files->nameFilters().size());
            // Closes whatever dialog came up, even one of the wrong kind; otherwise keyClick()
            // below would never return.
            dialog->close();
        });
        // The dialog of the previous round took activation and focus, so both are given back to
        // the window and editor before the next key is sent.
        opened->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(opened.get()));
        editor->setFocus();
        QTest::keyClick(editor, key);
        EXPECT_EQ(shownFilters, filters);
    }
}

TEST_F(MainWindowTest, DroppedFilesAreInsertedOrOpenedWithCtrl) {
    auto opened = openWindow(page);
    const std::string other = dir.file("other.htm");
    writeFile(other, "dropped\n");
    // The editor is a scroll area, and Qt delivers drag and drop events for those to the viewport
    // rather than to the outer widget.
    QWidget* target = opened->edit()->viewport();
    // Sends the enter event and then the drop, the order a real drag has. The events only point at
    // data, which is safe on the stack because sendEvent() delivers before it returns.
    const auto drop = [&](Qt::KeyboardModifiers modifiers) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(other))});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, modifiers);
        QApplication::sendEvent(target, &enter);
        QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, modifiers);
        QApplication::sendEvent(target, &event);
    };
    opened->edit()->setSelection(0, 0);
    drop(Qt::NoModifier);
    EXPECT_EQ(opened->edit()->text(), "dropped\r\n<P>hello</P>\r\n");
    // A plain drop inserts the file's text into the current page, so the caption still names
    // page.htm.
    EXPECT_EQ(opened->windowTitle(), "page.htm - Marquill");

    // The first drop changed the page, so opening another one asks about saving. "No" discards the
    // change, and the text below is then the dropped file alone.
    gui_support::whenModal([](QWidget* box) { gui_support::clickButton(box, "No"); });
    drop(Qt::ControlModifier);
    EXPECT_EQ(opened->edit()->text(), "dropped\r\n");
    EXPECT_EQ(opened->windowTitle(), "other.htm - Marquill");
}

TEST_F(MainWindowTest, SavesRedrawTheMenuBarWithoutGrowingIt) {
    auto opened = openWindow(page);
    QMenuBar* bar = opened->QMainWindow::menuBar();
    // findChildren() searches the whole tree below the window, so menus or actions left behind by
    // a rebuild are counted even when the menu bar no longer shows them.
    const auto menus = [&] { return opened->findChildren<QMenu*>().size(); };
    const auto actions = [&] { return opened->findChildren<QAction*>().size(); };
    // The recent-files item a save adds is in the File menu, whether it was made before the save
    // or only when it opens.
    const auto lastFileItem = [&] { return openedPopup(*opened, "&File")->actions().last()->text(); };
    QTest::keyClicks(opened->edit()->widget(), "x");
    // Sends the save command as a message, without going through an accelerator or a menu action.
    opened->send(platform::WM_COMMAND, base::CMD_SAVE, 0);
    EXPECT_TRUE(lastFileItem().endsWith("page.htm")) << lastFileItem().toStdString();
    // The baseline is taken after the first save, and after the File menu has been opened, because
    // that save adds the recent-files item. Ten more saves of the same page must add nothing
    // further.
    const auto menusAfterOne = menus();
    const auto actionsAfterOne = actions();
    for (int i = 0; i < 10; ++i) {
        // Each round types a character so that every save has a change to write.
        QTest::keyClicks(opened->edit()->widget(), "y");
        opened->send(platform::WM_COMMAND, base::CMD_SAVE, 0);
    }
    EXPECT_EQ(menus(), menusAfterOne);
    EXPECT_EQ(actions(), actionsAfterOne);
    EXPECT_EQ(bar->actions().size(), 14);
    EXPECT_TRUE(lastFileItem().endsWith("page.htm")) << lastFileItem().toStdString();
}

// The real opened saves through a link into the file it names, keeping its mode, and a FIFO
// dropped on it neither hangs it nor is read.
TEST_F(MainWindowTest, SavesThroughALinkAndRefusesAFifo) {
    const std::string real = dir.file("real.htm"), link = dir.file("link.htm"), fifo = dir.file("fifo.htm");
    writeFile(real, "old\n");
    // Mode 0600 is narrower than what a newly created file usually gets, so a save that replaced
    // the file without copying its mode would show in the permissions check below.
    ASSERT_EQ(::chmod(real.c_str(), 0600), 0);
    // The target is relative and so resolves in the link's own directory, whatever the working
    // directory of the test is.
    ASSERT_EQ(::symlink("real.htm", link.c_str()), 0);
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here,
    // so an attempt to read it would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    auto opened = openWindow(link);
    QWidget* editor = opened->edit()->widget();
    opened->edit()->setSelection(0, 0);
    QTest::keyClicks(editor, "x");
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(readFile(real), "xold\n");   // an LF file goes back with LF
    // Still a link after the save: the text went into real.htm, and the link was not replaced by a
    // regular file.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(std::filesystem::status(real).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    std::string shown;
    // The page has just been saved, so no save prompt comes first and the modal box is the refusal
    // itself. If another kind of dialog appears, shown stays empty and the last check fails.
    gui_support::whenModal([&](QWidget* box) {
        if (auto* message = qobject_cast<QMessageBox*>(box)) shown = message->text().toStdString();
        box->close();
    });
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(fifo))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::ControlModifier);
    QApplication::sendEvent(opened->edit()->viewport(), &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::ControlModifier);
    QApplication::sendEvent(opened->edit()->viewport(), &drop);
    EXPECT_EQ(shown, "Could not read file fifo.htm!");
}

// Current elements and attributes, and the older ones the menus insert, are coloured as known;
// a name neither list holds stays unknown.
TEST_F(MainWindowTest, TheLexerKnowsCurrentAndOlderNames) {
    start();
    const std::string text = "<section class=\"a\"><blah><p foo=\"b\"><BANNER ALIGN=left><video controls>";
    window->edit()->setText(text);
    auto* edit = static_cast<platform::qt::ScintillaEdit*>(editor());
    // Scintilla styles text lazily, as it is painted. This call styles from position 0 to the end
    // (-1) at once, so that the style bytes read below are there.
    edit->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
    // Reads the style at the first letter of the name's first occurrence. The text is ASCII, so a
    // string offset is also a Scintilla position: "section" is at 1 and "class" at 9.
    const auto styleOf = [&](std::string_view name) {
        const auto at = static_cast<unsigned long>(text.find(name));
        return static_cast<int>(edit->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, at));
    };
    for (std::string_view known : {"section", "BANNER", "video"})
        EXPECT_EQ(styleOf(known), QsciLexerHTML::Tag) << known;
    for (std::string_view known : {"class", "ALIGN", "controls"})
        EXPECT_EQ(styleOf(known), QsciLexerHTML::Attribute) << known;
    EXPECT_EQ(styleOf("blah"), QsciLexerHTML::UnknownTag);
    EXPECT_EQ(styleOf("foo"), QsciLexerHTML::UnknownAttribute);
}

// The keys every Linux editor gives, where the classic table leaves them free; Ctrl+Q keeps the
// block quote.
TEST_F(MainWindowTest, TheLinuxKeysReachTheirCommands) {
    start();
    // In setState() and state() strings, | marks the caret and [ ] the selection.
    setState("ab|");
    QTest::keyClicks(editor(), "c");
    QTest::keyClick(editor(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->edit()->text(), "ab");
    QTest::keyClick(editor(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window->edit()->text(), "abc");

    // Sets the search text directly, so F3 can repeat a search without the find dialog. From the
    // start of "abab" the first match is at 1, and the next press moves on to the one at 3.
    base::app().findWhat = "b";
    setState("|abab");
    QTest::keyClick(editor(), Qt::Key_F3);
    EXPECT_EQ(state(), "a[b]ab");
    QTest::keyClick(editor(), Qt::Key_F3);
    EXPECT_EQ(state(), "aba[b]");

    setState("[x]");
    QTest::keyClick(editor(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(state(), "[<BLOCKQUOTE>\r\nx\r\n</BLOCKQUOTE>]");

    // Ctrl+O opens, Ctrl+N starts a page from a template (both choose a file), Ctrl+P prints.
    const std::pair<Qt::Key, const char*> dialogs[] = {
        {Qt::Key_O, "QFileDialog"}, {Qt::Key_N, "QFileDialog"}, {Qt::Key_P, "QPrintDialog"}};
    // With the page marked unmodified, no save prompt can come up ahead of the dialogs whose class
    // names are recorded below.
    base::app().modified = 0;
    // ASSERT_TRUE returns from the function it stands in, here the lambda only: a failure is
    // recorded, but the calling test carries on.
    const auto backToTheWindow = [this] {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        editor()->setFocus();
    };
    for (const auto& [key, kind] : dialogs) {
        QString shown;
        gui_support::whenModal([&](QWidget* dialog) {
            // The meta-object gives the exact class name, which tells the print dialog from the
            // file dialog without a cast for each.
            shown = QString::fromLatin1(dialog->metaObject()->className());
            static_cast<QDialog*>(dialog)->reject();
        });
        backToTheWindow();
        QTest::keyClick(editor(), key, Qt::ControlModifier);
        EXPECT_EQ(shown, kind);
    }

    backToTheWindow();
    QTest::keyClick(editor(), Qt::Key_F1);
    // Help is not modal: keyClick() returns while it is open, so it is looked up by object name
    // among the window's children and needs no whenModal() handler.
    auto* help = window->findChild<QDialog*>("helpWindow");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    help->close();
}
