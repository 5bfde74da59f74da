// The window thread's share of Check Page on a 10 MB page: the copy of the text handed to the
// worker, and the findings shown (marks in the control and rows in the list), beside one
// replacement of the whole text through the control. The worker's share is bench_page_check.
#include <benchmark/benchmark.h>

#include <QMainWindow>

#include <string>

#include "bench/qt_bench_support.h"
#include "bench/realistic_page.h"
#include "document/link_checks.h"
#include "document/page_check.h"
#include "platform/qt/findings_panel.h"

namespace {

using bench_support::control;

struct Checked {
    std::string page;
    std::vector<platform::TextMark> marks;
    platform::FindingsList list;
};

// The page and what its check finds, as the window shows it: tidy's findings and every link to
// a file the folder does not hold.
const Checked& checked() {
    static const Checked c = [] {
        Checked made;
        made.page = bench_support::realisticPage(10 * bench_support::MEGABYTE);
        const auto report = document::RunTidy(made.page, {});
        auto findings = document::LinkFindings(report, "/nonexistent");
        findings.insert(findings.begin(), report.findings.begin(), report.findings.end());
        auto& edit = control();
        edit.setLimit(1 << 30);
        edit.setText(made.page);
        for (const auto& f : findings) {
            const int start = edit.lineIndex(f.line - 1) + f.column - 1;
            made.marks.push_back({platform::Severity::Warning, start, start + 1, f.message});
            made.list.rows.push_back({platform::Severity::Warning, "line", f.message});
        }
        return made;
    }();
    return c;
}

void BM_ReplaceTheWholeText(benchmark::State& state) {
    auto& edit = control();
    const Checked& c = checked();
    for (auto _ : state) edit.replaceRange(0, edit.length(), c.page, {});
}

void BM_CopyTheTextForTheWorker(benchmark::State& state) {
    auto& edit = control();
    edit.setText(checked().page);
    for (auto _ : state) benchmark::DoNotOptimize(edit.text());
    state.SetBytesProcessed(state.iterations() * edit.length());
}

void BM_ShowTheFindings(benchmark::State& state) {
    auto& edit = control();
    const Checked& c = checked();
    edit.setText(c.page);
    QMainWindow window;
    platform::qt::FindingsPanel panel(&window, [](int, std::intptr_t) {});
    for (auto _ : state) {
        edit.setTextMarks(c.marks);
        panel.show(c.list, edit.font());
    }
    state.counters["findings"] = static_cast<double>(c.marks.size());
}

}   // namespace

BENCHMARK(BM_ReplaceTheWholeText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyTheTextForTheWorker)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowTheFindings)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
