// Name Headings over every level of a full page of 1 000 headings, and Table Of Contents on the
// result, through the real QScintilla control, each beside one direct replacement of the whole
// text by the same result on the same control.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/qt_bench_support.h"
#include "markup/named_headings.h"
#include "markup/table_of_contents.h"

namespace {

using bench_support::control;

constexpr int HEADINGS = 1000;
constexpr std::size_t PAGE_BYTES = 32000;

// 1 000 headings of every level, with a paragraph after each, filling 32 000 bytes.
const std::string& page() {
    static const std::string text = [] {
        std::string t;
        for (int i = 0; i < HEADINGS; ++i) {
            const std::string level = std::to_string(i % 6 + 1);
            std::string block = "<H" + level + ">Topic " + std::to_string(i) + "</H" + level + ">\r\n<P>";
            block.resize(PAGE_BYTES / HEADINGS - 6, 'x');
            t += block + "</P>\r\n";
        }
        return t;
    }();
    return text;
}

platform::EditControl& edit() {
    auto& e = control();
    e.setLimit(1 << 20);   // the page, its anchors and its contents together pass the editor's limit
    return e;
}

void nameHeadings(platform::EditControl& e) {
    platform::UndoGroup oneStep(e);
    markup::NameHeadingRange(e, {1, 6});   // the dialog answered with All
}

void tableOfContents(platform::EditControl& e) {
    platform::UndoGroup oneStep(e);
    markup::InsertTableOfContents(e);
}

// 0: Name Headings on the page; 1: Table Of Contents on the named page, at its start.
std::string before(int which) {
    if (which == 0) return page();
    auto& e = edit();
    e.setText(page());
    nameHeadings(e);
    return e.text();
}

void run(int which, platform::EditControl& e) { which == 0 ? nameHeadings(e) : tableOfContents(e); }

void BM_Command(benchmark::State& state) {
    auto& e = edit();
    const int which = static_cast<int>(state.range(0));
    const std::string text = before(which);
    for (auto _ : state) {
        state.PauseTiming();
        e.setText(text);
        state.ResumeTiming();
        run(which, e);
    }
}

void BM_DirectReplace(benchmark::State& state) {
    auto& e = edit();
    const int which = static_cast<int>(state.range(0));
    const std::string text = before(which);
    e.setText(text);
    run(which, e);
    const std::string result = e.text();
    for (auto _ : state) {
        state.PauseTiming();
        e.setText(text);
        e.setSelection(0, static_cast<int>(text.size()));
        state.ResumeTiming();
        e.replaceSelection(result);
    }
}

BENCHMARK(BM_Command)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DirectReplace)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

}   // namespace

BENCHMARK_MAIN();
