// Child processes for the tests: fork, redirect, exec, wait.
#include "tests/core/child_process.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <thread>

#include "tests/core/harness.h"

namespace testing_support {
namespace {

// Builds the array exec wants, ended by a null pointer. The pointers lead into the strings' own
// buffers, so the words must outlive the array and stay unchanged while it is used.
std::vector<char*> pointersTo(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    pointers.reserve(words.size() + 1);
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

// In the child: never returns.
[[noreturn]] void execChild(std::vector<std::string> argv, ChildOptions options, const std::string& outPath,
                            const std::string& errPath) {
    // Both files are opened before the change of folder, so a relative path would still be taken
    // from the parent's folder.
    const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // _exit leaves out the exit handlers and the unwritten stdio buffers copied from the parent,
    // which exit would run and flush a second time. 127 is the shell's number for a command that
    // could not be run.
    if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) _exit(127);
    if (!options.workingFolder.empty() && ::chdir(options.workingFolder.c_str()) != 0) _exit(127);
    // An ignored signal and a resource limit both outlast exec, so they reach the program. The
    // limit also counts for the captured output, because that goes to files.
    if (options.fileSizeLimit >= 0) {
        // A write past the limit then fails with EFBIG, as on a full disk, instead of killing the child.
        std::signal(SIGXFSZ, SIG_IGN);
        // With the hard limit as low as the soft one, a program without privileges cannot raise it
        // again.
        const rlimit limit{static_cast<rlim_t>(options.fileSizeLimit), static_cast<rlim_t>(options.fileSizeLimit)};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(127);
    }
    if (options.memoryLimit >= 0) {
        const rlimit limit{static_cast<rlim_t>(options.memoryLimit), static_cast<rlim_t>(options.memoryLimit)};
        if (::setrlimit(RLIMIT_AS, &limit) != 0) _exit(127);
    }
    std::vector<char*> args = pointersTo(argv);
    if (options.environment) {
        std::vector<char*> env = pointersTo(*options.environment);
        ::execvpe(args[0], args.data(), env.data());
    } else {
        ::execvp(args[0], args.data());
    }
    // Reached only when exec failed, for a successful one does not return.
    _exit(127);
}

}   // namespace

std::vector<std::string> environmentWithFileFaults(const std::vector<std::string>& additions) {
    std::vector<std::string> environment;
    // Used as it stands when the environment has no ASAN_OPTIONS; otherwise the option is added
    // behind the ones already there, after a ':'.
    std::string sanitizerOptions = "ASAN_OPTIONS=verify_asan_link_order=0";
    // Compares names up to and including the '=', so an addition "HOME=/b" replaces "HOME=/a" but
    // leaves "HOMEPAGE=x" alone.
    const auto added = [&](const std::string& text) {
        for (const std::string& addition : additions)
            if (text.substr(0, text.find('=') + 1) == addition.substr(0, addition.find('=') + 1)) return true;
        return false;
    };
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        if (text.starts_with("ASAN_OPTIONS="))
            sanitizerOptions = text + ":verify_asan_link_order=0";
        else if (!text.starts_with("LD_PRELOAD=") && !added(text))
            environment.push_back(text);
    }
    environment.push_back(sanitizerOptions);
    environment.push_back(std::string("LD_PRELOAD=") + FILE_FAULTS_LIBRARY);
    environment.insert(environment.end(), additions.begin(), additions.end());
    return environment;
}

// The output goes to files and not to pipes, so the child cannot block on a full pipe while the
// parent waits, and both texts are read after it has ended.
ChildResult runChild(const std::vector<std::string>& argv, const ChildOptions& options) {
    TempDir capture;
    const std::string outPath = capture.file("out");
    const std::string errPath = capture.file("err");
    const pid_t child = ::fork();
    if (child == 0) execChild(argv, options, outPath, errPath);
    if (child < 0) return {};
    int status = 0;
    pid_t done = 0;
    bool stopped = false;
    if (options.stopAfterMs >= 0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(options.stopAfterMs);
        // waitpid with WNOHANG gives 0 while the child runs, so the loop ends at its exit or at
        // the deadline, looking every 20 ms.
        while ((done = ::waitpid(child, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (done == 0) {
            stopped = true;
            ::kill(child, SIGTERM);
        }
    }
    // A child collected in the loop must not be waited for again: that call would fail and its
    // result would be lost. A child sent SIGTERM is collected here, and its exit code is -1 unless
    // it caught the signal and exited by itself.
    if (done != child && ::waitpid(child, &status, 0) != child) return {};
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(outPath), readFile(errPath), stopped};
}

}   // namespace testing_support
