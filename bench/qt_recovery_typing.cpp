// Typing into a 10 MB page on the real window (large pages on) with recovery copies on, beside
// the same with them off, and how soon after a change its copy is on disk. A key is pressed every
// 20 ms, as a fast typist's burst, and its time runs from the moment it is due to the moment the
// window has handled it, so that a recovery copy taken while the key waits counts against it. The
// program fails when a keystroke takes more than 1.05 times as long with recovery on, or a copy
// comes later than 1.5 s after its change.
#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/app_state.h"
#include "bench/qt_bench_support.h"
#include "bench/realistic_page.h"
#include "bench/times_reporter.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/scintilla_edit.h"
#include "shell/window_class.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto KEY_INTERVAL = std::chrono::milliseconds(20);

const std::string& folder() {
    static const std::string made = [] {
        char pattern[] = "/tmp/marquill-bench-recovery-XXXXXX";
        std::string path = ::mkdtemp(pattern);
        std::ofstream(path + "/page.htm", std::ios::binary)
            << bench_support::realisticPage(10 * bench_support::MEGABYTE);
        ::setenv("XDG_STATE_HOME", (path + "/state").c_str(), 1);
        return path;
    }();
    return made;
}

// The real window on the page, the caret at its end, with recovery copies on or off.
std::unique_ptr<platform::qt::QtMainWindow> openWindow(bool recovery) {
    bench_support::startApplication();
    base::resetAppState();
    std::filesystem::remove_all(folder() + "/state");   // the copies an earlier window left
    const std::string settings = folder() + (recovery ? "/on.ini" : "/off.ini");
    std::ofstream(settings, std::ios::binary)
        << "[Options]\r\nLargePages=1\r\nRecovery=" << (recovery ? 1 : 0) << "\r\n";
    base::app().settingsPath = settings;
    auto window = std::make_unique<platform::qt::QtMainWindow>(shell::MainWindowClass());
    window->create(folder() + "/page.htm");
    window->show();
    QApplication::processEvents();
    window->edit()->setSelection(window->edit()->length(), window->edit()->length());
    return window;
}

// Lets the window handle what is due until the moment comes.
void idleUntil(Clock::time_point moment) {
    while (Clock::now() < moment) QApplication::processEvents(QEventLoop::AllEvents, 1);
}

void typing(benchmark::State& state, bool recovery) {
    auto window = openWindow(recovery);
    QWidget* editor = window->edit()->widget();
    Clock::time_point due = Clock::now() + KEY_INTERVAL;
    for (auto _ : state) {
        idleUntil(due);
        QApplication::processEvents();   // whatever became due with the key waits before it
        bench_support::press(editor, Qt::Key_A, QStringLiteral("a"));
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - due).count());
        due += KEY_INTERVAL;
    }
    window.reset();
    QApplication::processEvents();
}

void BM_TypingWithRecoveryOff(benchmark::State& state) { typing(state, false); }
void BM_TypingWithRecoveryOn(benchmark::State& state) { typing(state, true); }

// The one copy in the recovery folder: its inode changes with each copy written.
std::optional<ino_t> copyNow() {
    const std::string recovery = folder() + "/state/marquill/recovery";
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(recovery, ignored))
        if (entry.path().extension() == ".recovery") {
            struct stat status {};
            if (::stat(entry.path().c_str(), &status) == 0) return status.st_ino;
        }
    return std::nullopt;
}

// From a change to its copy on disk, the editor otherwise idle.
void BM_CopyWrittenAfterAChange(benchmark::State& state) {
    auto window = openWindow(true);
    QWidget* editor = window->edit()->widget();
    for (auto _ : state) {
        idleUntil(Clock::now() + std::chrono::milliseconds(1500));   // no write due or under way
        const std::optional<ino_t> before = copyNow();
        const Clock::time_point changed = Clock::now();
        bench_support::press(editor, Qt::Key_B, QStringLiteral("b"));
        while (copyNow() == before && Clock::now() - changed < std::chrono::seconds(5))
            QApplication::processEvents(QEventLoop::AllEvents, 1);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - changed).count());
    }
    window.reset();
    QApplication::processEvents();
}

BENCHMARK(BM_TypingWithRecoveryOff)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(500);
BENCHMARK(BM_TypingWithRecoveryOn)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(500);
BENCHMARK(BM_CopyWrittenAfterAChange)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

constexpr double LARGEST_RATIO = 1.05;
constexpr double LATEST_COPY_MS = 1500;

}   // namespace

int main(int argc, char** argv) {
    bench_support::TimesReporter reporter;
    bench_support::runBenchmarks(argc, argv, reporter);
    std::filesystem::remove_all(folder());
    bool ok = true;
    const auto on = reporter.times.find("BM_TypingWithRecoveryOn"),
               off = reporter.times.find("BM_TypingWithRecoveryOff");
    if (on != reporter.times.end() && off != reporter.times.end() && off->second > 0) {
        const double ratio = on->second / off->second;
        std::printf("a keystroke with recovery on: %.3f times as long as with it off (at most %.2f)\n", ratio,
                    LARGEST_RATIO);
        ok = ratio <= LARGEST_RATIO;
    }
    if (const auto copy = reporter.times.find("BM_CopyWrittenAfterAChange"); copy != reporter.times.end()) {
        std::printf("a copy on disk %.0f ms after its change (at most %.0f)\n", copy->second, LATEST_COPY_MS);
        ok = ok && copy->second <= LATEST_COPY_MS;
    }
    return ok ? 0 : 1;
}
