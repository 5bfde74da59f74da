// Runs a program as a child process, as a user runs it, and collects what it printed.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace testing_support {

struct ChildOptions {
    std::string workingFolder;                             // empty: the test's own
    std::optional<std::vector<std::string>> environment;   // none: the test's own
    long fileSizeLimit = -1;                               // bytes a file may grow to; -1: no limit
    long memoryLimit = -1;                                 // bytes of address space; -1: no limit
    int stopAfterMs = -1;                                  // a child still running then gets SIGTERM; -1: wait
};

struct ChildResult {
    int exitCode = -1;      // -1 when the child did not exit normally
    std::string out;        // standard output
    std::string err;        // standard error
    bool stopped = false;   // still running at stopAfterMs, and ended by the test
};

// The test's environment with the file-fault library (tests/preload/file_faults.cpp) preloaded,
// the sanitizers told to let it come first, and the additions ("NAME=value") made in place of the
// variables of their names.
std::vector<std::string> environmentWithFileFaults(const std::vector<std::string>& additions);

// argv[0] is looked up in PATH when it holds no '/'.
ChildResult runChild(const std::vector<std::string>& argv, const ChildOptions& options = {});

}   // namespace testing_support
