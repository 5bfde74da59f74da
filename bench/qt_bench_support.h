// One offscreen application with the Qt platform installed, and one QScintilla edit control, for
// the benchmarks on the real control.
#pragma once

#include <QApplication>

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

}   // namespace bench_support
