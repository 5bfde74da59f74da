// Start-up to the first painted window with a 31 999-byte page, the toolbar shown and an editor
// font set, and resident memory after it, beside a bare Qt window holding a QScintilla widget.
// Each start runs in a fresh child process. The program fails when the editor takes more than
// 1.3 times as long as the bare window.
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
const std::string& settingsPath() {
    static const std::string path = [] {
        std::string p = "/tmp/marquill-bench-" + std::to_string(::getpid()) + ".ini";
        std::ofstream out(p, std::ios::binary);
        out << "[Options]\r\nToolBarView=1\r\nToolBarVert=0\r\n"
               "[Font]\r\nTextHeight=-15\r\nTextWidth=0\r\nTextBold=700\r\nTextItalics=0\r\n"
               "TextFaceName=DejaVu Sans Mono\r\n";
        return p;
    }();
    return path;
}

void waitForPaint(PaintWatch& watch) {
    while (!watch.painted) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

int startMarquill(int argc, char** argv) {
    QApplication application(argc, argv);
    PaintWatch watch;
    application.installEventFilter(&watch);
    platform::qt::QtPlatform qtPlatform;
    platform::installPlatform(&qtPlatform);
    base::app().settingsPath = settingsPath();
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

// Forks a child that starts a window; returns the child's resident memory in kilobytes.
long runChild(int (*start)(int, char**)) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        char name[] = "bench";
        char* argv[] = {name, nullptr};
        start(1, argv);
        const long rss = residentKilobytes();
        if (::write(pipeEnds[1], &rss, sizeof rss) != sizeof rss) ::_exit(1);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    long rss = -1;
    if (::read(pipeEnds[0], &rss, sizeof rss) != sizeof rss) rss = -1;
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return rss;
}

void measure(benchmark::State& state, int (*start)(int, char**)) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    pagePath();
    settingsPath();
    long rss = 0;
    for (auto _ : state) rss = runChild(start);
    state.counters["rss_kB"] = static_cast<double>(rss);
}

void BM_MarquillStartUp(benchmark::State& state) { measure(state, startMarquill); }
void BM_BareQScintillaWindow(benchmark::State& state) { measure(state, startBare); }

// Medians of a few runs each, so that one busy moment of the machine does not decide the ratio.
BENCHMARK(BM_MarquillStartUp)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5)->Repetitions(5);
BENCHMARK(BM_BareQScintillaWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5)->Repetitions(5);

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

}   // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::remove(pagePath().c_str());
    std::remove(settingsPath().c_str());
    const auto editor = reporter.times.find("BM_MarquillStartUp");
    const auto bare = reporter.times.find("BM_BareQScintillaWindow");
    if (editor == reporter.times.end() || bare == reporter.times.end() || bare->second <= 0) return 0;
    const double ratio = editor->second / bare->second;
    std::printf("start-up: %.2f times the bare window (at most %.1f)\n", ratio, LARGEST_RATIO);
    return ratio <= LARGEST_RATIO ? 0 : 1;
}
