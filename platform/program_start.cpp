// A double fork: the middle process ends at once, so the program is nobody's child here and
// runs on when the editor ends. Between fork and exec only async-signal-safe calls are made; an
// exec failure comes back through a close-on-exec pipe.
#include "platform/program_start.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string_view>

namespace platform {

namespace {

void closeDescriptorsFrom(int first, int keep) {
    if (keep >= first) {
        if (keep > first) close_range(static_cast<unsigned>(first), static_cast<unsigned>(keep - 1), 0);
        first = keep + 1;
    }
    close_range(static_cast<unsigned>(first), ~0U, 0);
}

[[noreturn]] void runProgram(const char* program, char* const* argv, const char* folder, int report) {
    if (setsid() < 0 && errno != EPERM) _exit(127);
    const pid_t grandchild = fork();
    if (grandchild != 0) _exit(grandchild < 0 ? 127 : 0);
    int error = 0;
    if (folder[0] != '\0' && chdir(folder) != 0) error = errno;
    if (error == 0) {
        closeDescriptorsFrom(3, report);
        struct sigaction standard {};
        standard.sa_handler = SIG_DFL;
        for (int signalNumber : {SIGPIPE, SIGCHLD, SIGINT, SIGTERM, SIGHUP})
            sigaction(signalNumber, &standard, nullptr);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        execv(program, argv);
        error = errno;
    }
    (void)!write(report, &error, sizeof error);
    _exit(127);
}

}   // namespace

bool IsStartableProgram(const std::string& path) {
    struct stat info {};
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

std::string FindProgramOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    const std::string_view folders = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= folders.size()) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        // An empty entry would mean the current folder; a program is never taken from there.
        if (end > start) {
            std::string candidate = std::string(folders.substr(start, end - start)) + "/" + name;
            if (IsStartableProgram(candidate)) return candidate;
        }
        start = end + 1;
    }
    return {};
}

bool StartDetachedProgram(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& folder) {
    // Found here, before the fork: execv, unlike execvp, never hands a file without "#!" to the shell.
    const std::string file = program.find('/') == std::string::npos ? FindProgramOnPath(program) : program;
    if (file.empty()) return false;
    // Everything the child needs is made before the fork.
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return false;
    const pid_t child = fork();
    if (child == 0) runProgram(file.c_str(), argv.data(), folder.c_str(), report[1]);
    close(report[1]);
    bool started = false;
    if (child > 0) {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
        int error = 0;
        ssize_t n;
        while ((n = read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {}
        started = WIFEXITED(status) && WEXITSTATUS(status) == 0 && n == 0;
    }
    close(report[0]);
    return started;
}

}   // namespace platform
