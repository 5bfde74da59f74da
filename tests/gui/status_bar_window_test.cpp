// The real window's status bar, line numbers and icon, offscreen.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QDropEvent>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QStatusBar>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <cstdlib>

#include "base/app_state.h"
#include "base/commands.h"
#include "platform/messages.h"
#include "platform/qt/program_icon.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/scintilla_edit.h"
#include "shell/window_class.h"
#include "tests/core/harness.h"
#include "tests/gui/gui_support.h"
#include "tests/gui/real_window.h"

using testing_support::TempDir;
using testing_support::writeFile;

namespace {

// Checks what the main window shows around the text: the status bar's labels, the line number and
// word wrap switches, and the program icon. Pages are written to a temporary directory, opened at
// start or dropped on the editor, and the labels are then compared as one list after pending
// events have run. The switches are triggered in one window and looked for in a second one, with
// the settings file as the link between them. The icon drawn in code is compared pixel by pixel
// with the installed picture.
class StatusBarWindowTest : public gui_support::RealWindowTest {};

// The four labels' texts, checking that each is named by its text for screen readers.
QStringList labels(platform::qt::QtMainWindow& window) {
    QApplication::processEvents();   // the caret's move is announced when the control is drawn
    QStringList texts;
    // The order here is the order of the returned list, so first() in the tests is the caret's
    // position.
    for (const char* name : {"statusPosition", "statusEncoding", "statusLineEnds", "statusModified"}) {
        auto* label = window.findChild<QLabel*>(name);
        // A missing label gives a list of one entry that names it, so the caller's comparison
        // fails with a readable message instead of following a null pointer.
        if (!label) return {QString("no label ") + name};
        EXPECT_EQ(label->accessibleName(), label->text()) << name;
        texts << label->text();
    }
    return texts;
}

void dropWithCtrl(platform::qt::QtMainWindow& window, const std::string& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    // A scroll area takes its drops on the viewport, so the events are sent there and not to the
    // edit itself.
    QWidget* target = window.edit()->viewport();
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::ControlModifier);
    // sendEvent returns once the event is handled, so the mime data can live on the stack. The
    // enter event goes first, as in a real drag.
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::ControlModifier);
    QApplication::sendEvent(target, &drop);
}

}   // namespace

TEST_F(StatusBarWindowTest, LabelsFollowTypingAndTheOpenedPage) {
    const std::string page = dir.file("page.htm");
    writeFile(page, "<P>hello</P>\n");
    auto opened = openWindow(page);
    QStatusBar* bar = opened->statusBar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(labels(*opened), (QStringList{"Line 1, Column 1", "UTF-8", "LF", ""}));

    QWidget* editor = opened->edit()->widget();
    QTest::keyClicks(editor, "ab");
    EXPECT_EQ(labels(*opened), (QStringList{"Line 1, Column 3", "UTF-8", "LF", "Modified"}));
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClick(editor, Qt::Key_Right);
    // Return leaves the caret at column 1 of the new line and Right moves it one on; lines and
    // columns are both counted from 1.
    EXPECT_EQ(labels(*opened).first(), "Line 2, Column 2");
    EXPECT_TRUE(bar->currentMessage().isEmpty());   // permanent labels, no passing message

    // Below the client area: the edit control still fills the area its layout gives it.
    const QWidget* client = opened->centralWidget();
    EXPECT_LE(client->geometry().bottom(), bar->geometry().top());
    EXPECT_EQ(editor->geometry().bottom(), client->rect().bottom());

    const std::string latin = dir.file("latin.htm");
    // E9 and E8 are é and è in Windows-1252, and as each is followed by an ASCII character the
    // bytes are not valid UTF-8, so the encoding has to be told from the content.
    writeFile(latin, "caf\xE9 cr\xE8me\r\n");
    // The typing above left the page modified, so the drop raises a question; its answer must be
    // in place before the drop is sent.
    gui_support::whenModal([](QWidget* box) { gui_support::clickButton(box, "No"); });
    dropWithCtrl(*opened, latin);
    EXPECT_EQ(opened->windowTitle(), "latin.htm - Marquill");
    EXPECT_EQ(labels(*opened), (QStringList{"Line 1, Column 1", "Windows-1252", "CR LF", ""}));
    // Five steps pass c, a, f, é and the space, which gives column 6; counting é as its two UTF-8
    // bytes would give 7.
    for (int i = 0; i < 5; ++i) QTest::keyClick(editor, Qt::Key_Right);   // past the é: one character
    EXPECT_EQ(labels(*opened).first(), "Line 1, Column 6");
}

TEST_F(StatusBarWindowTest, SwitchesFromTheEditMenuAreKeptAfterARestart) {
    auto opened = openWindow("");
    QAction* numbers = opened->actionFor(base::CMD_LINE_NUMBERS);
    QAction* status = opened->actionFor(base::CMD_STATUS_BAR);
    QAction* wrap = opened->actionFor(base::CMD_WORD_WRAP);
    ASSERT_TRUE(numbers && status && wrap);
    EXPECT_EQ(numbers->text(), "&Line Numbers");
    // The starting states are checked first, since each trigger below flips its switch and proves
    // nothing unless the state before it is known.
    EXPECT_TRUE(status->isChecked());
    EXPECT_FALSE(numbers->isChecked());
    EXPECT_FALSE(opened->edit()->showsLineNumbers());

    EXPECT_EQ(opened->edit()->wrapMode(), QsciScintilla::WrapNone);
    EXPECT_FALSE(wrap->isChecked());

    numbers->trigger();
    status->trigger();
    wrap->trigger();
    EXPECT_TRUE(QApplication::activeModalWidget() == nullptr);   // no box asks for a restart
    EXPECT_EQ(opened->edit()->wrapMode(), QsciScintilla::WrapWord);
    EXPECT_TRUE(wrap->isChecked());
    EXPECT_TRUE(opened->edit()->showsLineNumbers());
    EXPECT_TRUE(numbers->isChecked());
    EXPECT_FALSE(opened->statusBar()->isVisible());
    EXPECT_FALSE(status->isChecked());
    opened->close();
    EXPECT_FALSE(opened->isVisible());
    // Closing the window leaves a quit pending, which is taken here before the second window is
    // opened.
    gui_support::takePendingQuit();

    const std::string settings = base::app().settingsPath;
    // Throws away the state in memory and puts back just the path, so the second window can learn
    // the switches from the settings file alone.
    base::resetAppState();
    base::app().settingsPath = settings;
    auto next = openWindow("");
    EXPECT_TRUE(next->edit()->showsLineNumbers());
    EXPECT_TRUE(next->actionFor(base::CMD_LINE_NUMBERS)->isChecked());
    EXPECT_FALSE(next->statusBar()->isVisible());
    EXPECT_FALSE(next->actionFor(base::CMD_STATUS_BAR)->isChecked());
    EXPECT_EQ(next->edit()->wrapMode(), QsciScintilla::WrapWord);
    EXPECT_TRUE(next->actionFor(base::CMD_WORD_WRAP)->isChecked());
}

TEST_F(StatusBarWindowTest, WindowAndAboutBoxShowTheProgramIcon) {
    auto opened = openWindow("");
    EXPECT_FALSE(opened->windowIcon().isNull());
    EXPECT_TRUE(opened->windowIcon().availableSizes().contains(QSize(48, 48)));
    bool aboutHasIcon = false;
    gui_support::whenModal([&](QWidget* about) {
        // Copies of one QIcon share a cache key, so equal keys show that the box uses the window's
        // icon. Two null icons would match as well, which the check for null above rules out.
        aboutHasIcon = about->windowIcon().cacheKey() == opened->windowIcon().cacheKey();
        // Closes the box so that the command sent below can return.
        static_cast<QDialog*>(about)->reject();
    });
    opened->send(platform::WM_COMMAND, base::CMD_ABOUT, 0);
    EXPECT_TRUE(aboutHasIcon);
}

// The icon is drawn in code; the installed picture for the desktop is the same drawing.
TEST_F(StatusBarWindowTest, TheDrawnIconIsTheInstalledPicture) {
    // Both pictures are brought to the same format, so that the channels are compared
    // unpremultiplied and alike.
    const QImage installed = QImage(MARQUILL_ICON_PNG).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(installed.size(), QSize(48, 48));
    const QImage drawn =
        platform::qt::programIcon().pixmap(QSize(48, 48)).toImage().convertToFormat(QImage::Format_ARGB32);
    // Must hold before the loop, which reads both pictures by the same coordinates.
    ASSERT_EQ(drawn.size(), installed.size());
    long total = 0;
    int far = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const QRgb a = installed.pixel(x, y);
            const QRgb b = drawn.pixel(x, y);
            // A pixel counts by its worst channel: differences of 3, 10, 0 and 70 give 70, which
            // also makes it a far one.
            const int difference = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                             std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            total += difference;
            far += difference > 64;
        }
    // The average is over 2304 pixels, so the total has to stay below 9216.
    EXPECT_LT(static_cast<double>(total) / (48.0 * 48.0), 4.0);
    EXPECT_LT(far, 24);   // edge pixels, where two renderers' antialiasing may differ
}
