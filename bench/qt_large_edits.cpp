// Edits and searches on large pages in the real main window, each beside its baseline in the same
// run: a keystroke at the top and at the end of the page through to the repaint, beside the same
// keystroke on a 32 KB page and in a bare QScintilla window with the HTML lexer; Find Next without
// a match, beside one memmem over the text read from the control; Replace All, beside one
// replacement of the whole text by the same result through the control; Word Wrap switched on,
// beside the bare window doing the same.
#include <benchmark/benchmark.h>

#include <QKeyEvent>

#include <cstring>

#include "bench/qt_large_window.h"
#include "platform/find_replace.h"
#include "shell/find_replace.h"

namespace {

using namespace bench_support;

constexpr std::int64_t CLASSIC = std::int64_t{32} * 1024;

// A generated page cut to the size, so that the 32 KB page is 32 KB.
std::string pageOf(const benchmark::State& state) {
    const auto bytes = static_cast<std::size_t>(state.range(0));
    return realisticPage(bytes).substr(0, bytes);
}

void press(QWidget* target) {
    QKeyEvent down(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, "x");
    QApplication::sendEvent(target, &up);
}

void keystrokeInTheEditor(benchmark::State& state, bool atEnd) {
    platform::qt::ScintillaEdit& edit = *realWindow().edit();
    edit.setText(pageOf(state));
    const int at = atEnd ? edit.length() : 0;
    edit.setSelection(at, at);
    paintNow(edit.widget());
    for (auto _ : state) {
        press(edit.widget());
        paintNow(edit.widget());
    }
}

// A page that is not valid UTF-8 is Windows-1252: the control holds its characters' UTF-8 form.
void BM_KeystrokeAtTheEndOfAWindows1252Page(benchmark::State& state) {
    platform::qt::ScintillaEdit& edit = *realWindow().edit();
    edit.setText("caf\xE9 " + pageOf(state));
    edit.setSelection(edit.length(), edit.length());
    paintNow(edit.widget());
    for (auto _ : state) {
        press(edit.widget());
        paintNow(edit.widget());
    }
    if (edit.showsUtf8()) state.SkipWithError("the page was taken for UTF-8");
}

void keystrokeInTheBareWindow(benchmark::State& state, bool atEnd) {
    QsciScintilla& edit = bareWindow();
    const std::string page = pageOf(state);
    setBareText(edit, page);
    edit.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, atEnd ? page.size() : 0UL);
    paintNow(&edit);
    for (auto _ : state) {
        press(&edit);
        paintNow(&edit);
    }
}

void BM_KeystrokeAtTheEnd(benchmark::State& state) { keystrokeInTheEditor(state, true); }
void BM_KeystrokeAtTheTop(benchmark::State& state) { keystrokeInTheEditor(state, false); }
void BM_BareKeystrokeAtTheEnd(benchmark::State& state) { keystrokeInTheBareWindow(state, true); }
void BM_BareKeystrokeAtTheTop(benchmark::State& state) { keystrokeInTheBareWindow(state, false); }

// A word the generated pages never hold.
const std::string ABSENT = "zebra";

void findNext(benchmark::State& state, std::uint32_t flags) {
    platform::qt::ScintillaEdit& edit = *realWindow().edit();
    edit.setText(pageOf(state));
    std::string what = ABSENT;
    const platform::FindReplace request{flags | platform::FR_DOWN | platform::FR_FINDNEXT, &what, nullptr};
    for (auto _ : state) {
        std::uint32_t searchPos = 0;
        if (shell::SearchText(edit, searchPos, request)) state.SkipWithError("found what is not there");
    }
}

void BM_FindNextWithoutAMatch(benchmark::State& state) { findNext(state, platform::FR_MATCHCASE); }
void BM_FindNextWithoutAMatchAnyCase(benchmark::State& state) { findNext(state, 0); }

void BM_MemmemOverTheControlsText(benchmark::State& state) {
    platform::qt::ScintillaEdit& edit = *realWindow().edit();
    edit.setText(pageOf(state));
    for (auto _ : state) {
        const auto* text =
            reinterpret_cast<const char*>(edit.SendScintillaPtrResult(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
        const auto length = static_cast<std::size_t>(edit.SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
        benchmark::DoNotOptimize(::memmem(text, length, ABSENT.data(), ABSENT.size()));
    }
}

// Every "page" of the page becomes "pages".
std::string replacedPage(const std::string& page) {
    std::string out;
    for (std::size_t at = 0;;) {
        const std::size_t next = page.find("page", at);
        out.append(page, at, (next == std::string::npos ? page.size() : next) - at);
        if (next == std::string::npos) return out;
        out += "pages";
        at = next + 4;
    }
}

void reload(platform::EditControl& edit, const std::string& page, benchmark::State& state) {
    state.PauseTiming();
    edit.setText(page);
    state.ResumeTiming();
}

void BM_ReplaceAll(benchmark::State& state) {
    platform::qt::ScintillaEdit& edit = *realWindow().edit();
    const std::string page = pageOf(state);
    std::string what = "page", with = "pages";
    const platform::FindReplace request{platform::FR_MATCHCASE | platform::FR_DOWN | platform::FR_REPLACEALL, &what,
                                        &with};
    for (auto _ : state) {
        reload(edit, page, state);
        std::uint32_t searchPos = 0;
        benchmark::DoNotOptimize(shell::ReplaceAll(edit, searchPos, request));
    }
    if (edit.text() != replacedPage(page)) state.SkipWithError("Replace All gave another text");
}

void BM_OneReplacementOfTheWholeText(benchmark::State& state) {
    platform::qt::ScintillaEdit& edit = *realWindow().edit();
    const std::string page = pageOf(state);
    const std::string replaced = replacedPage(page);
    for (auto _ : state) {
        reload(edit, page, state);
        benchmark::DoNotOptimize(edit.replaceRange(0, edit.length(), replaced, {0, 0}));
    }
}

// Word Wrap switched on, through to the repaint: only what is shown is wrapped at once.
void BM_WordWrapOn(benchmark::State& state) {
    platform::qt::ScintillaEdit& edit = *realWindow().edit();
    edit.setText(pageOf(state));
    paintNow(edit.widget());
    for (auto _ : state) {
        edit.setWordWrap(true);
        paintNow(edit.widget());
        state.PauseTiming();
        edit.setWordWrap(false);
        paintNow(edit.widget());
        state.ResumeTiming();
    }
}

void BM_BareWordWrapOn(benchmark::State& state) {
    QsciScintilla& edit = bareWindow();
    setBareText(edit, pageOf(state));
    paintNow(&edit);
    for (auto _ : state) {
        edit.setWrapMode(QsciScintilla::WrapWord);
        paintNow(&edit);
        state.PauseTiming();
        edit.setWrapMode(QsciScintilla::WrapNone);
        paintNow(&edit);
        state.ResumeTiming();
    }
}

void withClassic(benchmark::internal::Benchmark* b) {
    b->Arg(CLASSIC);
    for (const std::int64_t size : LARGE_SIZES) b->Arg(size);
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_KeystrokeAtTheEnd)->Apply(withClassic);
BENCHMARK(BM_KeystrokeAtTheTop)->Apply(withClassic);
BENCHMARK(BM_KeystrokeAtTheEndOfAWindows1252Page)->Apply(withClassic);
BENCHMARK(BM_BareKeystrokeAtTheEnd)->Apply(withClassic);
BENCHMARK(BM_BareKeystrokeAtTheTop)->Apply(withClassic);
BENCHMARK(BM_FindNextWithoutAMatch)->Apply(largeSizes);
BENCHMARK(BM_FindNextWithoutAMatchAnyCase)->Apply(largeSizes);
BENCHMARK(BM_MemmemOverTheControlsText)->Apply(largeSizes);
BENCHMARK(BM_WordWrapOn)->Apply(largeSizes);
BENCHMARK(BM_BareWordWrapOn)->Apply(largeSizes);
BENCHMARK(BM_ReplaceAll)->Apply(largeSizes);
BENCHMARK(BM_OneReplacementOfTheWholeText)->Apply(largeSizes);

}   // namespace

BENCHMARK_MAIN();
