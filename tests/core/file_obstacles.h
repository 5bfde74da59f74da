// Real obstacles for the file tests: a full disk, a small file system, and child processes with a
// time limit or without root's privileges.
#pragma once

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace testing_support {

// A disk that fills up mid-write: the file-size limit makes every write past it fail, as root too.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

// A tmpfs of the given size mounted on folder while it lives; mounted() is false where the test
// may not mount one (not root, or no mount namespace rights).
class SmallFileSystem {
public:
    SmallFileSystem(const std::string& folder, std::size_t bytes);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;
    bool mounted() const { return mounted_; }

private:
    std::string folder_;
    bool mounted_ = false;
};

bool runningAsRoot();
inline constexpr uid_t NOBODY = 65534;
inline constexpr gid_t NOGROUP = 65534;

struct ChildRun {
    std::chrono::milliseconds limit{5000};
    bool unprivileged = false;   // as root: the child drops to nobody before the body runs
};

// The body's result from a forked child, or std::nullopt when the child did not finish within the
// limit (it is then killed) or could not drop its privileges.
std::optional<int> runInChild(const std::function<int()>& body, const ChildRun& run = {});

// The names in a folder, without "." and "..".
std::set<std::string> namesIn(const std::string& folder);
struct stat statusOf(const std::string& path);   // lstat; st_mode 0 when missing

}   // namespace testing_support
