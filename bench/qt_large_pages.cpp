// Large pages in the real main window beside a bare QScintilla window with the HTML lexer, in the
// same run: open to the first paint, save, resident memory after opening (each window in a child
// process of its own), and printing into a PDF file (time and memory at 1 and 10 MB).
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTimer>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/commands.h"
#include "bench/qt_large_window.h"
#include "document/document_file.h"
#include "platform/messages.h"
#include "shell/open_document.h"

namespace {

using namespace bench_support;

std::size_t sizeOf(const benchmark::State& state) { return static_cast<std::size_t>(state.range(0)); }

void BM_OpenToFirstPaint(benchmark::State& state) {
    platform::qt::QtMainWindow& window = realWindow();
    const std::string& page = pageFile(sizeOf(state));
    for (auto _ : state) {
        base::app().pickedPath = page;
        base::app().pickedTitle = "page.htm";
        shell::OpenPickedDocument();
        paintNow(window.edit()->widget());
    }
    if (window.edit()->length() != static_cast<int>(std::filesystem::file_size(page)))
        state.SkipWithError("the page did not open");
}

void BM_BareOpenToFirstPaint(benchmark::State& state) {
    QsciScintilla& edit = bareWindow();
    const std::string& page = pageFile(sizeOf(state));
    for (auto _ : state) {
        setBareText(edit, readWhole(page));
        paintNow(&edit);
    }
}

void BM_Save(benchmark::State& state) {
    platform::qt::QtMainWindow& window = realWindow();
    if (!document::LoadDocument(*window.edit(), pageFile(sizeOf(state)))) state.SkipWithError("no page");
    const std::string out = (benchFolder() / "saved.htm").string();
    for (auto _ : state)
        if (!document::SaveDocument(*window.edit(), out)) state.SkipWithError("not saved");
}

// The bytes as the control holds them, written and flushed to the disk, as a safe save must.
void BM_BareSave(benchmark::State& state) {
    QsciScintilla& edit = bareWindow();
    setBareText(edit, readWhole(pageFile(sizeOf(state))));
    const std::string out = (benchFolder() / "bare.htm").string();
    for (auto _ : state) {
        const auto* bytes =
            static_cast<const char*>(edit.SendScintillaPtrResult(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
        const auto length = static_cast<std::size_t>(edit.SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
        const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        benchmark::DoNotOptimize(::write(fd, bytes, length));
        ::fsync(fd);
        ::close(fd);
    }
}

long statusKilobytes(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(std::string_view(key).size()));
    return 0;
}

// Opens the page in a fresh process, this program started again, which reports its resident and
// peak memory once the page is painted.
struct Memory {
    long residentKilobytes = 0, peakKilobytes = 0;
    long settledKilobytes = 0;   // once the window has been idle long enough for its background work
};
constexpr const char* CHILD_FLAG = "--open-and-report";

Memory inChild(const char* window, const std::string& page) {
    int ends[2];
    if (::pipe(ends) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(ends[1], 3);
        char program[] = "/proc/self/exe";
        std::string flag = CHILD_FLAG, which = window, path = page;
        char* argv[] = {program, flag.data(), which.data(), path.data(), nullptr};
        ::execv(program, argv);
        ::_exit(127);
    }
    ::close(ends[1]);
    Memory used;
    if (::read(ends[0], &used, sizeof used) != sizeof used) used = {};
    ::close(ends[0]);
    ::waitpid(child, nullptr, 0);
    return used;
}

void openInTheEditor(const std::string& page) {
    platform::qt::QtMainWindow& window = realWindow();
    base::app().pickedPath = page;
    shell::OpenPickedDocument();
    paintNow(window.edit()->widget());
}

void openInTheBareWindow(const std::string& page) {
    QsciScintilla& edit = bareWindow();
    setBareText(edit, readWhole(page));
    paintNow(&edit);
}

// Lets the window be idle for a few seconds: the quiet timers fire and their background work ends.
void settle() {
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < 4000) QApplication::processEvents(QEventLoop::AllEvents, 50);
}

// In the child: opens the page in the window named and writes the memory figures to descriptor 3.
int openAndReport(const std::string& window, const std::string& page) {
    if (window == "editor")
        openInTheEditor(page);
    else
        openInTheBareWindow(page);
    Memory used{statusKilobytes("VmRSS:"), statusKilobytes("VmHWM:")};
    settle();
    used.settledKilobytes = statusKilobytes("VmRSS:");
    used.peakKilobytes = statusKilobytes("VmHWM:");
    std::filesystem::remove_all(benchFolder());
    return ::write(3, &used, sizeof used) == sizeof used ? 0 : 1;
}

void residentMemory(benchmark::State& state, const char* window) {
    const std::string& page = pageFile(sizeOf(state));
    Memory used;
    for (auto _ : state) used = inChild(window, page);
    state.counters["resident_MB"] = static_cast<double>(used.residentKilobytes) / 1024;
    state.counters["peak_MB"] = static_cast<double>(used.peakKilobytes) / 1024;
    state.counters["settled_MB"] = static_cast<double>(used.settledKilobytes) / 1024;
}

void BM_ResidentAfterOpen(benchmark::State& state) { residentMemory(state, "editor"); }
void BM_BareResidentAfterOpen(benchmark::State& state) { residentMemory(state, "bare"); }

// The print dialog is answered as a user would: into a PDF file, one copy.
void answerPrintDialog(const std::string& pdf) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, pdf] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        timer->stop();
        timer->deleteLater();
        dialog->findChild<QLineEdit*>("filename")->setText(QString::fromStdString(pdf));
        dialog->accept();
    });
    timer->start(5);
}

// Memory is measured from the opened page: the peak while printing, beside what the page took.
void BM_PrintIntoPdf(benchmark::State& state) {
    platform::qt::QtMainWindow& window = realWindow();
    if (!document::LoadDocument(*window.edit(), pageFile(sizeOf(state)))) state.SkipWithError("no page");
    paintNow(window.edit()->widget());
    settle();
    const std::string pdf = (benchFolder() / "page.pdf").string();
    const long opened = statusKilobytes("VmRSS:");
    std::ofstream("/proc/self/clear_refs") << "5";   // the peak starts again from here
    for (auto _ : state) {
        answerPrintDialog(pdf);
        window.send(platform::WM_COMMAND, base::CMD_PRINT, 0);
    }
    state.counters["opened_MB"] = static_cast<double>(opened) / 1024;
    state.counters["peak_MB"] = static_cast<double>(statusKilobytes("VmHWM:")) / 1024;
    state.counters["pdf_MB"] = static_cast<double>(std::filesystem::file_size(pdf)) / MEGABYTE;
}

BENCHMARK(BM_OpenToFirstPaint)->Apply(largeSizes);
BENCHMARK(BM_BareOpenToFirstPaint)->Apply(largeSizes);
BENCHMARK(BM_Save)->Apply(largeSizes);
BENCHMARK(BM_BareSave)->Apply(largeSizes);
BENCHMARK(BM_ResidentAfterOpen)->Arg(10 * MEGABYTE)->Arg(100 * MEGABYTE)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareResidentAfterOpen)
    ->Arg(10 * MEGABYTE)
    ->Arg(100 * MEGABYTE)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintIntoPdf)
    ->Arg(MEGABYTE)
    ->Arg(10 * MEGABYTE)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}   // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string_view(argv[1]) == CHILD_FLAG) return openAndReport(argv[2], argv[3]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(benchFolder());
    return 0;
}
