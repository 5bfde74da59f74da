// Each Save As conversion of the largest page, short lines and long, beside one pass that copies
// the page's bytes into a reserved string.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "document/conversions.h"

namespace {

// Times the Save As filters on two pages of equal size, so that only line length differs between a
// benchmark's two arguments. The pages are built once and looked up by pageNamed before the timed
// loop starts. Each filter then converts the same unchanged page on every pass, and copyPass gives
// the cost of merely going through the bytes.
constexpr std::size_t PAGE_BYTES = 32000;

// Markup with quotation marks, '#', '%', '$', '@' and entities, its lines ending in CR LF.
std::string pageOf(std::string_view line) {
    std::string page;
    while (page.size() < PAGE_BYTES) {
        page += line;
        page += "\r\n";
    }
    // The loop overshoots, so the last line is cut: 1143 short lines of 28 bytes make 32 004, and
    // the last four bytes go.
    page.resize(PAGE_BYTES);
    return page;
}

const std::string& shortLines() {
    static const std::string page = pageOf("<LI><A HREF=\"#s\">Caf\xc3\xa9</A>");
    return page;
}

const std::string& longLines() {
    static const std::string page = [] {
        std::string line;
        // Whole phrases are added until the line reaches 2000 bytes, so it ends a little above
        // that.
        while (line.size() < 2000)
            line +=
                "<P>Write to <A HREF=\"mailto:desk@example.com\">the desk</A> &amp; save 10% on "
                "$5 orders at <A HREF=\"shop.htm#top\">the shop</A>, it's open.</P> ";
        return pageOf(line);
    }();
    return page;
}

const std::string& pageNamed(int which) { return which == 0 ? shortLines() : longLines(); }

void copyPass(benchmark::State& state) {
    const std::string& page = pageNamed(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::string copy;
        copy.reserve(page.size());
        // One push_back for each byte keeps this a pass over the characters, where assigning the
        // string would be a block copy.
        for (const char c : page) copy.push_back(c);
        // Without these two calls the compiler could drop the copy, as nothing reads it.
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.size()));
}

// The filter is a template argument, so each one is a function of its own to register; the page
// stays a run-time argument.
template <int Filter>
void conversion(benchmark::State& state) {
    const std::string& page = pageNamed(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::string converted = *document::ConvertForSaveAs(Filter, page);
        benchmark::DoNotOptimize(converted.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.size()));
}

// Argument 0: short lines; 1: long lines.
BENCHMARK(copyPass)->Name("CopyPass")->Arg(0)->Arg(1);
BENCHMARK(conversion<document::FILTER_WITHOUT_HTML>)->Name("WithoutHtml")->Arg(0)->Arg(1);
BENCHMARK(conversion<document::FILTER_UNIX>)->Name("UnixFormat")->Arg(0)->Arg(1);
BENCHMARK(conversion<document::FILTER_C>)->Name("CProgram")->Arg(0)->Arg(1);
BENCHMARK(conversion<document::FILTER_PERL>)->Name("PerlScript")->Arg(0)->Arg(1);
BENCHMARK(conversion<document::FILTER_JAVASCRIPT>)->Name("JavaScriptFunction")->Arg(0)->Arg(1);

}   // namespace

BENCHMARK_MAIN();
