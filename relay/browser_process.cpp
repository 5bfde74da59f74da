// Every descriptor the relay holds is close-on-exec, so the spawn hands on only what it maps.
#include "browser_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

namespace relay {

namespace {

// Descriptors from 10 up, so that mapping them onto 3 and 4 always clears close-on-exec.
constexpr int FIRST_HIGH_DESCRIPTOR = 10;

// The high numbers also keep the two mappings apart: were the answers' write end already 3,
// mapping the commands onto 3 would destroy it. The low pair is closed whether or not the copies
// succeed.
bool highPipe(int ends[2]) {
    int low[2];
    if (pipe2(low, O_CLOEXEC) != 0) return false;
    ends[0] = fcntl(low[0], F_DUPFD_CLOEXEC, FIRST_HIGH_DESCRIPTOR);
    ends[1] = fcntl(low[1], F_DUPFD_CLOEXEC, FIRST_HIGH_DESCRIPTOR);
    close(low[0]);
    close(low[1]);
    return ends[0] >= 0 && ends[1] >= 0;
}

}   // namespace

BrowserProcess StartBrowser(const std::string& program, const std::string& url) {
    BrowserProcess browser;
    int commands[2], answers[2];
    if (!highPipe(commands)) return browser;
    if (!highPipe(answers)) {
        close(commands[0]);
        close(commands[1]);
        return browser;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 lack close-on-exec, so 3 and 4 survive into the browser while the
    // originals close.
    posix_spawn_file_actions_adddup2(&actions, commands[0], 3);
    posix_spawn_file_actions_adddup2(&actions, answers[1], 4);
    std::string flag = "--remote-debugging-pipe";
    std::string programCopy = program, urlCopy = url;
    char* argv[] = {programCopy.data(), flag.data(), urlCopy.data(), nullptr};
    pid_t pid = -1;
    // A bare name is searched for in PATH; one with a slash is taken as a path.
    const bool started = (program.find('/') == std::string::npos
                              ? posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ)
                              : posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ)) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // The browser's ends must not stay open here: with its own copy of the answers' write end, the
    // relay would never read an end of stream when the browser exits.
    close(commands[0]);
    close(answers[1]);
    if (!started) {
        close(commands[1]);
        close(answers[0]);
        return browser;
    }
    fcntl(commands[1], F_SETFL, O_NONBLOCK);
    fcntl(answers[0], F_SETFL, O_NONBLOCK);
    return {pid, commands[1], answers[0]};
}

}   // namespace relay
