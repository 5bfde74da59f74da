// Delimited text to table on the largest file that can be read, beside one pass that copies the
// file's bytes into a reserved string.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "document/delimited_table.h"

namespace {

constexpr std::size_t FILE_BYTES = 31999;

// A spreadsheet's export: numbers, words, quoted fields with commas and doubled quotes, CR LF lines.
std::string fileOf(char delimiter) {
    const std::string d(1, delimiter);
    const std::string quoted = delimiter == ',' ? "\"Smith, John \"\"JJ\"\"\"" : "Smith, John";
    std::string text;
    for (int row = 0; text.size() < FILE_BYTES; ++row)
        text += std::to_string(1000 + row) + d + quoted + d + "42.50" + d + "2026-12-31" + d + "Blue widget" + d + d +
                "in stock\r\n";
    text.resize(FILE_BYTES);
    return text;
}

const std::string& fileNamed(int which) {
    static const std::string comma = fileOf(',');
    static const std::string tab = fileOf('\t');
    return which == 0 ? comma : tab;
}

void copyPass(benchmark::State& state) {
    const std::string& file = fileNamed(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::string copy;
        copy.reserve(file.size());
        for (const char c : file) copy.push_back(c);
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}

void delimitedToTable(benchmark::State& state) {
    const std::string& file = fileNamed(static_cast<int>(state.range(0)));
    const char delimiter = state.range(0) == 0 ? ',' : '\t';
    const document::TableTags tags = {
        "<TABLE BORDER=1>", "</TABLE>", "<TR>", "</TR>", "<TH>", "</TH>", "<TD>", "</TD>"};
    for (auto _ : state) {
        std::string table = document::DelimitedToTable(file, delimiter, true, true, tags);
        benchmark::DoNotOptimize(table.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}

// Argument 0: a comma file; 1: a tab file.
BENCHMARK(copyPass)->Name("CopyPass")->Arg(0)->Arg(1);
BENCHMARK(delimitedToTable)->Name("DelimitedToTable")->Arg(0)->Arg(1);

}   // namespace

BENCHMARK_MAIN();
