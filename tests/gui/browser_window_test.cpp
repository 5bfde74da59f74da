// "Browsers Setup..." on the real window: the dialog built from its template, acted on by id.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include "base/app_state.h"
#include "base/commands.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_platform.h"
#include "shell/window_class.h"
#include "tests/core/browser_machine.h"
#include "tests/core/harness.h"
#include "tests/gui/gui_support.h"

using testing_support::readFile;
using testing_support::writeFile;

TEST(BrowserWindow, SetupDialogShowsTheBrowsersAndStoresWhatTheUserChooses) {
    testing_support::BrowserMachine machine;
    base::resetAppState();
    platform::qt::QtPlatform qtPlatform;
    platform::installPlatform(&qtPlatform);
    const std::string settings = machine.dir.file("marquill.ini");
    writeFile(settings, "[Browsers]\r\nlast1=/opt/b/browser\r\nlast2=/opt/a/browser\r\nID=7\r\n");
    base::app().settingsPath = settings;
    {
        platform::qt::QtMainWindow window(shell::MainWindowClass());
        window.create("");
        window.show();
        QStringList items;
        QString caption, shownNumber, numberName, numberAfterRadio;
        QImage picture;
        gui_support::whenModal([&](QWidget* dialog) {
            caption = dialog->windowTitle();
            auto* list = dialog->findChild<QListWidget*>("control104");
            auto* number = dialog->findChild<QLineEdit*>("control105");
            auto* netscape = dialog->findChild<QRadioButton*>("control106");
            ASSERT_TRUE(list && number && netscape && dialog->findChild<QLineEdit*>("control103"));
            for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
            shownNumber = number->text();
            numberName = number->accessibleName();
            netscape->click();
            numberAfterRadio = number->text();
            list->setCurrentRow(0);
            gui_support::clickButton(dialog, "Set Default");
            picture = dialog->grab().toImage();
            gui_support::clickButton(dialog, "OK");
        });
        window.actionFor(base::CMD_BROWSERS_SETUP)->trigger();
        EXPECT_EQ(caption, "Web Browsers Setup");
        EXPECT_EQ(items, (QStringList{"/opt/a/browser", "/opt/b/browser"}));
        EXPECT_EQ(shownNumber, "7");
        EXPECT_EQ(numberName, "Reload Value");   // the frame names the field that has no label
        EXPECT_EQ(numberAfterRadio, "32782");
        EXPECT_FALSE(picture.isNull());
        if (const char* shot = std::getenv("MARQUILL_SCREENSHOT")) picture.save(shot);
    }
    EXPECT_EQ(readFile(settings),
              "[Browsers]\r\nlast1=/opt/b/browser\r\nlast2=/opt/a/browser\r\nID=32782\r\nDefault=/opt/a/browser\r\n");
    gui_support::takePendingQuit();
    platform::installPlatform(nullptr);
}
