// One offscreen application and one QScintilla edit control for the benchmarks on the real control.
#pragma once

#include <QApplication>

#include "platform/messages.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/scintilla_edit.h"
#include "resources/accelerators.h"

namespace bench_support {

inline platform::qt::ScintillaEdit& control() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    static platform::qt::QtPlatform qtPlatform;
    static platform::qt::ScintillaEdit* edit = [] {
        platform::installPlatform(&qtPlatform);
        auto* e = new platform::qt::ScintillaEdit(nullptr, resources::ACCELERATORS);
        e->setLimit(platform::EDIT_TEXT_LIMIT);
        return e;
    }();
    (void)application;
    return *edit;
}

}   // namespace bench_support
