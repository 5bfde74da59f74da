// The work a caret move costs the tag help (the matching-tag marks and the element path) on the
// real window, beside the control's own caret move and repaint on the same page, on realistic
// pages of 1 and 10 MB nested 256 elements deep. The caret goes back and forth between the start
// tags of two cells in the middle of the page, so the marks change at every move. The goals: the
// tag help within 2 times the control's move and repaint, and 10 MB within 1.2 times 1 MB.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "base/app_state.h"
#include "bench/qt_bench_support.h"
#include "bench/realistic_page.h"
#include "bench/times_reporter.h"
#include "markup/page_tree.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/scintilla_edit.h"
#include "shell/status_line.h"
#include "shell/window_class.h"

namespace {

constexpr int DEPTH = 256;

std::string nestedPage(std::int64_t megabytes) {
    return bench_support::nestedPage(static_cast<std::size_t>(megabytes) * bench_support::MEGABYTE, DEPTH);
}

// Two cells' start tags on one line in the middle of the page, in their names: "<T|D>".
struct Places {
    int start = 0, end = 0;
};
Places placesIn(const std::string& page) {
    const std::size_t td = page.find("<TD>", page.size() / 2);
    return {static_cast<int>(td) + 2, static_cast<int>(page.find("<TD>", td + 1)) + 2};
}

// The real window on the page with large pages on, its element tree built.
struct Window {
    std::unique_ptr<platform::qt::QtMainWindow> window;
    Places places;
};

Window& windowOn(std::int64_t megabytes) {
    static std::map<std::int64_t, Window> windows;
    Window& w = windows[megabytes];
    if (w.window) return w;
    bench_support::startApplication();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "marquill-bench-tags";
    std::filesystem::create_directories(folder);
    const std::string page = nestedPage(megabytes);
    std::ofstream(folder / "page.htm", std::ios::binary) << page;
    std::ofstream(folder / "marquill.ini", std::ios::binary) << "[Options]\r\nLargePages=1\r\nRecovery=0\r\n";
    base::resetAppState();
    base::app().settingsPath = (folder / "marquill.ini").string();
    w.window = std::make_unique<platform::qt::QtMainWindow>(shell::MainWindowClass());
    w.window->create((folder / "page.htm").string());
    w.window->show();
    w.places = placesIn(page);
    w.window->edit()->setSelection(w.places.start, w.places.start);
    for (int i = 0; i < 3; ++i) {
        static_cast<platform::qt::QtPlatform&>(platform::ui()).background().waitForJobs();
        QApplication::processEvents();
    }
    return w;
}

// The bare control on the same page: no listener, so a caret move is the control's own work.
platform::qt::ScintillaEdit& bareControlOn(std::int64_t megabytes, Places& places) {
    static std::map<std::int64_t, std::unique_ptr<platform::qt::ScintillaEdit>> controls;
    std::unique_ptr<platform::qt::ScintillaEdit>& edit = controls[megabytes];
    static std::map<std::int64_t, Places> placesOf;
    if (!edit) {
        bench_support::startApplication();
        edit = std::make_unique<platform::qt::ScintillaEdit>();
        edit->setLimit(0x7FFFFFFF);
        const std::string page = nestedPage(megabytes);
        edit->setText(page);
        edit->resize(800, 600);
        edit->show();
        placesOf[megabytes] = placesIn(page);
        QApplication::processEvents();
    }
    places = placesOf[megabytes];
    return *edit;
}

void BM_ControlCaretMoveAndRepaint(benchmark::State& state) {
    Places places;
    platform::qt::ScintillaEdit& edit = bareControlOn(state.range(0), places);
    bool atStart = false;
    for (auto _ : state) {
        const int to = atStart ? places.end : places.start;
        atStart = !atStart;
        edit.setSelection(to, to);
        edit.viewport()->repaint();
    }
}

// What the window does for the tag help at a caret move: the marks and the status bar's path.
void BM_TagHelpPerCaretMove(benchmark::State& state) {
    Window& w = windowOn(state.range(0));
    platform::qt::ScintillaEdit& edit = *w.window->edit();
    if (!markup::pageTree().matchAt(w.places.start) || !markup::pageTree().matchAt(w.places.end)) {
        state.SkipWithError("no tree for the page");
        return;
    }
    bool atStart = false;
    for (auto _ : state) {
        const int to = atStart ? w.places.end : w.places.start;
        atStart = !atStart;
        state.PauseTiming();
        edit.SendScintilla(QsciScintillaBase::SCI_SETSEL, static_cast<unsigned long>(to), static_cast<long>(to));
        state.ResumeTiming();
        markup::pageTree().markTagAtCaret();
        shell::UpdateStatusLine();
    }
}

// The whole caret move on the window, for the record: the control's move and repaint, the tag
// help, the status bar's other labels and the toolbar.
void BM_WindowCaretMoveAndRepaint(benchmark::State& state) {
    Window& w = windowOn(state.range(0));
    platform::qt::ScintillaEdit& edit = *w.window->edit();
    bool atStart = false;
    for (auto _ : state) {
        const int to = atStart ? w.places.end : w.places.start;
        atStart = !atStart;
        edit.setSelection(to, to);
        edit.viewport()->repaint();
        QApplication::processEvents();
    }
}

BENCHMARK(BM_ControlCaretMoveAndRepaint)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TagHelpPerCaretMove)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowCaretMoveAndRepaint)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

}   // namespace

int main(int argc, char** argv) {
    bench_support::TimesReporter reporter;
    bench_support::runBenchmarks(argc, argv, reporter);
    const auto time = [&](const std::string& name) { return reporter.time(name); };
    for (const char* size : {"/1", "/10"}) {
        const double control = time(std::string("BM_ControlCaretMoveAndRepaint") + size);
        const double help = time(std::string("BM_TagHelpPerCaretMove") + size);
        if (control > 0)
            std::printf("%s MB: the tag help takes %.4f times the control's move and repaint (goal: at most 2)\n",
                        size + 1, help / control);
    }
    const double small = time("BM_TagHelpPerCaretMove/1"), large = time("BM_TagHelpPerCaretMove/10");
    if (small > 0)
        std::printf("the tag help on 10 MB takes %.2f times its time on 1 MB (goal: at most 1.2)\n", large / small);
    std::fflush(stdout);
    std::_Exit(0);   // the windows and controls are left to the end of the process
}
