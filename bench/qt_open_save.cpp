// Open and Save of a 31 999-byte page through the real QScintilla control, beside a plain read
// and a plain write of the same bytes (and a write flushed to disk, as Save flushes).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>
#include <fstream>
#include <string>

#include "bench/qt_bench_support.h"
#include "document/document_file.h"

namespace {

struct Setup {
    std::string folder;
    std::string page;
    std::string bytes;
};

// Built on the first call and kept, so all the benchmarks share one folder and one page.
const Setup& setup() {
    static const Setup s = [] {
        Setup made;
        // mkdtemp writes the unique name over the X's, so the pattern has to be a writable array,
        // not a string literal.
        char pattern[] = "/tmp/marquill-bench-XXXXXX";
        made.folder = ::mkdtemp(pattern);
        made.page = made.folder + "/page.htm";
        // The line is 54 bytes, so 592 of them make 31 968 and 31 x's bring the page to 31 999.
        const std::string line = "<P>A line of the page, long enough to look real.</P>\r\n";
        while (made.bytes.size() + line.size() <= 31999) made.bytes += line;
        made.bytes.resize(31999, 'x');
        std::ofstream(made.page, std::ios::binary) << made.bytes;
        return made;
    }();
    return s;
}

using bench_support::control;

void BM_OpenIntoTheControl(benchmark::State& state) {
    auto& edit = control();
    for (auto _ : state) benchmark::DoNotOptimize(document::LoadDocument(edit, setup().page));
}

void BM_PlainRead(benchmark::State& state) {
    // Sized before the loop, so that no allocation is timed and one read has room for the whole
    // page.
    std::string buffer(setup().bytes.size(), '\0');
    for (auto _ : state) {
        const int fd = ::open(setup().page.c_str(), O_RDONLY);
        benchmark::DoNotOptimize(::read(fd, buffer.data(), buffer.size()));
        ::close(fd);
    }
}

void BM_SaveFromTheControl(benchmark::State& state) {
    auto& edit = control();
    // The control is shared between benchmarks, so the page is loaded here, whatever was in it
    // before; a failed load reports an error instead of a time.
    if (!document::LoadDocument(edit, setup().page)) state.SkipWithError("the page could not be read");
    const std::string out = setup().folder + "/saved.htm";
    for (auto _ : state) benchmark::DoNotOptimize(document::SaveDocument(edit, out));
}

// Opening, writing and closing are timed together. O_TRUNC empties the file first, so each pass
// writes the page from the start. Without the flush, write may return while the bytes are still in
// the kernel's cache; fsync waits for the device, which is the cost the two variants set apart.
void plainWrite(benchmark::State& state, bool flush) {
    const std::string out = setup().folder + "/plain.htm";
    for (auto _ : state) {
        const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        benchmark::DoNotOptimize(::write(fd, setup().bytes.data(), setup().bytes.size()));
        if (flush) ::fsync(fd);
        ::close(fd);
    }
}

void BM_PlainWrite(benchmark::State& state) { plainWrite(state, false); }
void BM_PlainWriteFlushed(benchmark::State& state) { plainWrite(state, true); }

BENCHMARK(BM_OpenIntoTheControl)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveFromTheControl)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainWriteFlushed)->Unit(benchmark::kMicrosecond);

}   // namespace

BENCHMARK_MAIN();
