// Start-up to the first painted window with a 31 999-byte page, the toolbar shown and an editor
// font set, and resident memory after it, beside a bare Qt window holding a QScintilla widget; and
// the same start with a 10 MB settings file (its own keys after 10 MB of other sections) beside a
// small one. Each start runs in a fresh child process and is timed from the fork to the first
// paint, which the child reports; what the child does after it (its exit, which waits for the
// background work of its first moments) is left out. The program fails when the editor takes
// more than 1.3 times as long as the bare window, or the large settings file more than 3 times as
// long as the small one.
#include <benchmark/benchmark.h>

#include <Qsci/qsciscintilla.h>
#include <QApplication>
#include <QMainWindow>

#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include "base/app_state.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_platform.h"
#include "shell/window_class.h"

namespace {

// Counts paint events anywhere in the application.
class PaintWatch final : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
};

long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

const std::string& pagePath() {
    static const std::string path = [] {
        std::string p = "/tmp/marquill-bench-page-" + std::to_string(::getpid()) + ".htm";
        std::ofstream out(p, std::ios::binary);
        const std::string line = "<P>A line of the page, long enough to look real.</P>\r\n";
        std::string page;
        while (page.size() + line.size() <= 31999) page += line;
        page.resize(31999, 'x');
        out << page;
        return p;
    }();
    return path;
}

// The toolbar shown across the top and a stored editor font.
constexpr const char* OWN_SETTINGS =
    "[Options]\r\nToolBarView=1\r\nToolBarVert=0\r\n"
    "[Font]\r\nTextHeight=-15\r\nTextWidth=0\r\nTextBold=700\r\nTextItalics=0\r\n"
    "TextFaceName=DejaVu Sans Mono\r\n";

const std::string& settingsPath() {
    static const std::string path = [] {
        std::string p = "/tmp/marquill-bench-" + std::to_string(::getpid()) + ".ini";
        std::ofstream(p, std::ios::binary) << OWN_SETTINGS;
        return p;
    }();
    return path;
}

// 10 MB of sections another program keeps in the file, then the editor's own keys.
const std::string& largeSettingsPath() {
    static const std::string path = [] {
        std::string p = "/tmp/marquill-bench-large-" + std::to_string(::getpid()) + ".ini";
        std::string text;
        for (int section = 0; text.size() < std::size_t{10} * 1024 * 1024; ++section) {
            text += "[Other program " + std::to_string(section) + "]\r\n";
            for (int key = 0; key < 40; ++key)
                text += "Entry" + std::to_string(key) + "=a value of some length, " + std::to_string(section) + "\r\n";
        }
        std::ofstream(p, std::ios::binary) << text << OWN_SETTINGS;
        return p;
    }();
    return path;
}

// The settings file the next started editor reads; the child processes inherit it.
const std::string* settingsInUse = nullptr;

// When the child painted first, on the clock both processes share.
std::chrono::steady_clock::time_point paintedAt;

void waitForPaint(PaintWatch& watch) {
    while (!watch.painted) QApplication::processEvents(QEventLoop::AllEvents, 5);
    paintedAt = std::chrono::steady_clock::now();
}

int startMarquill(int argc, char** argv) {
    QApplication application(argc, argv);
    PaintWatch watch;
    application.installEventFilter(&watch);
    platform::qt::QtPlatform qtPlatform;
    platform::installPlatform(&qtPlatform);
    base::app().settingsPath = *settingsInUse;
    platform::qt::QtMainWindow window(shell::MainWindowClass());
    window.create(pagePath());
    window.show();
    waitForPaint(watch);
    return 0;
}

int startBare(int argc, char** argv) {
    QApplication application(argc, argv);
    PaintWatch watch;
    application.installEventFilter(&watch);
    QMainWindow window;
    auto* edit = new QsciScintilla(&window);
    std::ifstream in(pagePath(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    edit->setText(QString::fromLatin1(bytes.data(), static_cast<int>(bytes.size())));
    window.setCentralWidget(edit);
    window.resize(800, 600);
    window.show();
    waitForPaint(watch);
    return 0;
}

// What a child reports: its resident memory and when it painted first.
struct ChildReport {
    long rssKilobytes = -1;
    std::chrono::steady_clock::time_point painted;
};

// Forks a child that starts a window and reports it.
ChildReport runChild(int (*start)(int, char**)) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        char name[] = "bench";
        char* argv[] = {name, nullptr};
        start(1, argv);
        const ChildReport report{residentKilobytes(), paintedAt};
        if (::write(pipeEnds[1], &report, sizeof report) != sizeof report) ::_exit(1);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    ChildReport report;
    if (::read(pipeEnds[0], &report, sizeof report) != sizeof report) report = {};
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return report;
}

void measure(benchmark::State& state, int (*start)(int, char**), const std::string& settings = settingsPath()) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    pagePath();
    settingsInUse = &settings;
    long rss = 0;
    for (auto _ : state) {
        const auto forked = std::chrono::steady_clock::now();
        const ChildReport report = runChild(start);
        rss = report.rssKilobytes;
        state.SetIterationTime(std::chrono::duration<double>(report.painted - forked).count());
    }
    state.counters["rss_kB"] = static_cast<double>(rss);
}

void BM_MarquillStartUp(benchmark::State& state) { measure(state, startMarquill); }
void BM_BareQScintillaWindow(benchmark::State& state) { measure(state, startBare); }
void BM_MarquillStartUpWithTenMegabyteSettings(benchmark::State& state) {
    measure(state, startMarquill, largeSettingsPath());
}

// Medians of a few runs each, so that one busy moment of the machine does not decide the ratio.
BENCHMARK(BM_MarquillStartUp)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(0.5)->Repetitions(5);
BENCHMARK(BM_BareQScintillaWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(0.5)->Repetitions(5);
BENCHMARK(BM_MarquillStartUpWithTenMegabyteSettings)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(0.5)
    ->Repetitions(5);

constexpr double LARGEST_SETTINGS_RATIO = 3.0;

constexpr double LARGEST_RATIO = 1.3;

// Shows the runs as usual and keeps each benchmark's median real time (its only time when it
// ran once).
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median || (run.run_type == Run::RT_Iteration && runs.size() == 1))
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

// True unless both benchmarks ran and the first took more than `largest` times the second.
bool withinRatio(const RatioReporter& reporter, const std::string& first, const std::string& second, const char* what,
                 double largest) {
    const auto a = reporter.times.find(first), b = reporter.times.find(second);
    if (a == reporter.times.end() || b == reporter.times.end() || b->second <= 0) return true;
    const double ratio = a->second / b->second;
    std::printf("%s: %.2f times (at most %.1f)\n", what, ratio, largest);
    return ratio <= largest;
}

}   // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::remove(pagePath().c_str());
    std::remove(settingsPath().c_str());
    std::remove(largeSettingsPath().c_str());
    const bool bare = withinRatio(reporter, "BM_MarquillStartUp", "BM_BareQScintillaWindow",
                                  "start-up beside the bare window", LARGEST_RATIO);
    const bool settings = withinRatio(reporter, "BM_MarquillStartUpWithTenMegabyteSettings", "BM_MarquillStartUp",
                                      "start-up with a 10 MB settings file beside a small one", LARGEST_SETTINGS_RATIO);
    return bare && settings ? 0 : 1;
}
