// Building the page's element tree (libgumbo's parse, then our mapping of it onto the source)
// beside libgumbo's own parse of the same bytes, with its default options and with the options
// the tree uses (no error list); on realistic pages of 1 and 10 MB nested 256 elements deep.
// The goal: the tree within 1.5 times the parse.
#include <benchmark/benchmark.h>
#include <gumbo.h>

#include <cstdio>
#include <map>
#include <string>

#include "bench/realistic_page.h"
#include "bench/times_reporter.h"
#include "markup/element_tree.h"

namespace {

constexpr int DEPTH = 256;

const std::string& page(std::int64_t megabytes) {
    static std::map<std::int64_t, std::string> pages;
    std::string& made = pages[megabytes];
    if (made.empty())
        made = bench_support::nestedPage(static_cast<std::size_t>(megabytes) * bench_support::MEGABYTE, DEPTH);
    return made;
}

void gumboParse(benchmark::State& state, int maxErrors) {
    const std::string& text = page(state.range(0));
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = maxErrors;
    for (auto _ : state) {
        GumboOutput* output = gumbo_parse_with_options(&options, text.data(), text.size());
        benchmark::DoNotOptimize(output->root);
        gumbo_destroy_output(&options, output);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void BM_GumboParseDefault(benchmark::State& state) { gumboParse(state, kGumboDefaultOptions.max_errors); }
void BM_GumboParseNoErrors(benchmark::State& state) { gumboParse(state, 0); }

void BM_ElementTreeBuild(benchmark::State& state) {
    const std::string& text = page(state.range(0));
    for (auto _ : state) {
        const markup::ElementTree tree = markup::ElementTree::build(text);
        benchmark::DoNotOptimize(tree.elements().data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

BENCHMARK(BM_GumboParseDefault)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GumboParseNoErrors)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ElementTreeBuild)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}   // namespace

int main(int argc, char** argv) {
    bench_support::TimesReporter reporter;
    bench_support::runBenchmarks(argc, argv, reporter);
    for (const char* size : {"1", "10"}) {
        const double tree = reporter.time(std::string("BM_ElementTreeBuild/") + size);
        for (const char* parse : {"BM_GumboParseDefault/", "BM_GumboParseNoErrors/"}) {
            const double base = reporter.time(parse + std::string(size));
            if (base > 0)
                std::printf("%s MB: the tree takes %.2f times %s (goal: at most 1.5)\n", size, tree / base, parse);
        }
    }
    return 0;
}
