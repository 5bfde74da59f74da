// Whole-file reads over POSIX descriptors: checked as a regular file before and after opening.
#include "base/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>

#include "base/descriptor.h"

namespace base {
namespace {

// Reads from the first byte into the bytes as far as the limit; the buffer grows only for what the
// system did not report.
ReadOutcome readAll(int file, std::string& bytes, std::size_t reported, std::size_t limit,
                    const std::function<void(std::size_t)>& steps) {
    constexpr std::size_t CHUNK = 1 << 16;
    constexpr std::size_t STEP = 8 << 20;
    std::size_t filled = 0;
    bytes.resize(std::min(reported + 1, limit));   // one more: a file that grew shows at once
    for (;;) {
        if (filled == bytes.size()) {
            if (filled >= limit) return ReadOutcome::TooLarge;
            bytes.resize(std::min(filled + std::max(CHUNK, filled / 2), limit));
        }
        const std::size_t room = bytes.size() - filled;
        const ssize_t got =
            ::pread(file, bytes.data() + filled, steps ? std::min(room, STEP) : room, static_cast<off_t>(filled));
        if (got == 0) break;
        if (got < 0 && errno != EINTR) return ReadOutcome::Failed;
        if (got > 0) filled += static_cast<std::size_t>(got);
        if (got > 0 && steps) steps(filled);
    }
    bytes.resize(filled);
    return ReadOutcome::Read;
}

}   // namespace

ReadOutcome ReadRegularFile(const std::string& path, std::string& bytes, std::size_t limit,
                            const std::function<void(std::size_t)>& steps) {
    bytes.clear();
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return errno == ENOENT ? ReadOutcome::Missing : ReadOutcome::Failed;
    if (!S_ISREG(status.st_mode)) return ReadOutcome::NotRegular;
    // Non-blocking, so that a FIFO put in the file's place after the check cannot hang the open.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.valid()) return errno == ENOENT ? ReadOutcome::Missing : ReadOutcome::Failed;
    if (::fstat(file.get(), &status) != 0) return ReadOutcome::Failed;
    if (!S_ISREG(status.st_mode)) return ReadOutcome::NotRegular;
    const auto reported = static_cast<std::size_t>(std::max<off_t>(status.st_size, 0));
    if (reported >= limit) return ReadOutcome::TooLarge;
    ReadOutcome outcome = ReadOutcome::Failed;
    try {
        outcome = readAll(file.get(), bytes, reported, limit, steps);
    } catch (const std::bad_alloc&) {
        outcome = ReadOutcome::OutOfMemory;
    }
    if (outcome != ReadOutcome::Read) std::string().swap(bytes);
    return outcome;
}

ReadOutcome ReadOpenFile(int fd, std::string& bytes) {
    bytes.clear();
    struct stat status {};
    if (::fstat(fd, &status) != 0) return ReadOutcome::Failed;
    ReadOutcome outcome = ReadOutcome::Failed;
    try {
        outcome = readAll(fd, bytes, static_cast<std::size_t>(std::max<off_t>(status.st_size, 0)),
                          std::numeric_limits<std::size_t>::max(), {});
    } catch (const std::bad_alloc&) {
        errno = ENOMEM;
    }
    if (outcome != ReadOutcome::Read) std::string().swap(bytes);
    return outcome;
}

}   // namespace base
