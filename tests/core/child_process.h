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

// argv[0] is looked up in PATH when it holds no '/'.
ChildResult runChild(const std::vector<std::string>& argv, const ChildOptions& options = {});

}   // namespace testing_support
