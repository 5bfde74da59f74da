// A large page in the real window, offscreen: with LargePages on it opens, takes edits at its end
// and a Replace All as one undo step, and is saved byte for byte; with it off the window refuses
// it with the size message, as it always did.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

#include "base/app_state.h"
#include "base/commands.h"
#include "bench/realistic_page.h"
#include "resources/find_templates.h"
#include "tests/gui/real_window.h"

using testing_support::readFile;
using testing_support::writeFile;

namespace {

constexpr std::size_t PAGE_BYTES = 5 * bench_support::MEGABYTE;

class LargePagesWindowTest : public gui_support::RealWindowTest {
protected:
    std::string page = dir.file("large.htm");
    std::string bytes = bench_support::realisticPage(PAGE_BYTES);
    void SetUp() override {
        RealWindowTest::SetUp();
        writeFile(page, bytes);
    }
    static QWidget* control(QWidget* dialog, int id) {
        return dialog->findChild<QWidget*>(QStringLiteral("control%1").arg(id));
    }
};

// Every "page" of the text as "pages".
std::string replaced(const std::string& text) {
    std::string out;
    for (std::size_t at = 0;;) {
        const std::size_t next = text.find("page", at);
        out.append(text, at, (next == std::string::npos ? text.size() : next) - at);
        if (next == std::string::npos) return out;
        out += "pages";
        at = next + 4;
    }
}

// Answers the next message boxes with OK, keeping their texts.
void answerBoxes(std::vector<QString>& texts, int count) {
    if (count == 0) return;
    gui_support::whenModal([&texts, count](QWidget* box) {
        texts.push_back(static_cast<QMessageBox*>(box)->text());
        answerBoxes(texts, count - 1);
        gui_support::clickButton(box, "OK");
    });
}

}   // namespace

TEST_F(LargePagesWindowTest, OpensEditsReplacesAndSavesAFiveMegabytePage) {
    writeFile(base::app().settingsPath, "[Options]\r\nLargePages=1\r\n");
    window = openWindow(page);
    platform::qt::ScintillaEdit& edit = *window->edit();
    ASSERT_EQ(edit.length(), static_cast<int>(bytes.size()));
    EXPECT_EQ(window->windowTitle(), "large.htm - Marquill");

    edit.setSelection(edit.length(), edit.length());
    QTest::keyClicks(editor(), "<P>end</P>");
    const std::string typed = bytes + "<P>end</P>";
    EXPECT_EQ(edit.text(), typed);

    edit.setSelection(0, 0);
    window->actionFor(base::CMD_REPLACE)->trigger();
    QWidget* dialog = QApplication::activeWindow();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "ReplaceDlgBox" && w->isVisible()) dialog = w;
    ASSERT_EQ(dialog->objectName(), "ReplaceDlgBox");
    static_cast<QLineEdit*>(control(dialog, resources::IDC_FIND_WHAT))->setText("page");
    static_cast<QLineEdit*>(control(dialog, resources::IDC_REPLACE_WITH))->setText("pages");
    static_cast<QPushButton*>(control(dialog, resources::IDC_REPLACE_ALL))->click();
    EXPECT_EQ(edit.text(), replaced(typed));
    window->actionFor(base::CMD_UNDO)->trigger();
    EXPECT_EQ(edit.text(), typed);   // the whole Replace All in one step
    window->actionFor(base::CMD_REDO)->trigger();
    static_cast<QPushButton*>(control(dialog, platform::IDCANCEL))->click();

    window->actionFor(base::CMD_SAVE)->trigger();
    EXPECT_EQ(readFile(page), replaced(typed));
    EXPECT_EQ(base::app().modified, 0);
}

TEST_F(LargePagesWindowTest, WithTheOptionOffThePageIsRefusedWithTheSizeMessage) {
    std::vector<QString> shown;
    answerBoxes(shown, 2);
    window = openWindow(page);
    EXPECT_EQ(shown, (std::vector<QString>{"I am sorry but I am too small to open files bigger than 32k. Please use "
                                           "pagesnip (supplied) to cut up this file.",
                                           "File large.htm cannot be read!"}));
    EXPECT_EQ(window->edit()->length(), 0);
    EXPECT_EQ(window->windowTitle(), "(untitled) - Marquill");
}
