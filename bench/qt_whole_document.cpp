// The whole-document commands through the real QScintilla control at the sizes a user feels (the
// classic 32 000-byte page, 1 MB and 10 MB), each beside its baseline: one replacement of the
// whole text by the command's result on the same control. Name Headings (every level), Table Of
// Contents at the start of the named page, Remove HTML over the whole page, and the comma-delimited
// table of a file of that size inserted into an empty page; Name Headings also on a page with a
// heading every 32 bytes. LargePages is on, so that no size is refused.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "base/app_state.h"
#include "base/size_rule.h"
#include "bench/qt_bench_support.h"
#include "bench/realistic_page.h"
#include "markup/delimited_tables.h"
#include "markup/named_headings.h"
#include "markup/remove_html.h"
#include "markup/table_of_contents.h"

namespace {

using bench_support::MEGABYTE;
using Command = std::function<void(platform::EditControl&)>;

constexpr std::size_t CLASSIC = 32000;

// The classic benchmark page: 1 000 headings of every level, with a paragraph after each.
std::string thousandHeadings() {
    std::string t;
    for (int i = 0; i < 1000; ++i) {
        const std::string level = std::to_string(i % 6 + 1);
        std::string block = "<H" + level + ">Topic " + std::to_string(i) + "</H" + level + ">\r\n<P>";
        block.resize(CLASSIC / 1000 - 6, 'x');
        t += block + "</P>\r\n";
    }
    return t;
}

// A heading every 32 bytes, of every level.
std::string denseHeadings(std::size_t bytes) {
    std::string t;
    for (int i = 0; t.size() < bytes; ++i) {
        const std::string level = std::to_string(i % 6 + 1);
        std::string line = "<H" + level + ">T" + std::to_string(i) + "</H" + level + ">";
        line.resize(30, ' ');
        t += line + "\r\n";
    }
    return t;
}

// A spreadsheet's export: numbers, words, quoted fields with commas and doubled quotes.
std::string commaFile(std::size_t bytes) {
    std::string text;
    for (int row = 0; text.size() < bytes; ++row)
        text += std::to_string(1000 + row) + ",\"Smith, John \"\"JJ\"\"\",42.50,2026-12-31,Blue widget,,in stock\r\n";
    text.resize(bytes);
    return text;
}

std::string markedUpPage() {
    std::string page;
    const std::string line = "<P>Some <B>bold</B> and <I>italic</I> text &amp; more.</P>\r\n";
    while (page.size() + line.size() <= CLASSIC) page += line;
    page.resize(CLASSIC, 'x');
    return page;
}

platform::EditControl& edit() {
    static const bool large = [] {
        base::app().options.LargePages = 1;
        return true;
    }();
    (void)large;
    auto& e = bench_support::control();
    e.setLimit(base::sizeRule().editLimit);
    return e;
}

void nameHeadings(platform::EditControl& e) {
    platform::UndoGroup oneStep(e);
    (void)markup::NameHeadingRange(e, {1, 6});   // the dialog answered with All
}

std::string named(const std::string& page) {
    auto& e = edit();
    e.setText(page);
    nameHeadings(e);
    return e.text();
}

// The files the table cases read, in the temporary folder for as long as the run lasts.
struct TableFiles {
    std::vector<std::string> paths;
    ~TableFiles() {
        for (const std::string& path : paths) std::remove(path.c_str());
    }
};

std::string fileHolding(const std::string& text, const std::string& name) {
    static TableFiles files;
    std::string path =
        (std::filesystem::temp_directory_path() / ("marquill-bench-" + std::to_string(getpid()) + "-" + name)).string();
    std::ofstream(path, std::ios::binary) << text;
    files.paths.push_back(path);
    return path;
}

struct Case {
    std::string name;
    std::string before;              // the page the command starts from
    platform::Selection selection;   // and its selection
    Command command;
};

Case nameHeadingsCase(const std::string& size, std::string page) {
    return {"NameHeadings/" + size, std::move(page), {}, nameHeadings};
}

Case contentsCase(const std::string& size, const std::string& page) {
    return {"TableOfContents/" + size, named(page), {}, [](platform::EditControl& e) {
                platform::UndoGroup oneStep(e);
                (void)markup::InsertTableOfContents(e);
            }};
}

Case removeHtmlCase(const std::string& size, std::string page) {
    const int end = static_cast<int>(page.size());
    return {
        "RemoveHTML/" + size, std::move(page), {0, end}, [](platform::EditControl& e) { (void)markup::RemoveHTML(e); }};
}

Case tableCase(const std::string& size, std::size_t bytes) {
    const std::string path = fileHolding(commaFile(bytes), size + ".csv");
    return {"DelimitedTable/" + size, "", {}, [path](platform::EditControl& e) {
                (void)markup::InsertTableFromFile(e, path, ',', true, true);
            }};
}

void prepare(platform::EditControl& e, const Case& c) {
    e.setText(c.before);
    e.setSelection(c.selection.start, c.selection.end);
}

void runCommand(benchmark::State& state, const Case& c) {
    auto& e = edit();
    for (auto _ : state) {
        state.PauseTiming();
        prepare(e, c);
        state.ResumeTiming();
        c.command(e);
    }
}

void runReplacement(benchmark::State& state, const Case& c) {
    auto& e = edit();
    prepare(e, c);
    c.command(e);
    const std::string result = e.text();
    for (auto _ : state) {
        state.PauseTiming();
        e.setText(c.before);
        e.setSelection(0, static_cast<int>(c.before.size()));
        state.ResumeTiming();
        benchmark::DoNotOptimize(e.replaceSelection(result));
    }
}

std::vector<Case> cases() {
    const std::string oneMb = bench_support::realisticPage(MEGABYTE);
    const std::string tenMb = bench_support::realisticPage(10 * MEGABYTE);
    std::vector<Case> all;
    all.push_back(nameHeadingsCase("32000", thousandHeadings()));
    all.push_back(nameHeadingsCase("1MB", oneMb));
    all.push_back(nameHeadingsCase("10MB", tenMb));
    all.push_back(nameHeadingsCase("headingEvery32Bytes/1MB", denseHeadings(MEGABYTE)));
    all.push_back(nameHeadingsCase("headingEvery32Bytes/10MB", denseHeadings(10 * MEGABYTE)));
    all.push_back(contentsCase("32000", thousandHeadings()));
    all.push_back(contentsCase("1MB", oneMb));
    all.push_back(contentsCase("10MB", tenMb));
    all.push_back(removeHtmlCase("32000", markedUpPage()));
    all.push_back(removeHtmlCase("1MB", oneMb));
    all.push_back(removeHtmlCase("10MB", tenMb));
    all.push_back(tableCase("31999", CLASSIC - 1));
    all.push_back(tableCase("1MB", MEGABYTE));
    all.push_back(tableCase("10MB", 10 * MEGABYTE));
    return all;
}

}   // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench_support::startApplication();
    static const std::vector<Case> all = cases();
    for (const Case& c : all) {
        benchmark::RegisterBenchmark(("Command/" + c.name).c_str(), [&c](benchmark::State& s) {
            runCommand(s, c);
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Replacement/" + c.name).c_str(), [&c](benchmark::State& s) {
            runReplacement(s, c);
        })->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
