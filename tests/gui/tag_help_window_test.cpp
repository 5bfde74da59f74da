// The tag at the caret in the real window: QScintilla's indicators on both tags after a caret
// move, the element path in the status bar, and Go to Matching Tag and Select Element from the
// Edit menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <string>

#include "platform/qt/qt_main_window.h"
#include "platform/qt/scintilla_edit.h"
#include "tests/gui/real_window.h"

namespace {

using platform::TagMark;

// Tests the help given for the tag at the caret: marks on a tag and its partner, the element path,
// the two Edit menu commands and the completion of tags. These rest on a tree of the text that is
// built by a background job, so a test sets the text, lets the tree arrive with settle(), and then
// presses keys or triggers commands. Marks and path are compared after a caret move and another
// round of events. Results are read back as text with signs for the caret, the selection and the
// marks.
class TagHelpWindowTest : public gui_support::RealWindowTest {
protected:
    void SetUp() override {
        RealWindowTest::SetUp();
        start();
    }
    // Lets the tree of the text come back from its worker, and a build that follows it.
    void settle() {
        // Waiting ends the job on the worker, and processing events then delivers its result here,
        // which may start the next job; hence more than one round.
        for (int i = 0; i < 3; ++i) {
            qtPlatform.background().waitForJobs();
            QApplication::processEvents();
        }
    }
    // The page as the indicators mark it: «matched» and ‹unmatched›.
    std::string marked() const {
        platform::qt::ScintillaEdit& edit = *window->edit();
        const std::string text = edit.text();
        std::string out;
        // Positions are byte offsets, as in the string from text(), and a value of 0 means the
        // indicator does not cover that byte.
        const auto at = [&](TagMark mark, long position) {
            return edit.SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT,
                                      static_cast<unsigned long>(edit.tagIndicator(mark)), position) != 0;
        };
        // Runs one past the last byte, so that a mark reaching the end of the text, such as one on
        // a final </TABLE>, still gets its closing sign.
        for (long i = 0; i <= static_cast<long>(text.size()); ++i) {
            for (TagMark mark : {TagMark::Matched, TagMark::Unmatched}) {
                const char* open = mark == TagMark::Matched ? "«" : "‹";
                const char* close = mark == TagMark::Matched ? "»" : "›";
                const bool here = i < static_cast<long>(text.size()) && at(mark, i);
                const bool before = i > 0 && at(mark, i - 1);
                // A sign is written where the mark changes between byte i - 1 and byte i. Two
                // ranges of the same mark that touch therefore come out as one.
                if (before && !here) out += close;
                if (here && !before) out += open;
            }
            if (i < static_cast<long>(text.size())) out += text[static_cast<std::size_t>(i)];
        }
        return out;
    }
    QAction* editMenuItem(const QString& text) {
        QMenu* edit = openedPopup(*window, QStringLiteral("&Edit"));
        if (!edit) return nullptr;
        // The text has to match in full, with the & of the mnemonic and the shortcut after the
        // tab.
        for (QAction* action : edit->actions())
            if (action->text() == text) return action;
        return nullptr;
    }
};

}   // namespace

TEST_F(TagHelpWindowTest, TheIndicatorsMarkBothTagsAfterACaretMove) {
    setState("<TABLE><TR><TD>a</TD></TR></TABLE>|");
    settle();
    QTest::keyClick(editor(), Qt::Key_Home);
    QApplication::processEvents();   // the caret move is told when the control is drawn
    EXPECT_EQ(marked(), "«<TABLE>»<TR><TD>a</TD></TR>«</TABLE>»");
    // Sixteen steps pass <TABLE>, <TR>, <TD> and the a: 7 + 4 + 4 + 1.
    for (int i = 0; i < 16; ++i) QTest::keyClick(editor(), Qt::Key_Right);
    QApplication::processEvents();
    EXPECT_EQ(state(), "<TABLE><TR><TD>a|</TD></TR></TABLE>");
    EXPECT_EQ(marked(), "<TABLE><TR>«<TD>»a«</TD>»</TR></TABLE>");
    const auto* path = window->findChild<QLabel*>(QStringLiteral("statusElementPath"));
    ASSERT_NE(path, nullptr);
    // The path comes from the tree and not from the tags typed, so it holds html, body and tbody,
    // which the text leaves out.
    EXPECT_EQ(path->text(), "html > body > table > tbody > tr > td");
    EXPECT_EQ(path->accessibleName(), path->text());

    setState("<DIV>x|");
    settle();
    QTest::keyClick(editor(), Qt::Key_Home);
    QApplication::processEvents();
    EXPECT_EQ(marked(), "‹<DIV>›x");
}

TEST_F(TagHelpWindowTest, GoToMatchingTagAndSelectElementFromTheEditMenu) {
    QAction* go = editMenuItem(QStringLiteral("Go to &Matching Tag\tCtrl+M"));
    QAction* select = editMenuItem(QStringLiteral("Select &Element\tCtrl+Shift+A"));
    ASSERT_TRUE(go && select);

    setState("<T|ABLE><TR><TD>a</TABLE>");
    go->trigger();   // right after the text changed: done once its tree is there
    settle();
    // The caret keeps its place within the name: after the T in <TABLE>, it lands after the T in
    // </TABLE>.
    EXPECT_EQ(state(), "<TABLE><TR><TD>a</T|ABLE>");
    // The text is unchanged since the tree arrived, so this jump back happens at once, without
    // settle().
    go->trigger();
    EXPECT_EQ(state(), "<T|ABLE><TR><TD>a</TABLE>");

    setState("<P>a <B>b|old</B></P>");
    select->trigger();
    settle();
    EXPECT_EQ(state(), "<P>a [<B>bold</B>]</P>");
    select->trigger();
    // With an element already selected the command moves out to its parent, here from B to P.
    EXPECT_EQ(state(), "[<P>a <B>bold</B></P>]");
}

TEST_F(TagHelpWindowTest, CtrlSpaceCompletesAnEndTagAndReturnTakesIt) {
    setState("<TABLE><TR><Td>a</|");
    settle();
    QTest::keyClick(editor(), Qt::Key_Space, Qt::ControlModifier);
    settle();
    platform::qt::ScintillaEdit& edit = *window->edit();
    // Return would break the line if no list were open, so the test stops here in that case.
    ASSERT_NE(edit.SendScintilla(QsciScintillaBase::SCI_AUTOCACTIVE), 0) << "the list is shown";
    QTest::keyClick(editor(), Qt::Key_Return);
    QApplication::processEvents();
    // The end tag copies the spelling of its start tag, Td, and the caret ends up behind it.
    EXPECT_EQ(state(), "<TABLE><TR><Td>a</Td>|");

    setState("<P>one <t|");
    settle();
    QTest::keyClicks(editor(), "a");
    QTest::keyClick(editor(), Qt::Key_Space, Qt::ControlModifier);
    settle();
    ASSERT_NE(edit.SendScintilla(QsciScintillaBase::SCI_AUTOCACTIVE), 0);
    QTest::keyClick(editor(), Qt::Key_Escape);
    EXPECT_EQ(edit.SendScintilla(QsciScintillaBase::SCI_AUTOCACTIVE), 0);
    EXPECT_EQ(state(), "<P>one <ta|") << "Escape leaves the text as typed";
}

TEST_F(TagHelpWindowTest, TypingGivesExactlyItsKeysWithTheOptionOffAndCompletesWithItOn) {
    setState("|");
    QTest::keyClicks(editor(), "<P>one</P>");
    settle();
    EXPECT_EQ(window->edit()->text(), "<P>one</P>");
    EXPECT_EQ(window->edit()->SendScintilla(QsciScintillaBase::SCI_AUTOCACTIVE), 0);

    base::app().options.CompleteAsYouType = 1;
    setState("<UL>|");
    QTest::keyClicks(editor(), "<LI>one</");
    settle();
    // The typed </ is completed with the innermost open element, LI and not UL.
    EXPECT_EQ(state(), "<UL><LI>one</LI>|");
}
