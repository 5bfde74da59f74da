// The progress of long work on Qt: its dialog appears only once the work has taken half a
// second, says what is done, and cancels only cancellable work.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

#include "platform/qt/qt_progress.h"

using platform::ProgressStyle;
using platform::qt::QtProgress;

namespace {

// Found by object name among the top-level windows; the cast relies on only a QProgressDialog
// bearing that name. A dialog that exists but is hidden counts as none.
QProgressDialog* shownProgress() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "progressDialog" && w->isVisible()) return static_cast<QProgressDialog*>(w);
    return nullptr;
}

}   // namespace

TEST(QtProgress, AppearsAfterHalfASecondAndCancelsCancellableWork) {
    QtProgress progress(nullptr, "Converting the page into page.txt", 10, ProgressStyle::Cancellable);
    EXPECT_TRUE(progress.advance(1));
    EXPECT_EQ(shownProgress(), nullptr);
    // 50 ms beyond the half second, so that the next advance falls after it.
    QTest::qWait(550);
    EXPECT_TRUE(progress.advance(2));
    QProgressDialog* shown = shownProgress();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->labelText(), "Converting the page into page.txt");
    // 2 of 10 units reads as 200, in thousandths of the work.
    EXPECT_EQ(shown->value(), 200);
    EXPECT_TRUE(shown->isModal());
    QPushButton* cancel = shown->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), "Cancel");
    // The click itself stops nothing: the work learns of it when its next advance returns false.
    cancel->click();
    EXPECT_FALSE(progress.advance(3));
}

TEST(QtProgress, WorkThatCannotStopHasNoCancelButton) {
    for (const ProgressStyle style : {ProgressStyle::Blocking, ProgressStyle::BesideDialog}) {
        QtProgress progress(nullptr, "Printing page.htm", 4, style);
        // No advance comes before the wait, yet the first one after it shows the dialog, so the
        // half second runs from construction. Each round's progress is destroyed before the next
        // begins.
        QTest::qWait(550);
        EXPECT_TRUE(progress.advance(1));
        QProgressDialog* shown = shownProgress();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->findChild<QPushButton*>(), nullptr);
        EXPECT_EQ(shown->isModal(), style == ProgressStyle::Blocking);
    }
}
