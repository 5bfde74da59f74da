// The heaviest markup commands on the largest document, through the real QScintilla control,
// each beside one direct replace-selection of the same result text on the same control.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "base/app_state.h"
#include "bench/qt_bench_support.h"
#include "markup/font_size.h"
#include "markup/make_list.h"
#include "markup/remove_html.h"
#include "markup/wrap_tags.h"

namespace {

using Command = std::function<void(platform::EditControl&)>;

// A start text and the command that runs on it. Both benchmarks pick the pair by the same index,
// so equal indexes compare the same work.
struct Fixture {
    std::string text;
    Command command;
};

using bench_support::control;

std::string markedUpPage() {
    std::string page;
    // The line is 60 bytes, so 533 of them make 31 980 and 20 x's fill the rest. Only whole lines
    // are added, so no tag or entity is cut short.
    const std::string line = "<P>Some <B>bold</B> and <I>italic</I> text &amp; more.</P>\r\n";
    while (page.size() + line.size() <= 32000) page += line;
    page.resize(32000, 'x');
    return page;
}

// Every line ends in CR LF, the last one too; 2 000 of them come to 20 890 bytes.
std::string lines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "item " + std::to_string(i) + "\r\n";
    return text;
}

Fixture fixture(int which) {
    switch (which) {
    case 0: return {markedUpPage(), [](platform::EditControl& e) { markup::WrapTag(e, "BLOCKQUOTE", 3); }};
    case 1: return {markedUpPage(), [](platform::EditControl& e) { markup::RemoveHTML(e); }};
    case 2: return {lines(2000), [](platform::EditControl& e) { markup::MakeList(e, markup::UnorderedList); }};
    default: return {std::string(1000, 'c'), [](platform::EditControl& e) { markup::FontCurve(e, 1, 1, 7); }};
    }
}

// Selects the whole text, so that replaceSelection swaps all of it. The texts are plain ASCII, so
// the byte count is also the end position.
void prepare(platform::EditControl& edit, const std::string& text) {
    edit.setText(text);
    edit.setSelection(0, static_cast<int>(text.size()));
}

void BM_Command(benchmark::State& state) {
    auto& edit = control();
    const Fixture f = fixture(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        // The pass before changed the text, so the start text and its selection are put back while
        // the clock is stopped.
        prepare(edit, f.text);
        state.ResumeTiming();
        f.command(edit);
    }
}

void BM_DirectReplace(benchmark::State& state) {
    auto& edit = control();
    const Fixture f = fixture(static_cast<int>(state.range(0)));
    prepare(edit, f.text);
    // One untimed run yields the text that the loop then puts in directly.
    f.command(edit);
    const std::string result = edit.text();
    for (auto _ : state) {
        state.PauseTiming();
        prepare(edit, f.text);
        state.ResumeTiming();
        edit.replaceSelection(result);
    }
}

// 0 wrap, 1 Remove HTML, 2 list of 2 000 lines, 3 font curve over 1 000 characters.
BENCHMARK(BM_Command)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DirectReplace)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}   // namespace

BENCHMARK_MAIN();
