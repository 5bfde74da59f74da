// Check Page and Tidy Page on the real window, offscreen: the findings list below the text, the
// margin mark, the squiggle and the message under the caret's line, F4, and Tidy Page's undo.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QLabel>
#include <QTest>
#include <QTreeView>

#include "base/commands.h"
#include "platform/qt/findings_panel.h"
#include "platform/qt/text_marks.h"
#include "tests/gui/real_window.h"

namespace {

class PageCheckWindowTest : public gui_support::RealWindowTest {
protected:
    void SetUp() override {
        RealWindowTest::SetUp();
        start();
    }
    platform::qt::ScintillaEdit& edit() { return *window->edit(); }
    // Runs the menu item and lets the check's worker hand its result back.
    void check() {
        window->actionFor(base::CMD_CHECK_PAGE)->trigger();
        qtPlatform.background().waitForJobs();
        QApplication::processEvents();
    }
    QTreeView* list() { return window->findingsPanel()->view(); }
    QString row(int r, int column) { return list()->model()->index(r, column).data().toString(); }
};

constexpr std::string_view PAGE =
    "<!DOCTYPE html>\r\n<html><head><title>t</title></head><body>\r\n"
    "<p>one <span>two</p>\r\n\t<img src=\"a.png\">\r\n</body></html>\r\n";

TEST_F(PageCheckWindowTest, TheListTheMarksAndF4) {
    setState(std::string(PAGE) + "|");
    EXPECT_EQ(window->actionFor(base::CMD_CHECK_PAGE)->text(), "&Check Page\tF7");
    check();
    ASSERT_TRUE(window->findingsPanel() && window->findingsPanel()->isVisible());
    ASSERT_EQ(list()->model()->rowCount(), 3);
    EXPECT_EQ(row(0, 0), "line 3, column 8");
    EXPECT_EQ(row(0, 1), "missing </span> before </p>");
    EXPECT_EQ(list()->accessibleName(), "Findings");
    // The margin shows a mark on lines 3 and 4 (Scintilla counts from 0), and only there.
    EXPECT_NE(edit().markersAtLine(2), 0u);
    EXPECT_NE(edit().markersAtLine(3), 0u);
    EXPECT_EQ(edit().markersAtLine(1), 0u);
    EXPECT_GT(edit().marginWidth(1), 0);
    // F4 goes to the first finding; its line's messages show below it.
    QTest::keyClick(editor(), Qt::Key_F4);
    QApplication::processEvents();
    EXPECT_EQ(state().substr(state().find('|'), 7), "|<span>");
    EXPECT_EQ(edit().textMarks().annotatedLine(), 2);
    EXPECT_EQ(edit().annotation(2), "missing </span> before </p>");
    QTest::keyClick(editor(), Qt::Key_F4);
    QApplication::processEvents();
    EXPECT_EQ(edit().annotation(3), "inserting implicit <span>\n<img> lacks \"alt\" attribute");
    EXPECT_TRUE(edit().annotation(2).isEmpty()) << "only the caret's line shows its messages";
    const long place = edit().SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    EXPECT_NE(edit().SendScintilla(QsciScintillaBase::SCI_INDICATORALLONFOR, place), 0L) << "the place is underlined";
    // Escape in the list closes it and removes the marks.
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_Escape);
    EXPECT_FALSE(window->findingsPanel()->isVisible());
    EXPECT_EQ(edit().markersAtLine(2), 0u);
    EXPECT_EQ(edit().marginWidth(1), 0);
}

TEST_F(PageCheckWindowTest, ActivatingARowPutsTheCaretOnItsPlace) {
    setState(std::string(PAGE) + "|");
    check();
    list()->setFocus();
    list()->setCurrentIndex(list()->model()->index(2, 0));
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_EQ(state().substr(state().find('|'), 5), "|<img");
}

TEST_F(PageCheckWindowTest, ACleanPageSaysSoAndTidyPageIsOneUndoStep) {
    setState("<html><head><title>t</title></head><body><p>one<p>|two</body></html>");
    window->actionFor(base::CMD_TIDY_PAGE)->trigger();
    EXPECT_EQ(edit().text(),
              "<!DOCTYPE html>\r\n<HTML>\r\n<HEAD>\r\n  <TITLE>t</TITLE>\r\n</HEAD>\r\n<BODY>\r\n"
              "  <P>one</P>\r\n  <P>two</P>\r\n</BODY>\r\n</HTML>\r\n");
    check();
    auto* empty = window->findingsPanel()->findChild<QLabel*>("findingsEmpty");
    ASSERT_TRUE(empty && empty->isVisible());
    EXPECT_EQ(empty->text(), "No problems found");
    window->actionFor(base::CMD_UNDO)->trigger();
    EXPECT_EQ(edit().text(), "<html><head><title>t</title></head><body><p>one<p>two</body></html>");
}

}   // namespace
