// The first window on screens of their own: a laptop's 1366 x 768 at 144 dpi and a 1920 x 1080
// desktop. Each runs in a ctest entry of its own, on the offscreen screen its name says; on any
// other screen it is skipped.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>

#include <cmath>

#include "tests/gui/real_window.h"

namespace {

// The screen's size in its own pixels, which its logical size gives to within one of them.
bool onScreen(QSize pixels, qreal ratio) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSizeF shown = QSizeF(screen->geometry().size()) * ratio;
    return screen->devicePixelRatio() == ratio && std::abs(shown.width() - pixels.width()) <= ratio &&
           std::abs(shown.height() - pixels.height()) <= ratio;
}

class SmallScreen144Dpi : public gui_support::RealWindowTest {};
class WideScreen : public gui_support::RealWindowTest {};

}   // namespace

TEST_F(SmallScreen144Dpi, TheFirstWindowOpensInsideTheScreenWithItsStatusBarShown) {
    if (!onScreen({1366, 768}, 1.5)) GTEST_SKIP() << "needs the 1366 x 768 screen at 144 dpi";
    start();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(area.contains(window->frameGeometry()))
        << window->frameGeometry().width() << "x" << window->frameGeometry().height();
    const QWidget* status = window->statusBar();
    ASSERT_TRUE(status->isVisible());
    EXPECT_LE(status->mapToGlobal(QPoint(0, status->height())).y(), area.bottom() + 1);
}

TEST_F(WideScreen, EveryMenuTitleShowsWithAnElevenPointFont) {
    if (!onScreen({1920, 1080}, 1.0)) GTEST_SKIP() << "needs the 1920 x 1080 screen at 96 dpi";
    const QFont usual = QApplication::font();
    QFont large = usual;
    large.setPointSize(11);
    QApplication::setFont(large);
    start();
    QMenuBar* bar = window->QMainWindow::menuBar();
    EXPECT_EQ(bar->actions().size(), 14);
    for (QAction* title : bar->actions()) {
        const QRect shown = bar->actionGeometry(title);
        EXPECT_FALSE(shown.isEmpty()) << title->text().toStdString();
        EXPECT_LE(shown.right(), bar->width()) << title->text().toStdString();
    }
    const auto* more = bar->findChild<QToolButton*>("qt_menubar_ext_button");
    EXPECT_TRUE(!more || !more->isVisible()) << "titles hidden behind the extension button";
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(window->frameGeometry()));
    window.reset();
    QApplication::setFont(usual);
}
