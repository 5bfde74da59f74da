// The real window watching its page's file: a file rewritten in place, replaced by rename or
// deleted by another program is asked or told about; the window's own saves are not.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/app_state.h"
#include "base/message_boxes.h"
#include "platform/qt/qt_text.h"
#include "shell/page_watch.h"
#include "tests/gui/real_window.h"

using testing_support::readFile;
using testing_support::writeFile;

namespace {

const std::string CHANGED = base::FormatWithArgument(shell::CHANGED_TEXT, "page.htm");
const std::string CHANGED_UNSAVED = base::FormatWithArgument(shell::CHANGED_UNSAVED_TEXT, "page.htm");
const std::string GONE = base::FormatWithArgument(shell::GONE_TEXT, "page.htm");

class PageWatchWindowTest : public gui_support::RealWindowTest {
protected:
    void SetUp() override {
        RealWindowTest::SetUp();
        page = dir.file("page.htm");
        writeFile(page, "<P>old</P>\n");
        opened = openWindow(page);
    }
    void TearDown() override {
        opened.reset();
        RealWindowTest::TearDown();
    }

    static constexpr int FOLLOWING_MS = 400;
    // The texts of the message boxes that come up within the time, each answered with the button.
    static std::vector<std::string> boxesWithin(int milliseconds, const QString& button) {
        std::vector<std::string> texts;
        QTimer answering;
        QObject::connect(&answering, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts.push_back(platform::qt::toBytes(box->text()));
                gui_support::clickButton(box, button);
            }
        });
        answering.start(10);
        // Once one has come, a little longer, for any that would follow it.
        if (QTest::qWaitFor([&] { return !texts.empty(); }, milliseconds)) QTest::qWait(FOLLOWING_MS);
        return texts;
    }
    void typeAtStart(const char* keys) {
        opened->edit()->setSelection(0, 0);
        QTest::keyClicks(opened->edit()->widget(), keys);
    }

    std::string page;
    std::unique_ptr<platform::qt::QtMainWindow> opened;
};

constexpr int WAIT_MS = 1500;   // the watch's quiet moment and the system's report, with room

}   // namespace

TEST_F(PageWatchWindowTest, ARewriteInPlaceIsAskedAboutAndYesReloads) {
    writeFile(page, "<P>news</P>\n");
    EXPECT_EQ(boxesWithin(WAIT_MS, "Yes"), std::vector<std::string>{CHANGED});
    EXPECT_EQ(opened->edit()->text(), "<P>news</P>\r\n");
    EXPECT_EQ(base::app().modified, 0);
    // Still watched: the next rewrite is asked about too.
    writeFile(page, "<P>newer</P>\n");
    EXPECT_EQ(boxesWithin(WAIT_MS, "No"), std::vector<std::string>{CHANGED});
    EXPECT_EQ(opened->edit()->text(), "<P>news</P>\r\n");
}

TEST_F(PageWatchWindowTest, AReplacementByRenameWithUnsavedChangesThenUndo) {
    typeAtStart("x");
    writeFile(page + ".new", "<P>renamed</P>\n");
    std::filesystem::rename(page + ".new", page);
    EXPECT_EQ(boxesWithin(WAIT_MS, "Yes"), std::vector<std::string>{CHANGED_UNSAVED});
    EXPECT_EQ(opened->edit()->text(), "<P>renamed</P>\r\n");
    QTest::keyClick(opened->edit()->widget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(opened->edit()->text(), "x<P>old</P>\r\n");
}

TEST_F(PageWatchWindowTest, AFileReplacedByRenameIsWatchedInItsTurn) {
    writeFile(page + ".new", "<P>old</P>\n");   // as a checkout that changes nothing writes it
    std::filesystem::rename(page + ".new", page);
    EXPECT_EQ(boxesWithin(WAIT_MS, "No"), std::vector<std::string>{});
    writeFile(page, "<P>news</P>\n");
    EXPECT_EQ(boxesWithin(WAIT_MS, "No"), std::vector<std::string>{CHANGED});
}

TEST_F(PageWatchWindowTest, ADeletedPageIsToldOnceAndSaveWritesItAgain) {
    std::filesystem::remove(page);
    EXPECT_EQ(boxesWithin(WAIT_MS, "OK"), std::vector<std::string>{GONE});
    opened->activateWindow();
    EXPECT_EQ(boxesWithin(WAIT_MS / 2, "OK"), std::vector<std::string>{});
    QTest::keyClick(opened->edit()->widget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(readFile(page), "<P>old</P>\n");
    EXPECT_EQ(boxesWithin(WAIT_MS, "OK"), std::vector<std::string>{});
}

TEST_F(PageWatchWindowTest, OurOwnSavesAskNothing) {
    for (const char* typed : {"a", "b"}) {
        typeAtStart(typed);
        QTest::keyClick(opened->edit()->widget(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(boxesWithin(WAIT_MS, "Yes"), std::vector<std::string>{}) << typed;
    }
    EXPECT_EQ(readFile(page), "ba<P>old</P>\n");
    // And after them the watch still sees another program's change.
    writeFile(page, "<P>theirs</P>\n");
    EXPECT_EQ(boxesWithin(WAIT_MS, "Yes"), std::vector<std::string>{CHANGED});
}
