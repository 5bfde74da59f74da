// Check Page's work on a worker (tidy's findings, then our own checks of the links against the
// page's folder) beside libtidy alone doing the same parse, clean-up and diagnostics, on a
// 32 000-byte page and on a 10 MB one, and on a page whose table of contents links to each of
// its named headings.
#include <benchmark/benchmark.h>
#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

#include <filesystem>
#include <map>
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

// Named headings after a table of contents with a link to each, as Name Headings and Table Of
// Contents leave a page: about one anchor and one link into the page every 100 bytes.
const std::string& contentsPage(std::int64_t bytes) {
    static std::map<std::int64_t, std::string> made;
    std::string& text = made[bytes];
    if (text.empty()) {
        const std::int64_t entries = bytes / 100;
        std::string contents = "<!DOCTYPE html>\n<title>t</title>\n<UL>\n", sections;
        for (std::int64_t i = 0; i < entries; ++i) {
            const std::string name = "Section" + std::to_string(i);
            contents += "<LI><A HREF=\"#" + name + "\">" + name + "</A>\n";
            sections += "<H2><A NAME=\"" + name + "\">" + name + "</A></H2>\n<P>Text.</P>\n";
        }
        text = contents + "</UL>\n" + sections;
    }
    return text;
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

void contents(benchmark::State& state, bool ourChecks) {
    const std::string& text = contentsPage(state.range(0));
    for (auto _ : state) {
        const document::TidyReport report = document::RunTidy(text, {});
        if (ourChecks) benchmark::DoNotOptimize(document::LinkFindings(report, folder()).data());
        benchmark::DoNotOptimize(report.findings.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
void contentsTidyOnly(benchmark::State& state) { contents(state, false); }
void contentsChecked(benchmark::State& state) { contents(state, true); }

}   // namespace

BENCHMARK(bareTidy)->Arg(32000)->Arg(10 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(checkPage)->Arg(32000)->Arg(10 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(contentsTidyOnly)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(contentsChecked)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
