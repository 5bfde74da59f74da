// Replace All, Find Next and Find Previous over the largest document through the real QScintilla
// control, each beside its baseline: one replacement of the whole text by the same result, and
// one memmem over one read of the control's text.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "base/app_state.h"
#include "bench/qt_bench_support.h"
#include "platform/find_replace.h"
#include "shell/find_replace.h"

namespace {

// Times searching and replacing through one shared edit control, on a page and its expected result
// that are built once. The replacing benchmarks change the text, so they reload the page before
// each run with the clock stopped. The searching ones leave it alone and load it once, looking for
// words that give no match, so that a search has to go through the whole page. Two baselines, a
// single replacement of everything and a memmem over a fresh read, show what the control itself
// costs.
struct Texts {
    std::string page;       // 31 999 bytes with a "the" on every line
    std::string replaced;   // every "the" as "those"
};

const Texts& texts() {
    static const Texts t = [] {
        Texts made;
        const std::string line = "<P>the page</P>\r\n";
        while (made.page.size() + line.size() <= 31999) made.page += line;
        // 1882 lines of 17 bytes make 31 994; five x's fill the rest without adding a match.
        made.page.resize(31999, 'x');
        for (std::size_t at = 0; at < made.page.size();) {
            const std::size_t next = made.page.find("the", at);
            // Copies the stretch between two matches, or the tail after the last one. Each of the
            // 1882 matches adds two bytes, so the result has 35 763.
            made.replaced.append(made.page, at, (next == std::string::npos ? made.page.size() : next) - at);
            if (next == std::string::npos) break;
            made.replaced += "those";
            // Goes on behind the match in the source page, so inserted text is never searched.
            at = next + 3;
        }
        return made;
    }();
    return t;
}

// Needed before each replacing run: once "the" has become "those" there is nothing left to match,
// and a second Replace All would time an empty search.
void reload(platform::EditControl& edit, benchmark::State& state) {
    state.PauseTiming();
    edit.setText(texts().page);
    state.ResumeTiming();
}

void BM_ReplaceAllThroughTheControl(benchmark::State& state) {
    auto& edit = bench_support::control();
    std::string what = "the", with = "those";
    // The request holds pointers to the two strings, so they must outlive the loop.
    const platform::FindReplace request{platform::FR_MATCHCASE | platform::FR_DOWN | platform::FR_REPLACEALL, &what,
                                        &with};
    for (auto _ : state) {
        reload(edit, state);
        // Declared inside the loop, so every run starts at the top of the page.
        std::uint32_t searchPos = 0;
        benchmark::DoNotOptimize(shell::ReplaceAll(edit, searchPos, request));
    }
    // Checked once, outside the timing, against the result built without the control; only the
    // last run's text is compared.
    if (edit.text() != texts().replaced) state.SkipWithError("Replace All gave another text");
}

void BM_OneReplacementOfTheWholeText(benchmark::State& state) {
    auto& edit = bench_support::control();
    for (auto _ : state) {
        reload(edit, state);
        // The selection is timed too, being part of replacing the whole text this way.
        edit.setSelection(0, edit.length());
        benchmark::DoNotOptimize(edit.replaceSelection(texts().replaced));
    }
}

void findNext(benchmark::State& state, std::uint32_t flags) {
    auto& edit = bench_support::control();
    edit.setText(texts().page);
    // This word is nowhere in the page, so no early match can shorten the run.
    std::string what = "absent";
    const platform::FindReplace request{flags, &what, nullptr};
    for (auto _ : state) {
        std::uint32_t searchPos = 0;
        benchmark::DoNotOptimize(shell::SearchText(edit, searchPos, request));
    }
}

void BM_FindNextWithoutAMatch(benchmark::State& state) { findNext(state, platform::FR_MATCHCASE); }
void BM_FindNextWithoutAMatchIgnoringCase(benchmark::State& state) { findNext(state, 0); }

// Up from the end of the page, through every line to the start.
void findPrevious(benchmark::State& state, std::uint32_t flags, std::string what) {
    auto& edit = bench_support::control();
    edit.setText(texts().page);
    const platform::FindReplace request{flags, &what, nullptr};
    for (auto _ : state) {
        std::uint32_t searchPos = 0;
        // The upward search's start is kept in the application's shared state, not in the request,
        // so it is set to the end again for each run.
        base::app().searchBefore = static_cast<std::uint32_t>(edit.length());
        benchmark::DoNotOptimize(shell::SearchTextUp(edit, searchPos, request));
    }
}

void BM_FindPreviousWithoutAMatch(benchmark::State& state) { findPrevious(state, platform::FR_MATCHCASE, "absent"); }
void BM_FindPreviousWithoutAMatchIgnoringCase(benchmark::State& state) { findPrevious(state, 0, "absent"); }

// "pag" stands on every line, always inside "page": every one is tried and passed over.
void BM_FindNextWholeWordsOnlyPassingEveryLine(benchmark::State& state) {
    auto& edit = bench_support::control();
    edit.setText(texts().page);
    // The "e" that follows fails the whole-word test, so 1882 candidates are found and rejected in
    // one run.
    std::string what = "pag";
    const platform::FindReplace request{platform::FR_MATCHCASE | platform::FR_DOWN | platform::FR_WHOLEWORD, &what,
                                        nullptr};
    for (auto _ : state) {
        std::uint32_t searchPos = 0;
        benchmark::DoNotOptimize(shell::SearchText(edit, searchPos, request));
    }
}

void BM_ReadAndMemmem(benchmark::State& state) {
    auto& edit = bench_support::control();
    edit.setText(texts().page);
    for (auto _ : state) {
        // Read anew in each run, so that the cost of getting the text out of the control counts in
        // the baseline.
        const std::string text = edit.text();
        // 6 is the length of the word. memmem compares exact bytes, so the searches that match
        // case are its closest counterparts.
        benchmark::DoNotOptimize(::memmem(text.data(), text.size(), "absent", 6));
    }
}

// The benchmarks share one control, but each loads its own text first, so they can run in any
// order or singly.
BENCHMARK(BM_ReplaceAllThroughTheControl)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneReplacementOfTheWholeText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindNextWithoutAMatch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindNextWithoutAMatchIgnoringCase)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindPreviousWithoutAMatch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindPreviousWithoutAMatchIgnoringCase)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindNextWholeWordsOnlyPassingEveryLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadAndMemmem)->Unit(benchmark::kMicrosecond);

}   // namespace

BENCHMARK_MAIN();
