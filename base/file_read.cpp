// Whole-file reads over POSIX descriptors: checked as a regular file before and after opening.
#include "base/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "base/descriptor.h"

namespace base {

ReadOutcome ReadRegularFile(const std::string& path, std::string& bytes, std::size_t limit) {
    bytes.clear();
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return errno == ENOENT ? ReadOutcome::Missing : ReadOutcome::Failed;
    if (!S_ISREG(status.st_mode)) return ReadOutcome::NotRegular;
    // Non-blocking, so that a FIFO put in the file's place after the check cannot hang the open.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.valid()) return errno == ENOENT ? ReadOutcome::Missing : ReadOutcome::Failed;
    if (::fstat(file.get(), &status) != 0) return ReadOutcome::Failed;
    if (!S_ISREG(status.st_mode)) return ReadOutcome::NotRegular;
    char chunk[16384];
    while (bytes.size() < limit) {
        const ssize_t got = ::read(file.get(), chunk, std::min(sizeof chunk, limit - bytes.size()));
        if (got == 0) return ReadOutcome::Read;
        if (got < 0 && errno != EINTR) return ReadOutcome::Failed;
        if (got > 0) bytes.append(chunk, static_cast<std::size_t>(got));
    }
    return ReadOutcome::Read;
}

}   // namespace base
