// Splitting a 100 MB page into 8 KB pieces with pagesnip, beside split -b 8192 on the same file.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Times two programs that split the same file, each started as a child process in a temporary
// folder. The folder and its input are made at the first use and shared by both benchmarks. Before
// each timed run the earlier pieces are removed with the clock stopped, so that both programs
// write into a folder holding only the input.
constexpr std::size_t inputBytes = 100u << 20;
const std::string inputName = "big.htm";

// A temporary folder holding the 100 MB input: HTML lines with CR LF line ends.
class Workspace {
public:
    Workspace() {
        // mkdtemp writes the chosen name over the X's, so the folder is read from the pattern only
        // after the call.
        std::string pattern = (fs::temp_directory_path() / "pagesnip-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        folder_ = pattern;
        std::string text;
        for (std::size_t line = 0; text.size() < inputBytes; ++line)
            text += "<tr><td>" + std::to_string(line) + "</td><td><a href=\"page.htm#x\">caf\xc3\xa9</a></td></tr>\r\n";
        text.resize(inputBytes);
        // The stream is a temporary, closed at the end of this statement, so the whole input is
        // written before a program opens it.
        std::ofstream(folder_ / inputName, std::ios::binary) << text;
    }
    ~Workspace() { fs::remove_all(folder_); }

    const fs::path& folder() const { return folder_; }

    // Removes the pieces of the last run, keeping the input.
    void clearPieces() const {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder_))
            if (entry.path().filename() != inputName) fs::remove_all(entry.path());
    }

private:
    fs::path folder_;
};

const Workspace& workspace() {
    // Destroyed when the benchmark program exits, which removes the folder.
    static const Workspace instance;
    return instance;
}

// Runs the program directly, without a shell, in the folder, its standard output discarded.
int runChild(std::vector<std::string> words, const fs::path& folder) {
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    // execvp wants writable pointers ended by a null one; they point into words, which is this
    // function's own copy.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        if (null < 0 || chdir(folder.c_str()) != 0 || dup2(null, 1) < 0) _exit(127);
        execvp(argv[0], argv.data());
        // Reached only if execvp failed. _exit skips the static destructors; a plain exit would
        // run Workspace's and delete the folder the parent still uses.
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit code; -1 makes runSplits count it as a failure.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void runSplits(benchmark::State& state, const std::vector<std::string>& command) {
    const Workspace& space = workspace();
    for (auto _ : state) {
        state.PauseTiming();
        space.clearPieces();
        state.ResumeTiming();
        if (runChild(command, space.folder()) != 0) {
            state.SkipWithError("the program failed");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * inputBytes));
    // Leaves only the input for the next benchmark, also after a failed run.
    space.clearPieces();
}

void BM_PagesnipSplit8K(benchmark::State& state) { runSplits(state, {PAGESNIP_PROGRAM, inputName, "8"}); }

void BM_CoreutilsSplit8K(benchmark::State& state) {
    // 100 MB makes 12 800 pieces, more than the 676 names that two letters give; hence five.
    runSplits(state, {"split", "-b", "8192", "-a", "5", inputName, "split-"});
}

// The work is done in the child, so real time is measured: this process's own CPU time would miss
// it.
BENCHMARK(BM_PagesnipSplit8K)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_CoreutilsSplit8K)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

}   // namespace

BENCHMARK_MAIN();
