// Obstacles for the file tests, made with the system calls a user or an attacker would use.
#include "tests/core/file_obstacles.h"

#include <grp.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <thread>

namespace testing_support {

FullDisk::FullDisk(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // A write past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with EFBIG instead. This has to come before the limit is lowered.
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved_;
    // Only the soft limit goes down. The hard limit stays, so the destructor can raise the soft
    // one again without privileges.
    small.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &small);
}

// Undoes the constructor in reverse order: the limit goes up before the signal gets its old
// handling back.
FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
}

SmallFileSystem::SmallFileSystem(const std::string& folder, std::size_t bytes) : folder_(folder) {
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    mounted_ = runningAsRoot() && ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

SmallFileSystem::~SmallFileSystem() {
    // MNT_DETACH takes the mount out of the tree at once, even while a file on it is still open.
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
}

bool runningAsRoot() { return ::geteuid() == 0; }

std::optional<int> runInChild(const std::function<int()>& body, const ChildRun& run) {
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        // The order matters: groups first, then the group, the user last, because after setuid the
        // process may no longer change its groups. Exit code 125 reports a failure here, so a body
        // must not return 125 itself, and only the low 8 bits of its result reach the parent.
        if (run.unprivileged && runningAsRoot() &&
            (::setgroups(0, nullptr) != 0 || ::setgid(NOGROUP) != 0 || ::setuid(NOBODY) != 0))
            ::_exit(125);
        ::_exit(body());   // no destructors: the parent's temporary folders stay its own
    }
    const auto deadline = std::chrono::steady_clock::now() + run.limit;
    int status = 0;
    // With WNOHANG waitpid gives 0 while the child still runs, so the parent can watch the
    // deadline between two looks. A child past it is killed and then waited for, which leaves no
    // zombie.
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A child ended by a signal has no exit code and also gives no value.
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 125) return std::nullopt;
    return WEXITSTATUS(status);
}

std::set<std::string> namesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

struct stat statusOf(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) status.st_mode = 0;
    return status;
}

}   // namespace testing_support
