// One offscreen application with the Qt platform installed, and one QScintilla edit control, for
// the benchmarks on the real control.
#pragma once

#include <QApplication>
#include <QKeyEvent>

#include <string>

#include "base/size_rule.h"
#include "platform/messages.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/scintilla_edit.h"
#include "resources/accelerators.h"

namespace bench_support {

// Created at the first call, for the whole run.
inline void startApplication() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    static platform::qt::QtPlatform qtPlatform;
    static const bool installed = [] {
        platform::installPlatform(&qtPlatform);
        return true;
    }();
    (void)application;
    (void)installed;
}

inline platform::qt::ScintillaEdit& control() {
    startApplication();
    static platform::qt::ScintillaEdit* edit = [] {
        auto* e = new platform::qt::ScintillaEdit(nullptr, resources::ACCELERATORS);
        e->setLimit(base::sizeRule().editLimit);
        return e;
    }();
    return *edit;
}

// Lines of 190 letters and a bold word, as many as fit in the bytes.
inline std::string longLinesPage(std::size_t bytes) {
    std::string page;
    const std::string line = std::string(190, 'a') + "<B>b</B>\r\n";
    while (page.size() + line.size() <= bytes) page += line;
    return page;
}

// The caret after the letters of the middle line of a long-lines page.
inline void caretInTheMiddle(platform::EditControl& edit) {
    const int middle = edit.lineIndex(edit.lineCount() / 2);
    edit.setSelection(middle + 190, middle + 190);
}

inline void press(QWidget* editor, int key, const QString& text) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(editor, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(editor, &up);
}

// A character typed and taken back, as the user types: each key is one change and one caret
// move, and what they set off is handled.
inline void typeAndErase(QWidget* editor) {
    press(editor, Qt::Key_X, QStringLiteral("x"));
    press(editor, Qt::Key_Backspace, QString());
    QApplication::processEvents();
}

}   // namespace bench_support
