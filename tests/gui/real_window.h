// The real main window in a test: a fresh settings file in a temporary folder, the Qt platform
// installed, and the window started on demand, shown and active with the focus in the document.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <memory>
#include <string>
#include <string_view>

#include "base/app_state.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/scintilla_edit.h"
#include "shell/window_class.h"
#include "tests/core/harness.h"
#include "tests/gui/gui_support.h"

namespace gui_support {

class RealWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        base::resetAppState();
        platform::installPlatform(&qtPlatform);
        base::app().settingsPath = dir.file("marquill.ini");
    }
    void TearDown() override {
        window.reset();
        QApplication::processEvents();
        takePendingQuit();
        platform::installPlatform(nullptr);
    }
    // A window of its own on the command line, shown, the focus in the document.
    static std::unique_ptr<platform::qt::QtMainWindow> openWindow(const std::string& commandLine) {
        auto opened = std::make_unique<platform::qt::QtMainWindow>(shell::MainWindowClass());
        opened->create(commandLine);
        opened->show();
        QApplication::processEvents();
        opened->edit()->widget()->setFocus();
        return opened;
    }
    // The settings file holds the settings (when there are any) before the window is created.
    void start(std::string_view settings = "") {
        if (!settings.empty()) testing_support::writeFile(base::app().settingsPath, settings);
        window = std::make_unique<platform::qt::QtMainWindow>(shell::MainWindowClass());
        window->create("");
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        editor()->setFocus();
    }
    QWidget* editor() const { return window->edit()->widget(); }
    // The menu bar's popup with the given title, its items made as when it opens.
    static QMenu* openedPopup(QMainWindow& shown, const QString& title) {
        for (QAction* top : shown.QMainWindow::menuBar()->actions())
            if (top->text() == title && top->menu()) {
                emit top->menu()->aboutToShow();
                return top->menu();
            }
        return nullptr;
    }
    // The document with its selection pictured: "[" and "]" around it, "|" for the caret.
    std::string state() const {
        const platform::Selection s = window->edit()->selection();
        return testing_support::pictureOf(window->edit()->text(), s.start, s.end);
    }

    // Sets the document and its selection as pictured, then lets the window have its idle moment.
    void setState(std::string_view picture) {
        const auto p = testing_support::parsePicture(picture);
        window->edit()->setText(p.text);
        window->edit()->setSelection(p.start, p.end);
        QApplication::processEvents();
    }

    testing_support::TempDir dir;
    platform::qt::QtPlatform qtPlatform;
    std::unique_ptr<platform::qt::QtMainWindow> window;
};

}   // namespace gui_support
