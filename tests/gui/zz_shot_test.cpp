/*
 * Saves three PNG images for a person to look at: the main window, a band near its top tripled in
 * size, and a strip of toolbar pictures. Nothing is asserted.
 */
#include <gtest/gtest.h>
#include <QTest>
#include <QPixmap>
#include "base/app_state.h"
#include "platform/qt/qt_picture.h"
#include "resources/toolbar_pictures.h"
#include <QPainter>
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_platform.h"
#include "shell/window_class.h"
#include "tests/core/harness.h"
#include "tests/gui/gui_support.h"
TEST(Shot, Window) {
    testing_support::TempDir dir;
    platform::qt::QtPlatform qtPlatform;
    base::resetAppState();
    platform::installPlatform(&qtPlatform);
    base::app().settingsPath = dir.file("marquill.ini");
    if (getenv("SHOT_INI")) testing_support::writeFile(base::app().settingsPath, getenv("SHOT_INI"));
    auto window = std::make_unique<platform::qt::QtMainWindow>(shell::MainWindowClass());
    window->create("");
    window->show();
    QTest::qWait(200);
    window->grab().save("/tmp/shot.png");
    window->grab(QRect(0, 20, 700, 30)).scaled(2100, 90).save("/tmp/bar.png");
    auto pics = resources::toolbarPictures();
    // Picture i stands in the 40-pixel cell that starts at x = 40i, with its 16x16 icon centred
    // below it: 12 + 16 + 12 = 40.
    QPixmap strip(40 * 27, 60); strip.fill(Qt::white);
    { QPainter p(&strip);
      for (int i = 0; i < 27; ++i) { platform::qt::paintPicture(p, QRectF(i * 40 + 4, 4, 32, 32), pics[i]);
        p.drawPixmap(i * 40 + 12, 40, platform::qt::iconOf(pics[i]).pixmap(16, 16)); } }
    strip.scaled(40*27*2/2, 120).save("/tmp/strip.png");
    // The window is destroyed while its platform is still installed; the pointer is cleared before
    // the local qtPlatform goes.
    window.reset();
    gui_support::takePendingQuit();
    platform::installPlatform(nullptr);
}
