// Markup commands in the real window: from the menu, from accelerators, through a prompt and
// through the colour dialog; and the About box.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <filesystem>
#include <map>

#include "base/app_state.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/scintilla_edit.h"
#include "shell/window_class.h"
#include "tests/core/harness.h"
#include "tests/gui/gui_support.h"
#include "tests/gui/real_window.h"

#include "build_settings.h"

using testing_support::TempDir;

namespace {

// Runs markup commands on the fixture's window by accelerator or by menu action, answers the
// dialogs they raise, and compares the resulting text. setState() and state() write the page as
// one string, with | for the caret and [ ] for the selection, so the text and the place left for
// further typing are checked together. Menu items are found by command number through actionFor(),
// and dialog fields by object names of the form control101. A trigger or key that raises a modal
// dialog returns only once it has closed, so its whenModal() handler is registered first and
// passes results out through captured locals.
class MarkupWindowTest : public gui_support::RealWindowTest {
protected:
    void SetUp() override {
        RealWindowTest::SetUp();
        start();
    }
};

}   // namespace

TEST_F(MarkupWindowTest, AcceleratorsInsertTheirMarkup) {
    // One accelerator with the page before and after it, both in setState() notation. The rule
    // text only labels a failure.
    struct Case {
        const char* rule;
        const char* before;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* after;
    };
    // Tags put round a selection become part of it, so a second command would wrap them as well.
    // With a bare caret, as for the rule, the caret ends up after the insertion.
    const Case cases[] = {
        {"Ctrl+B bolds the selection", "a[bc]d", Qt::Key_B, Qt::ControlModifier, "a[<B>bc</B>]d"},
        {"Alt+1 makes a heading", "[t]", Qt::Key_1, Qt::AltModifier, "[<H1>t</H1>]"},
        {"Ctrl+L makes a list item", "[x]", Qt::Key_L, Qt::ControlModifier, "[<LI>x</LI>]"},
        {"Alt+Enter inserts a rule", "a|", Qt::Key_Return, Qt::AltModifier, "a<HR>|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        setState(c.before);
        QTest::keyClick(editor(), c.key, c.modifiers);
        EXPECT_EQ(state(), c.after);
    }
}

TEST_F(MarkupWindowTest, MenuItemAndPromptDialog) {
    setState("x|");
    QAction* bold = window->actionFor(601);
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(bold->text(), "&Bold\tCtrl+B");
    bold->trigger();
    // With nothing selected the command inserts an empty pair and leaves the caret behind the
    // closing tag, not between the two.
    EXPECT_EQ(state(), "x<B></B>|");

    setState("|");
    QString caption;
    gui_support::whenModal([&](QWidget* dialog) {
        caption = dialog->windowTitle();
        dialog->findChild<QLineEdit*>("control101")->setText("city");
        gui_support::clickButton(dialog, "OK");
    });
    window->actionFor(755)->trigger();   // Forms > Name...
    // Only the start of the caption and the presence of the typed word are checked, so the rest of
    // the prompt's wording and the markup round the word may change.
    EXPECT_TRUE(caption.startsWith("Please input"));
    EXPECT_NE(window->edit()->text().find("city"), std::string::npos);
}

TEST_F(MarkupWindowTest, ColourDialogResultIsInserted) {
    // The caret stands inside the tag, just before its >, since what is inserted is an attribute
    // and not an element.
    setState("<BODY|>");
    gui_support::whenModal([](QWidget* dialog) {
        auto* colours = qobject_cast<QColorDialog*>(dialog);
        ASSERT_NE(colours, nullptr);
        // Three different components with letters among their digits show both the order and the
        // case of the result: 0x12, 0xAB, 0xEF becomes #12ABEF. A grey could not reveal swapped
        // channels.
        colours->setCurrentColor(QColor(0x12, 0xAB, 0xEF));
        colours->accept();
    });
    window->actionFor(854)->trigger();   // Background Colour
    EXPECT_EQ(window->edit()->text(), "<BODY BGCOLOR=\"#12ABEF\" >");
}

TEST_F(MarkupWindowTest, AboutBoxOpensAnimatesAndCloses) {
    bool timerRan = false;
    QString title;
    gui_support::whenModal([&](QWidget* dialog) {
        title = dialog->windowTitle();
        const QImage before = dialog->grab().toImage();
        // qWait() keeps the event loop running, so the box's timer can fire and repaint it; a
        // plain sleep would leave both grabs identical.
        QTest::qWait(150);
        timerRan = dialog->grab().toImage() != before;
        gui_support::clickButton(dialog, "OK");
    });
    window->actionFor(91)->trigger();
    EXPECT_EQ(title, "About Marquill");
    EXPECT_TRUE(timerRan);
}

TEST_F(MarkupWindowTest, HelpOpensTheHelpPageAtItsContents) {
    window->actionFor(90)->trigger();
    auto* help = window->findChild<QDialog*>("helpWindow");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    auto* browser = help->findChild<QTextBrowser*>("helpBrowser");
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->toPlainText().contains("Contents"));
    // Finding "Contents" in the text does not show where the page is scrolled to; a scroll value
    // of 0 shows that it opened at the top.
    EXPECT_EQ(browser->verticalScrollBar()->value(), 0);
    help->close();
}

// The Extended Character popup shows its items from Ð on in a second column, beside the first.
TEST_F(MarkupWindowTest, TheExtendedCharacterPopupHasTwoColumns) {
    QMenu* character = openedPopup(*window, "Ch&aracter");
    ASSERT_NE(character, nullptr);
    QMenu* extended = nullptr;
    // Matches on the item's text and also requires a submenu, so a plain item of the same name
    // would not be taken.
    for (QAction* item : character->actions())
        if (item->menu() && item->text() == "&Extended Character") extended = item->menu();
    ASSERT_NE(extended, nullptr);
    extended->popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(extended));
    // Maps each button's character to its rectangle in the popup's coordinates. mapTo() is used
    // because a button's own position is relative to its direct parent, which need not be the
    // popup.
    std::map<QString, QRect> placed;
    for (QToolButton* button : extended->findChildren<QToolButton*>())
        placed[button->text()] = QRect(button->mapTo(extended, QPoint(0, 0)), button->size());
    // Splitting on an empty string yields one entry for each character, plus empty ones at both
    // ends that are skipped. That gives 6 characters here and 4 below, the 10 buttons expected.
    const QStringList first = QString::fromUtf8("åæøþÅÆ").split("", Qt::SkipEmptyParts);
    const QStringList second = QString::fromUtf8("ÐØÞß").split("", Qt::SkipEmptyParts);
    ASSERT_EQ(placed.size(), 10u);
    for (int row = 0; row < first.size(); ++row) {
        EXPECT_EQ(placed[first[row]].left(), placed[first[0]].left());
        if (row > 0) {
            EXPECT_GT(placed[first[row]].top(), placed[first[row - 1]].top());
        }
    }
    for (int row = 0; row < second.size(); ++row) {
        // QRect::right() is left + width - 1, so a second column that directly adjoins the first
        // passes, while one that overlaps it by more than a pixel fails.
        EXPECT_GE(placed[second[row]].left(), placed[first[0]].right());
        EXPECT_EQ(placed[second[row]].top(), placed[first[row]].top());
    }
    // Eight button heights leave room for six rows and the popup's margins, but not for ten rows
    // in a single column.
    EXPECT_LT(extended->height(), 8 * placed[first[0]].height());   // six rows, not ten

    setState("[x]");
    // Index 6 is the seventh button, the first one of the second column, as the &ETH; below
    // confirms. That entity goes in ahead of the selected x instead of replacing it.
    QTest::mouseClick(extended->findChildren<QToolButton*>().at(6), Qt::LeftButton);
    EXPECT_FALSE(extended->isVisible());
    EXPECT_EQ(state(), "[&ETH;x]");

    // The keys walk the columns as they walk a menu.
    extended->popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(extended));
    // Sent to the popup itself, since no button has the focus yet; this first Down moves to the
    // top of the first column. Later keys go to whichever button is focused.
    QTest::keyClick(extended, Qt::Key_Down);
    // Gives an empty string when the focus is not on a tool button, so a lost focus fails the
    // comparison instead of dereferencing null.
    const auto focused = [] {
        auto* button = qobject_cast<QToolButton*>(QApplication::focusWidget());
        return button ? button->text() : QString();
    };
    EXPECT_EQ(focused(), QString::fromUtf8("å"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(focused(), QString::fromUtf8("æ"));
    // Right keeps the row: from æ, second in the first column, to Ø, second in the other.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(focused(), QString::fromUtf8("Ø"));
    // Clears what the mouse click inserted while the popup stays open, so the final check sees the
    // keyboard's choice alone.
    setState("|");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(extended->isVisible());
    EXPECT_EQ(state(), "&Oslash;|");
}

namespace {

// Replaces the field's whole text, whatever the dialog had proposed, without sending key events.
// If the field is missing, the assertion records a failure and leaves this helper only; the
// calling handler goes on.
void type(QWidget* dialog, int id, const QString& text) {
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("control%1").arg(id));
    ASSERT_NE(field, nullptr) << id;
    field->setText(text);
}

// Matches both the object name and the type, so the result is null when the control is missing or
// is of another class. Callers here dereference it unchecked, so T has to be the control's real
// type.
template <typename T>
T* controlOf(QWidget* dialog, int id) {
    return dialog->findChild<T*>(QStringLiteral("control%1").arg(id));
}

}   // namespace

TEST_F(MarkupWindowTest, LinkDialogsFromTheirAccelerators) {
    setState("a[here]b");
    QString caption, proposedOnOpening;
    gui_support::whenModal([&](QWidget* dialog) {
        caption = dialog->windowTitle();
        // Placeholder text: when the list is opened it must give way to the list's proposal, which
        // is read straight afterwards. The real link is then typed over that.
        type(dialog, 101, "typed");
        auto* list = controlOf<QComboBox>(dialog, 103);
        list->showPopup();   // opening the list proposes its current item
        list->hidePopup();
        proposedOnOpening = controlOf<QLineEdit>(dialog, 101)->text();
        type(dialog, 101, "x.htm");
        gui_support::clickButton(dialog, "OK");
    });
    QTest::keyClick(editor(), Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(caption, "Select Reference Link");
    EXPECT_EQ(proposedOnOpening, "http://");
    EXPECT_EQ(state(), "a[<A HREF=\"x.htm\">here</A>]b");

    setState("[Intro]");
    window->activateWindow();   // back from the dialog, the keys go to the window again
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    editor()->setFocus();
    QString proposed;
    gui_support::whenModal([&](QWidget* dialog) {
        caption = dialog->windowTitle();
        // The field comes up already filled with the selected text, so the handler types nothing
        // and only accepts it.
        proposed = controlOf<QLineEdit>(dialog, 101)->text();
        // Return goes to whichever control has the focus on opening, which checks that a user can
        // accept the proposed name at once.
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);   // the proposed name, accepted
    });
    QTest::keyClick(editor(), Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(caption, "Select Name");
    EXPECT_EQ(proposed, "Intro");
    EXPECT_EQ(state(), "[<A NAME=\"Intro\">Intro</A>]");
}

TEST_F(MarkupWindowTest, ImageDialogFromAltI) {
    setState("|");
    gui_support::whenModal([&](QWidget* dialog) {
        type(dialog, 101, "pic.gif");
        type(dialog, 111, "100");
        type(dialog, 112, "50");
        type(dialog, 110, "Logo");
        gui_support::clickButton(dialog, "OK");
    });
    QTest::keyClick(editor(), Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(state(), "<IMG SRC=\"pic.gif\" WIDTH=100 HEIGHT=50 ALT=\"Logo\">|");
}

TEST_F(MarkupWindowTest, FormDialogFromTheFormsMenu) {
    setState("[Name: ]");
    gui_support::whenModal([&](QWidget* dialog) {
        // Control 104 is the choice on opening. Clicking 105 moves away from it, so the
        // METHOD="GET" below comes from the click and not from the default.
        EXPECT_TRUE(controlOf<QRadioButton>(dialog, 104)->isChecked());
        type(dialog, 101, "/cgi-bin/f");
        controlOf<QRadioButton>(dialog, 105)->click();
        gui_support::clickButton(dialog, "OK");
    });
    window->actionFor(758)->trigger();
    EXPECT_EQ(state(), "[<FORM METHOD=\"GET\"  ACTION=\"/cgi-bin/f\">Name: </FORM>]");
}

TEST_F(MarkupWindowTest, BlankTableDialogKeepsOpenUntilTheSizeIsSet) {
    setState("|");
    QString refusal;
    gui_support::whenModal([&](QWidget* dialog) {
        // The inner handler is registered before OK is clicked on the empty dialog, because that
        // click raises the message box and does not return until the box is gone.
        gui_support::whenModal(
            [&](QWidget* box) {
                if (auto* message = qobject_cast<QMessageBox*>(box)) refusal = message->text();
                // The box is dismissed first, then the same dialog is filled in and accepted,
                // which works only if the refusal left it open.
                gui_support::clickButton(box, "OK");
                type(dialog, 101, "1");
                type(dialog, 102, "1");
                controlOf<QCheckBox>(dialog, 103)->click();
                controlOf<QCheckBox>(dialog, 104)->click();
                gui_support::clickButton(dialog, "OK");
            },
            dialog);
        gui_support::clickButton(dialog, "OK");   // rows and columns still empty
    });
    window->actionFor(8691)->trigger();
    EXPECT_EQ(refusal, "Rows and colums must be set");
    // One row, one column and both boxes clicked give a single TH cell in a table with BORDER=1,
    // with the caret on the line after it.
    EXPECT_EQ(state(), "<TABLE BORDER=1>\r\n<TR><TH></TH></TR>\r\n</TABLE>\r\n|");
}

TEST_F(MarkupWindowTest, OwnerDetailsInsertsAndClosesOnlyByOk) {
    setState("|");
    bool openAfterEscape = false;
    QString creditTextName;
    gui_support::whenModal([&](QWidget* dialog) {
        creditTextName = controlOf<QLineEdit>(dialog, 105)->accessibleName();   // the box above, not "Home page:"
        type(dialog, 102, "Ann");
        controlOf<QCheckBox>(dialog, 109)->click();
        type(dialog, 105, "Made with");
        // Insert puts the text into the page but leaves the dialog up. Escape and close() are then
        // both tried, and openAfterEscape records that neither of them closed it.
        gui_support::clickButton(dialog, "Insert");
        QTest::keyClick(dialog, Qt::Key_Escape);
        dialog->close();
        openAfterEscape = dialog->isVisible();
        gui_support::clickButton(dialog, "OK");
    });
    window->actionFor(51)->trigger();
    EXPECT_TRUE(openAfterEscape);
    EXPECT_EQ(creditTextName, "Insert Marquill information and link");
    // Fields left blank still produce their markup, hence the empty HREF and the bare mailto:. The
    // home page address comes from the build settings, so the test follows whatever is configured
    // there.
    EXPECT_EQ(window->edit()->text(), std::string("<address> <A HREF=\"\">Ann</A> (<A HREF=\"mailto:\"></A>) Made with "
                                                  "<A HREF=\"") +
                                          build::homePage + "\">Marquill</a>.<br></address>");
}

// Browse in the text prompt: the link from the saved page, the focus on the field, and Enter
// then accepts the prompt instead of browsing again.
TEST_F(MarkupWindowTest, TextPromptBrowseLinksAndEnterAccepts) {
    std::filesystem::create_directories(dir.path() / "sounds");
    testing_support::writeFile(dir.file("sounds/sound one.wav"), "RIFF");
    // Links are made relative to the folder of the current page, so setting this path is what
    // shortens the chosen file to sounds/sound%20one.wav; the space in its name shows the
    // escaping.
    base::app().currentPath = dir.file("page.htm");
    setState("|");
    bool fieldFocused = false;
    gui_support::whenModal([&](QWidget* prompt) {
        // Once the file dialog is up: choose the file; once it has gone: Enter where the focus is.
        QTimer::singleShot(200, prompt, [&, prompt] {
            // Runs inside the chooser's own event loop, while the click that opened it is still
            // waiting to return. The comparison with prompt covers the case where no chooser has
            // come up.
            QWidget* chooser = QApplication::activeModalWidget();
            if (chooser && chooser != prompt && gui_support::nameField(chooser)) {
                gui_support::nameField(chooser)->setText(QString::fromStdString(dir.file("sounds/sound one.wav")));
                gui_support::pressAccept(chooser);
            }
            // A second delay lets the chooser finish closing and the focus settle before it is
            // examined. Both timers have the prompt as context object, so they do not fire once it
            // is destroyed.
            QTimer::singleShot(100, prompt, [&, prompt] {
                QWidget* focused = prompt->focusWidget();
                fieldFocused = focused == controlOf<QLineEdit>(prompt, 101);
                // If the focus is elsewhere, Escape goes to the prompt instead, so the test ends
                // with a failed check and does not wait forever on an open dialog.
                QTest::keyClick(fieldFocused ? focused : prompt, fieldFocused ? Qt::Key_Return : Qt::Key_Escape);
            });
        });
        // The timers must already be set, since this click blocks while the chooser is open. A
        // real mouse click also takes the focus away from the field, so finding it back there
        // later proves something.
        QTest::mouseClick(controlOf<QPushButton>(prompt, 102), Qt::LeftButton);   // the button takes the focus
    });
    window->actionFor(2063)->trigger();   // Background Sound, a prompt with Browse
    EXPECT_TRUE(fieldFocused);
    EXPECT_EQ(window->edit()->text(), "<BGSOUND src=\"sounds/sound%20one.wav\">");
}

TEST_F(MarkupWindowTest, NameHeadingsThenTableOfContentsFromTheToolsMenu) {
    // One lower-case and one upper-case heading, at levels 1 and 2, show that tags are matched in
    // either case and keep their spelling.
    setState("|<h1>Intro</h1>\r\n<H2>A Long Heading Here</H2>");
    bool fieldsDisabledAtFirst = false;
    gui_support::whenModal([&](QWidget* dialog) {
        auto* from = dialog->findChild<QLineEdit*>("control103");
        auto* to = dialog->findChild<QLineEdit*>("control104");
        fieldsDisabledAtFirst = !from->isEnabled() && !to->isEnabled();
        dialog->findChild<QRadioButton*>("control102")->click();
        // The range 1 to 2 covers both headings, so each should receive an anchor.
        from->setText("1");
        to->setText("2");
        gui_support::clickButton(dialog, "Ok");
    });
    window->actionFor(521)->trigger();
    EXPECT_TRUE(fieldsDisabledAtFirst);
    // Anchor names drop the blanks and stop at 10 characters: "A Long Heading Here" becomes
    // ALongHeadi, while Intro is short enough to stay whole.
    EXPECT_EQ(window->edit()->text(),
              "<h1><A NAME=\"Intro\">Intro</A></h1>\r\n"
              "<H2><A NAME=\"ALongHeadi\">A Long Heading Here</A></H2>");
    // A single undo takes out both anchors, so the command is one undo step however many headings
    // it changes.
    window->edit()->undo();
    EXPECT_EQ(window->edit()->text(), "<h1>Intro</h1>\r\n<H2>A Long Heading Here</H2>");
    window->edit()->redo();
    // The table of contents goes in at the caret, so the caret is put at the top first. The
    // anchors restored by redo supply its link targets.
    window->edit()->setSelection(0, 0);

    window->actionFor(52)->trigger();
    EXPECT_EQ(state(),
              "<A HREF=\"#Intro\">Intro</A>\r\n<A HREF=\"#ALongHeadi\">A Long Heading Here</A>\r\n|"
              "<h1><A NAME=\"Intro\">Intro</A></h1>\r\n<H2><A NAME=\"ALongHeadi\">A Long Heading Here</A></H2>");
    // An override cursor set while the commands ran must have been restored, or the whole
    // application would keep showing it.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MarkupWindowTest, DelimitedTablesFromTheirMenus) {
    const std::string data = dir.file("data.csv");
    // The quoted field contains a comma, which separates a parser that honours quotes from one
    // that splits at every comma.
    testing_support::writeFile(data, "\"a,1\",b\nc,d\n");
    struct Case {
        int command;
        bool firstRow;
        std::string table;
    };
    // Command 868 reads "a,1" as one cell and, with the box ticked, makes the first row TH.
    // Command 869 finds no delimiter in this data, so each line becomes one cell with its quotes
    // and commas kept.
    const Case cases[] = {
        {868, true, "<TABLE BORDER=1>\r\n<TR><TH>a,1</TH><TH>b</TH></TR>\r\n<TR><TD>c</TD><TD>d</TD></TR>\r\n</TABLE>"},
        {869, false, "<TABLE BORDER=1>\r\n<TR><TD>\"a,1\",b</TD></TR>\r\n<TR><TD>c,d</TD></TR>\r\n</TABLE>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        setState("x|");
        QString optionsCaption;
        gui_support::whenModal([&](QWidget* files) {
            // The options dialog follows once a file is accepted, so its handler is registered
            // before pressAccept() below.
            gui_support::whenModal(
                [&](QWidget* options) {
                    optionsCaption = options->windowTitle();
                    if (c.firstRow) options->findChild<QCheckBox*>("control103")->click();
                    gui_support::clickButton(options, "OK");
                },
                files);
            QLineEdit* name = gui_support::nameField(files);
            ASSERT_NE(name, nullptr);
            name->setText(QString::fromStdString(data));
            gui_support::pressAccept(files);
        });
        window->actionFor(c.command)->trigger();
        EXPECT_EQ(optionsCaption, "Insert Table");
        // The leading x shows that the table was inserted at the caret and did not replace the
        // page. Its rows end in CRLF although the data file uses LF.
        EXPECT_EQ(state(), "x" + c.table + "|");
    }
}
