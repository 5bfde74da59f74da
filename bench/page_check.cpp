// Check Page's work on a worker (tidy's findings, then our own checks of the links against the
// page's folder) beside libtidy alone doing the same parse, clean-up and diagnostics, on a
// 32 000-byte page and on a 10 MB one.
#include <benchmark/benchmark.h>
#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

#include <filesystem>
#include <string>

#include "bench/realistic_page.h"
#include "document/link_checks.h"
#include "document/page_check.h"

namespace {

const std::string& page(std::int64_t bytes) {
    static const std::string small = bench_support::realisticPage(32000);
    static const std::string large = bench_support::realisticPage(10 * bench_support::MEGABYTE);
    return bytes <= 32000 ? small : large;
}

// The page's folder: one that holds none of the files the page links to, so every link is looked up.
const std::string& folder() {
    static const std::string path = std::filesystem::temp_directory_path().string();
    return path;
}

void bareTidy(benchmark::State& state) {
    const std::string& text = page(state.range(0));
    for (auto _ : state) {
        TidyDoc doc = tidyCreate();
        TidyBuffer errors;
        tidyBufInit(&errors);
        tidySetErrorBuffer(doc, &errors);
        tidyOptSetBool(doc, TidyQuiet, yes);
        tidyOptSetBool(doc, TidyShowMarkup, no);
        tidySetCharEncoding(doc, "utf8");
        TidyBuffer input;
        tidyBufInit(&input);
        tidyBufAttach(&input, reinterpret_cast<byte*>(const_cast<char*>(text.data())), static_cast<uint>(text.size()));
        tidyParseBuffer(doc, &input);
        tidyCleanAndRepair(doc);
        tidyRunDiagnostics(doc);
        tidyBufDetach(&input);
        benchmark::DoNotOptimize(errors.size);
        tidyRelease(doc);
        tidyBufFree(&errors);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void checkPage(benchmark::State& state) {
    const std::string& text = page(state.range(0));
    for (auto _ : state) {
        const document::TidyReport report = document::RunTidy(text, {});
        const auto ours = document::LinkFindings(report, folder());
        benchmark::DoNotOptimize(ours.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

}   // namespace

BENCHMARK(bareTidy)->Arg(32000)->Arg(10 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(checkPage)->Arg(32000)->Arg(10 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
