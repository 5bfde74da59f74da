// Typing into the real main window with the status bar shown, beside the same typing with it
// hidden: the bar follows every key, so it must cost next to nothing.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "base/app_state.h"
#include "base/commands.h"
#include "bench/qt_bench_support.h"
#include "platform/messages.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/scintilla_edit.h"
#include "shell/window_class.h"

namespace {

// One started editor on a full page of long lines, the caret at the end of a middle line.
platform::qt::QtMainWindow& window() {
    bench_support::startApplication();
    static platform::qt::QtMainWindow* main = [] {
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / "marquill-bench-status";
        std::filesystem::create_directories(folder);
        base::app().settingsPath = (folder / "marquill.ini").string();
        auto* w = new platform::qt::QtMainWindow(shell::MainWindowClass());
        w->create("");
        w->show();
        w->edit()->setText(bench_support::longLinesPage(32000));
        bench_support::caretInTheMiddle(*w->edit());
        QApplication::processEvents();
        return w;
    }();
    return *main;
}

// A character typed and taken back, as the user types: each key is one change and one caret move.
void BM_TypeAndErase(benchmark::State& state) {
    platform::qt::QtMainWindow& w = window();
    const bool shown = state.range(0) != 0;
    if ((base::app().StatusBar != 0) != shown) w.send(platform::WM_COMMAND, base::CMD_STATUS_BAR, 0);
    QWidget* editor = w.edit()->widget();
    for (auto _ : state) {
        bench_support::typeAndErase(editor);
    }
}

// 0: the status bar hidden, the baseline; 1: shown.
BENCHMARK(BM_TypeAndErase)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}   // namespace

BENCHMARK_MAIN();
