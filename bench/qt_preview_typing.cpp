// Typing into the real main window with Preview as you type on, beside the same typing with it
// off: each key restarts the pause, which must cost next to nothing (goal: within 1.05 times).
#include <benchmark/benchmark.h>

#include <QApplication>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/app_state.h"
#include "bench/qt_bench_support.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/scintilla_edit.h"
#include "shell/window_class.h"

namespace {

// One started editor on a saved page of 31 000 bytes, the caret in a middle line, a Chromium-family
// default browser: with the option on, every key is a change the preview waits on.
platform::qt::QtMainWindow& window() {
    bench_support::startApplication();
    static platform::qt::QtMainWindow* main = [] {
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / "marquill-bench-preview-typing";
        std::filesystem::create_directories(folder);
        base::app().settingsPath = (folder / "marquill.ini").string();
        std::ofstream(base::app().settingsPath) << "[Browsers]\r\nDefault=/usr/bin/chromium\r\n";
        const std::string path = (folder / "page.htm").string();
        // Within the 32 000 bytes a page may have to open.
        std::ofstream(path, std::ios::binary) << bench_support::longLinesPage(31000);
        auto* w = new platform::qt::QtMainWindow(shell::MainWindowClass());
        w->create(path);
        w->show();
        bench_support::caretInTheMiddle(*w->edit());
        QApplication::processEvents();
        return w;
    }();
    return *main;
}

// A character typed and taken back, as the user types: two changes, each restarting the pause.
void BM_TypeAndErase(benchmark::State& state) {
    QWidget* editor = window().edit()->widget();
    base::app().options.PreviewAsYouType = static_cast<int>(state.range(0));
    for (auto _ : state) {
        bench_support::typeAndErase(editor);
    }
}

// 0: preview off, the baseline; 1: on.
BENCHMARK(BM_TypeAndErase)->Arg(0)->Arg(1)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}   // namespace

BENCHMARK_MAIN();
