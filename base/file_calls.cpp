// Names, whole reads and writes, and folder flushes over POSIX calls.
#include "base/file_calls.h"

#include <algorithm>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <random>

#include "base/descriptor.h"
#include "base/paths.h"

namespace base {

std::string folderOf(const std::string& path) {
    const std::string folder = DirectoryOf(path);
    return folder.empty() ? std::string(".") : folder;
}

std::string inFolder(const std::string& folder, std::string_view name) {
    // The root already ends in a slash: "/" and "a" give "/a", not "//a".
    return folder.ends_with('/') ? folder + std::string(name) : folder + "/" + std::string(name);
}

std::string uniqueName(std::string_view prefix) {
    static constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // Shared by the window's thread and the workers that write recovery copies.
    static std::mutex guard;
    static std::mt19937_64 generator{std::random_device{}()};
    std::string name = std::string(prefix) + std::to_string(::getpid()) + "-";
    // The generator's state changes with each draw, so the lock is held until all the letters are
    // drawn.
    const std::lock_guard<std::mutex> lock(guard);
    for (int i = 0; i < 12; ++i) name += LETTERS[generator() % LETTERS.size()];
    return name;
}

bool writerIsGone(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return false;
    const std::string_view rest = name.substr(prefix.size());
    const std::size_t dash = rest.find('-');
    // A name with no digits before the dash, or with anything else among them, was not built by
    // uniqueName. strtol alone would read "12x" as 12 and test an unrelated process.
    if (dash == 0 || dash == std::string_view::npos ||
        rest.substr(0, dash).find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    const pid_t writer = static_cast<pid_t>(std::strtol(std::string(rest.substr(0, dash)).c_str(), nullptr, 10));
    // Signal 0 delivers nothing and only tests whether the process exists. EPERM would mean that
    // it runs under another user, so ESRCH alone counts as gone. Zero and negative numbers address
    // process groups and are kept out.
    return writer > 0 && ::kill(writer, 0) != 0 && errno == ESRCH;
}

bool writeAllAt(int fd, std::string_view bytes, off_t offset, const WriteSteps& steps) {
    constexpr std::size_t STEP = 8 << 20;
    std::size_t written = 0;
    while (!bytes.empty()) {
        // pwrite may take fewer bytes than offered; the loop then goes on with the rest at the
        // advanced offset.
        const ssize_t put = ::pwrite(fd, bytes.data(), steps ? std::min(bytes.size(), STEP) : bytes.size(), offset);
        if (put < 0 && errno == EINTR) continue;
        // A result of 0 sets no errno, so one is given here for the caller to report.
        if (put == 0) errno = ENOSPC;
        if (put <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(put));
        offset += put;
        written += static_cast<std::size_t>(put);
        // The steps are asked after the last piece too, so false there fails a write whose bytes
        // are all written.
        if (steps && !steps(written)) {
            errno = ECANCELED;
            return false;
        }
    }
    return true;
}

bool putBytes(int fd, std::string_view bytes) {
    // Cutting comes after writing: 60 bytes put over 100 would otherwise leave 40 old ones at the
    // end. The flush is last so that it covers both.
    return writeAllAt(fd, bytes, 0) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd) == 0;
}

void syncFolder(const std::string& folder) {
    const int saved = errno;
    const Descriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.valid()) ::fsync(handle.get());
    errno = saved;
}

}   // namespace base
