// Find, Replace and Print on the real window, offscreen: the modeless dialogs beside the page,
// and a print job into a PDF file read back with pdftotext.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

#include "base/app_state.h"
#include "base/commands.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/scintilla_edit.h"
#include "resources/find_templates.h"
#include "shell/window_class.h"
#include "tests/core/harness.h"
#include "tests/gui/gui_support.h"
#include "tests/gui/real_window.h"

using testing_support::TempDir;

namespace {

// Fixture for the tests in which a real window is driven through its menu actions, dialogs and key
// events. Dialogs are found by object name among the top-level widgets, and their controls by
// numeric id, so a test needs no pointer handed out by the window. The pointers found this way are
// valid while the dialog lives, so tests look a dialog up again after closing one.
class FindPrintWindowTest : public gui_support::RealWindowTest {
protected:
    void SetUp() override {
        // Overriding SetUp hides the base version, so it has to be called explicitly before the
        // window is started.
        RealWindowTest::SetUp();
        start();
    }

    // The open find or replace dialogs.
    static QList<QDialog*> dialogsNamed(const QString& name) {
        QList<QDialog*> found;
        // Hidden dialogs are passed over, so one that is closed but not yet deleted doesn't count
        // as open. The cast is unchecked and relies on the name belonging to a QDialog.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name && w->isVisible()) found << static_cast<QDialog*>(w);
        return found;
    }
    // Builds the object name from the id, so id 7 looks for "control7". The result is null when
    // the dialog has no such child, and click() and type() use it unchecked, so their id must name
    // a control of the right kind.
    static QWidget* control(QWidget* dialog, int id) {
        return dialog->findChild<QWidget*>(QStringLiteral("control%1").arg(id));
    }
    static void click(QWidget* dialog, int id) { static_cast<QPushButton*>(control(dialog, id))->click(); }
    // Replaces the field's text through key events, one per character, as a user would. Without
    // the clear, the keys would add to whatever an earlier search left in the field.
    static void type(QWidget* dialog, int id, const QString& text) {
        auto* field = static_cast<QLineEdit*>(control(dialog, id));
        field->clear();
        QTest::keyClicks(field, text);
    }

    // The Search items as the Edit menu shows them when it opens.
    bool searchItemsEnabled() {
        // The menu is opened before the actions are read, so that their state is the one a user
        // would see. Find stands for all three items, and the two checks below report any item
        // that differs from it.
        openedPopup(*window, "&Edit");
        const bool find = window->actionFor(base::CMD_FIND)->isEnabled();
        EXPECT_EQ(window->actionFor(base::CMD_FIND_NEXT)->isEnabled(), find);
        EXPECT_EQ(window->actionFor(base::CMD_REPLACE)->isEnabled(), find);
        return find;
    }
};

// Runs a shell command and returns its standard output. The exit status is dropped, so a command
// that can't be started and one that prints nothing both give an empty string.
std::string run(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

}   // namespace

TEST_F(FindPrintWindowTest, FindWithCtrlFThenReplaceAllFromTheMenu) {
    window->edit()->setText("one two one two");
    QTest::keyClick(editor(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(dialogsNamed("FindDlgBox").size(), 1);
    QDialog* find = dialogsNamed("FindDlgBox").front();
    EXPECT_FALSE(find->isModal());
    EXPECT_EQ(find->windowTitle(), "Find");
    EXPECT_TRUE(static_cast<QCheckBox*>(control(find, resources::IDC_MATCH_CASE))->isChecked());
    EXPECT_EQ(control(find, resources::IDC_FIND_WHAT)->accessibleName(), "Find what:");
    // An open find dialog disables the Search items, which is why the second Ctrl+F further down
    // leaves the count at one.
    EXPECT_FALSE(searchItemsEnabled());

    type(find, resources::IDC_FIND_WHAT, "two");
    click(find, resources::IDC_FIND_NEXT);
    EXPECT_EQ(state(), "one [two] one two");
    QTest::keyClick(control(find, resources::IDC_FIND_WHAT), Qt::Key_Return);   // Find Next is the default
    // The search goes on from the match at offset 4 to the one at 12, rather than finding the
    // selected word again.
    EXPECT_EQ(state(), "one two one [two]");
    QTest::keyClick(editor(), Qt::Key_F, Qt::ControlModifier);   // does nothing while a dialog is open
    EXPECT_EQ(dialogsNamed("FindDlgBox").size(), 1);
    click(find, platform::IDCANCEL);
    QApplication::processEvents();
    EXPECT_TRUE(dialogsNamed("FindDlgBox").isEmpty());
    EXPECT_TRUE(searchItemsEnabled());

    // With nothing selected, the "two" expected in the replace dialog has to be remembered from
    // the last search and can't be taken from the selection.
    window->edit()->setSelection(0, 0);
    window->actionFor(base::CMD_REPLACE)->trigger();
    ASSERT_EQ(dialogsNamed("ReplaceDlgBox").size(), 1);
    QDialog* replace = dialogsNamed("ReplaceDlgBox").front();
    EXPECT_EQ(static_cast<QLineEdit*>(control(replace, resources::IDC_FIND_WHAT))->text(), "two");
    type(replace, resources::IDC_FIND_WHAT, "one");
    type(replace, resources::IDC_REPLACE_WITH, "three");
    click(replace, resources::IDC_REPLACE_ALL);
    // Both "one"s are replaced, and the caret stands after the second "three", at offset 15, not
    // at the end of the text.
    EXPECT_EQ(state(), "three two three| two");
    EXPECT_EQ(base::app().modified, 1);

    QString shown;
    // Set up before the click, because the click doesn't return until the box is closed. The
    // polling timer runs inside the box's own event loop.
    gui_support::whenModal([&](QWidget* box) {
        shown = static_cast<QMessageBox*>(box)->text();
        gui_support::clickButton(box, "OK");
    });
    // The field still holds "one", and Replace All left none in the text, so this search must
    // fail.
    click(replace, resources::IDC_FIND_NEXT);
    EXPECT_EQ(shown, "Text not found!");
    QTest::keyClick(control(replace, resources::IDC_FIND_WHAT), Qt::Key_Escape);   // closes it as Cancel does
    QApplication::processEvents();
    EXPECT_TRUE(dialogsNamed("ReplaceDlgBox").isEmpty());
    EXPECT_EQ(base::app().findDialog, nullptr);
    // A single undo brings back both words, so Replace All has to be one undo step.
    window->edit()->undo();
    EXPECT_EQ(window->edit()->text(), "one two one two");
}

TEST_F(FindPrintWindowTest, ReplaceAllBringsTheCaretAfterTheLastReplacementIntoView) {
    std::string text;
    for (int i = 0; i < 400; ++i) text += i == 300 ? "<P>needle</P>\r\n" : "<P>line</P>\r\n";
    window->edit()->setText(text);
    auto* edit = static_cast<platform::qt::ScintillaEdit*>(editor());
    // Starting at the top matters: if the view were already scrolled, the final checks could pass
    // without Replace All moving it.
    ASSERT_EQ(edit->firstVisibleLine(), 0);
    window->actionFor(base::CMD_REPLACE)->trigger();
    QDialog* replace = dialogsNamed("ReplaceDlgBox").front();
    type(replace, resources::IDC_FIND_WHAT, "needle");
    type(replace, resources::IDC_REPLACE_WITH, "pin");
    click(replace, resources::IDC_REPLACE_ALL);
    const int caretLine = window->edit()->lineFromOffset(window->edit()->caret());
    EXPECT_EQ(caretLine, 300);
    const auto shown = static_cast<int>(edit->SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN));
    EXPECT_LE(edit->firstVisibleLine(), caretLine);
    EXPECT_LT(caretLine, edit->firstVisibleLine() + shown);
    click(replace, platform::IDCANCEL);
}

TEST_F(FindPrintWindowTest, PrintsTwoCollatedCopiesIntoAPdfFile) {
    // The shell's "command -v" prints nothing for a missing program, so the test stops here with a
    // clear message.
    ASSERT_FALSE(run("command -v pdftotext").empty()) << "pdftotext (poppler-utils) is needed";
    window->edit()->setText("<P>first line</P>\r\n\tsecond line\r\nthird line");
    window->setCaption("page.htm - Marquill");
    const std::string pdf = dir.file("page.pdf");
    bool collateTicked = false;
    gui_support::whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        collateTicked = dialog->findChild<QCheckBox*>("collate")->isChecked();
        dialog->findChild<QLineEdit*>("filename")->setText(QString::fromStdString(pdf));
        dialog->findChild<QSpinBox*>("copies")->setValue(2);
        // Accepting ends the dialog's loop, and the trigger() call below then carries on with the
        // print job.
        dialog->accept();
    });
    window->actionFor(base::CMD_PRINT)->trigger();
    EXPECT_TRUE(collateTicked);
    EXPECT_TRUE(window->isEnabled());
    // The tab is drawn as the font draws it: some blank space.
    const std::string text = run("pdftotext -layout '" + pdf + "' - | tr -s ' '");
    const std::string page = "<P>first line</P>\n second line\nthird line\n";
    // pdftotext ends each page with a form feed, so two copies of this one-page text read as the
    // same page twice, each with its "\f".
    EXPECT_EQ(text, page + "\f" + page + "\f");
    EXPECT_NE(run("pdfinfo '" + pdf + "'").find("Title:           page.htm - Marquill"), std::string::npos);
}

TEST_F(FindPrintWindowTest, TheProgressDialogCancelsTheJobWhileTheWindowIsDisabled) {
    std::string text;
    // Enough lines for several pages, so the job still has work left when the first page ends.
    for (int i = 1; i <= 300; ++i) text += "line " + std::to_string(i) + "\r\n";
    window->edit()->setText(text);
    const std::string pdf = dir.file("cancelled.pdf");
    bool windowDisabled = false, cancelPressable = false;
    QStringList boxes;
    gui_support::whenModal([&](QWidget* modal) {
        modal->findChild<QLineEdit*>("filename")->setText(QString::fromStdString(pdf));
        static_cast<QDialog*>(modal)->accept();
        // Runs at the first page end, while the job lets events through.
        QTimer::singleShot(0, [&] {
            windowDisabled = !window->isEnabled();
            const QList<QDialog*> progress = dialogsNamed("PrintDlgBox");
            // Leaves cancelPressable false when the progress dialog isn't there, so the test fails
            // on its expectation instead of reading from an empty list.
            if (progress.size() != 1) return;
            auto* cancel = static_cast<QPushButton*>(control(progress.front(), platform::IDCANCEL));
            // Read before the click, since a disabled button ignores click() and the job would
            // simply run to its end.
            cancelPressable = cancel->isEnabled() && progress.front()->isEnabled();
            cancel->click();
        });
    });
    // A message box after the cancel would stop the job's end; note it and close it.
    QTimer boxWatch;
    QObject::connect(&boxWatch, &QTimer::timeout, [&] {
        // The print dialog is modal too, so the cast makes sure that message boxes alone are noted
        // and closed.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxes << box->text();
            box->close();
        }
    });
    boxWatch.start(10);
    window->actionFor(base::CMD_PRINT)->trigger();
    EXPECT_TRUE(windowDisabled);
    EXPECT_TRUE(cancelPressable);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(dialogsNamed("PrintDlgBox").isEmpty());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(", ").toStdString();
    // A cancelled job must not leave a partial PDF behind.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));
}

// An assistive tool can press the dialog's Cancel while the dialog's own "Text not found!" box is
// open: the box closes first, and the dialog goes after it.
TEST_F(FindPrintWindowTest, CancelWhileTheNotFoundBoxIsOpenClosesTheDialogAfterTheBox) {
    window->edit()->setText("one two");
    window->actionFor(base::CMD_FIND)->trigger();
    QDialog* find = dialogsNamed("FindDlgBox").front();
    // Turns null when the dialog is deleted, which the raw pointer can't show.
    const QPointer<QDialog> kept(find);
    type(find, resources::IDC_FIND_WHAT, "three");
    find->activateWindow();   // as when the user presses its Find Next
    ASSERT_TRUE(QTest::qWaitForWindowActive(find));
    QApplication::processEvents();
    QString shown;
    bool boxClosed = false;
    gui_support::whenModal([&](QWidget* box) {
        shown = static_cast<QMessageBox*>(box)->text();
        EXPECT_EQ(box->parentWidget(), find);
        click(find, platform::IDCANCEL);
        // Delivers pending deletions at once, while the box's loop is still on the stack. The box
        // is a child of the dialog, so a dialog deleted too early would take the box with it.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        boxClosed = !box->isVisible();
    });
    click(find, resources::IDC_FIND_NEXT);
    EXPECT_EQ(shown, "Text not found!");
    EXPECT_TRUE(boxClosed);
    // The box's loop has ended by now, so the dialog's own deletion may go through, and the
    // pointer kept above must be null afterwards.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(kept.isNull());
    EXPECT_EQ(base::app().findDialog, nullptr);
    EXPECT_TRUE(searchItemsEnabled());
}

// The desktop find dialog's further controls on the real dialog: whole words only, and Up.
TEST_F(FindPrintWindowTest, WholeWordsAndUpOnTheRealDialog) {
    window->edit()->setText("cat concat cat");
    // Offset 14 is the end of the text, so an upward search has all three "cat"s before it: at 0,
    // at 7 inside "concat", and at 11.
    window->edit()->setSelection(14, 14);
    window->actionFor(base::CMD_FIND)->trigger();
    QDialog* find = dialogsNamed("FindDlgBox").front();
    auto* whole = static_cast<QCheckBox*>(control(find, resources::IDC_WHOLE_WORD));
    auto* up = static_cast<QRadioButton*>(control(find, resources::IDC_UP));
    auto* down = static_cast<QRadioButton*>(control(find, resources::IDC_DOWN));
    EXPECT_EQ(whole->text(), "Match &whole word only");
    EXPECT_EQ(whole->accessibleName(), "Match whole word only");
    EXPECT_FALSE(whole->isChecked());
    EXPECT_TRUE(down->isChecked());
    EXPECT_EQ(up->accessibleName(), "Up");
    type(find, resources::IDC_FIND_WHAT, "cat");
    whole->click();
    up->click();
    EXPECT_FALSE(down->isChecked());
    click(find, resources::IDC_FIND_NEXT);
    EXPECT_EQ(state(), "cat concat [cat]");
    click(find, resources::IDC_FIND_NEXT);
    // From 11 the search goes straight to 0. The "cat" at 7 is skipped because it is part of a
    // longer word.
    EXPECT_EQ(state(), "[cat] concat cat");
    click(find, platform::IDCANCEL);
}

// A match the dialog would cover is scrolled to where the dialog leaves it in view.
TEST_F(FindPrintWindowTest, AMatchIsScrolledClearOfTheDialog) {
    std::string text;
    for (int i = 0; i < 400; ++i) text += i == 200 ? "<P>needle</P>\r\n" : "<P>line</P>\r\n";
    window->edit()->setText(text);
    window->actionFor(base::CMD_FIND)->trigger();
    QDialog* find = dialogsNamed("FindDlgBox").front();
    auto* edit = static_cast<platform::qt::ScintillaEdit*>(editor());
    // The text area in screen coordinates, so that it can be compared with the dialog's position.
    const QRect view(edit->viewport()->mapToGlobal(QPoint(0, 0)), edit->viewport()->size());
    // Puts the dialog over the middle, near the top and at the bottom of the view, so no single
    // scroll position can suit all three by chance.
    for (const int top : {view.center().y() - find->height() / 2, view.top() + 10, view.bottom() - find->height()}) {
        SCOPED_TRACE(top);
        find->move(view.left() + 20, top);
        QApplication::processEvents();
        // Both the selection and the stored search position go back to the start, so each round
        // finds the same needle afresh.
        window->edit()->setSelection(0, 0);
        base::app().searchPos = 0;
        type(find, resources::IDC_FIND_WHAT, "needle");
        click(find, resources::IDC_FIND_NEXT);
        const long start = edit->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
        const QPoint at = edit->viewport()->mapToGlobal(
            QPoint(static_cast<int>(edit->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, start)),
                   static_cast<int>(edit->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, start))));
        const int height = static_cast<int>(edit->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 200UL));
        // Takes each of the six letters of "needle" to be as wide as the line is high. At a height
        // of 16 that is 96 by 16 pixels, wider than ordinary text, so the checks err on the strict
        // side.
        const QRect match(at, QSize(6 * height, height));
        EXPECT_TRUE(view.contains(match));
        // frameGeometry() includes the title bar and borders, which cover text just as the
        // dialog's inside does.
        EXPECT_FALSE(match.intersects(find->frameGeometry()));
    }
    click(find, platform::IDCANCEL);
}

// A field an assistive tool fills (not typed) counts as a change, as a typed one does.
TEST_F(FindPrintWindowTest, AFieldFilledByAnAssistiveToolEnablesFindNext) {
    window->edit()->setText("one two");
    window->actionFor(base::CMD_FIND)->trigger();
    QDialog* find = dialogsNamed("FindDlgBox").front();
    QWidget* field = control(find, resources::IDC_FIND_WHAT);
    QWidget* next = control(find, resources::IDC_FIND_NEXT);
    // An empty search field must leave Find Next disabled, or the later check would prove nothing.
    ASSERT_FALSE(next->isEnabled());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
    ASSERT_NE(accessible, nullptr);
    // Sets the value through the accessibility interface, so no key events reach the field. Qt
    // owns the interface, so the test doesn't delete it.
    accessible->setText(QAccessible::Value, "two");
    EXPECT_TRUE(next->isEnabled());
    click(find, resources::IDC_FIND_NEXT);
    EXPECT_EQ(state(), "one [two]");
    // The same path must work the other way, with an emptied field disabling the button again.
    accessible->setText(QAccessible::Value, "");
    EXPECT_FALSE(next->isEnabled());
    click(find, platform::IDCANCEL);
}
