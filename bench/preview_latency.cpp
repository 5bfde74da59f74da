// Preview as you type in headless Chromium through the real relay: from the end of the pause
// (the send) to the new text shown (a beacon at the page's end that names it in the tab's
// title), beside the reload after a save of the same text. Pages of 32 000 bytes and 5 MB.
// Skipped where Debian's chromium is not installed.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <signal.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/realistic_page.h"
#include "document/file_dialogs.h"
#include "platform/program_start.h"
#include "platform/relay_client.h"
#include "settings/browser_pages.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* CHROMIUM = "/usr/bin/chromium";

void writeFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// One headless chromium under the relay for the whole run, showing one page.
class Browser {
public:
    Browser() {
        folder_ = fs::temp_directory_path() / ("marquill-bench-preview-" + std::to_string(getpid()));
        fs::create_directories(folder_ / "run");
        chmod((folder_ / "run").c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", (folder_ / "run").c_str(), 1);
        page_ = (folder_ / "page.htm").string();
        url_ = document::PathToFileUrl(page_);
        writeFile(page_, "<TITLE>start</TITLE>");
        program_ = (folder_ / "chromium-headless").string();
        std::string flags =
            "--headless --disable-gpu --no-first-run --disable-background-networking "
            "--disable-component-update --disable-sync --user-data-dir=" +
            (folder_ / "profile").string();
        if (geteuid() == 0) flags += " --no-sandbox";
        writeFile(program_, "#!/bin/sh\necho $$ > \"" + (folder_ / "pid").string() + "\"\nexec " + CHROMIUM + " " +
                                flags + " \"$@\" 2>/dev/null\n");
        chmod(program_.c_str(), 0755);
        const std::string relay = fs::path(MARQUILL_PROGRAM).parent_path() / "marquill-relay";
        const std::string socket = platform::RelaySocketOf(platform::RelayFolder(), program_);
        ready_ = platform::StartDetachedProgram(relay, {socket, url_, program_}, "") && waitForTitle("start", 20000);
    }
    ~Browser() {
        std::ifstream pid(folder_ / "pid");
        int number = 0;
        if (pid >> number) kill(number, SIGTERM);
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    bool ready() const { return ready_; }
    const std::string& program() const { return program_; }
    const std::string& page() const { return page_; }
    const std::string& url() const { return url_; }

    bool waitForTitle(const std::string& title, int limitMs) const {
        const std::string line = url_ + "\t" + title + "\n";
        for (auto until = Clock::now() + std::chrono::milliseconds(limitMs); Clock::now() < until;) {
            const auto pages =
                platform::AskRelay(platform::RelaySocketOf(platform::RelayFolder(), program_), "pages", 1000);
            if (pages && pages->find(line) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

private:
    fs::path folder_;
    std::string page_, url_, program_;
    bool ready_ = false;
};

Browser& browser() {
    static Browser shown;
    return shown;
}

// The page of the size with a beacon at its end: once the browser has read the whole text, the
// tab's title is the mark.
std::string pageWithBeacon(std::size_t bytes, const std::string& mark) {
    return bench_support::realisticPage(bytes) + "<SCRIPT>document.title = '" + mark + "';</SCRIPT>\r\n";
}

enum class Path { Preview, ReloadAfterSave };

void measure(benchmark::State& state, Path path) {
    Browser& shown = browser();
    if (!fs::exists(CHROMIUM) || !shown.ready()) {
        state.SkipWithError("Debian's chromium is not installed or did not start");
        return;
    }
    const auto bytes = static_cast<std::size_t>(state.range(0));
    static int marks = 0;
    for (auto _ : state) {
        const std::string mark = "shown " + std::to_string(++marks);
        const std::string text = pageWithBeacon(bytes, mark);
        const auto start = Clock::now();
        if (path == Path::Preview) {
            (void)settings::PreviewPageInBrowser(shown.program(), shown.url(), text, true);
        } else {
            writeFile(shown.page(), text);
            (void)settings::ReloadPageInBrowser(shown.program(), shown.url());
        }
        if (!shown.waitForTitle(mark, 30000)) {
            state.SkipWithError("the new text was never shown");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

void BM_PreviewShown(benchmark::State& state) { measure(state, Path::Preview); }
void BM_ReloadAfterSaveShown(benchmark::State& state) { measure(state, Path::ReloadAfterSave); }

double percentile95(const std::vector<double>& values) {
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    return sorted.empty() ? 0 : sorted[std::min(sorted.size() - 1, sorted.size() * 95 / 100)];
}

// Each repetition is one update, so the run's median and 95th percentile are the updates' own.
void sizes(benchmark::internal::Benchmark* b, int repetitions) {
    b->Iterations(1)->Repetitions(repetitions)->UseManualTime()->Unit(benchmark::kMillisecond);
    b->ComputeStatistics("p95", percentile95)->ReportAggregatesOnly();
}

BENCHMARK(BM_ReloadAfterSaveShown)->Arg(32000)->Apply([](auto* b) { sizes(b, 40); });
BENCHMARK(BM_PreviewShown)->Arg(32000)->Apply([](auto* b) { sizes(b, 40); });
BENCHMARK(BM_ReloadAfterSaveShown)->Arg(int64_t{5} * 1000 * 1000)->Apply([](auto* b) { sizes(b, 5); });
BENCHMARK(BM_PreviewShown)->Arg(int64_t{5} * 1000 * 1000)->Apply([](auto* b) { sizes(b, 5); });

}   // namespace

BENCHMARK_MAIN();
