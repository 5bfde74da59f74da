// File calls that go wrong, for a program under test, loaded with LD_PRELOAD:
// MARQUILL_FCHMOD_ERRNO=<number> makes every fchmod fail with that error, as on a file system
// without modes; MARQUILL_KILL_AT=<n>:<before|after|half> kills the process with SIGKILL at its
// n-th file call: before the call, after it, or (for a write) once half of the bytes are written.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

enum class When { Before, After, Half };

struct Plan {
    long call = 0;   // 0: no kill
    When when = When::Before;
    int fchmodError = 0;
};

Plan readPlan() {
    Plan plan;
    if (const char* error = std::getenv("MARQUILL_FCHMOD_ERRNO")) plan.fchmodError = std::atoi(error);
    if (const char* kill = std::getenv("MARQUILL_KILL_AT")) {
        char when[16] = "";
        if (std::sscanf(kill, "%ld:%15s", &plan.call, when) == 2)
            plan.when = std::strcmp(when, "after") == 0  ? When::After
                        : std::strcmp(when, "half") == 0 ? When::Half
                                                         : When::Before;
    }
    return plan;
}

const Plan& plan() {
    static const Plan read = readPlan();
    return read;
}

long calls = 0;

[[noreturn]] void die() {
    ::kill(::getpid(), SIGKILL);
    std::abort();
}

// Counts the call and dies first when the plan says so; true when this is the call to die after.
bool enter() {
    const bool planned = ++calls == plan().call;
    if (planned && plan().when == When::Before) die();
    return planned;
}

void leave(bool planned) {
    if (planned) die();
}

template <typename Function>
Function real(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// The real call, counted, and killed around as planned.
template <typename Result, typename... Arguments>
Result around(const char* name, Arguments... arguments) {
    const bool planned = enter();
    const auto next = real<Result (*)(Arguments...)>(name);
    const Result result = next(arguments...);
    leave(planned);
    return result;
}

// A write, which may also be killed half-way through.
template <typename... Rest>
ssize_t writeAround(const char* name, int fd, const void* buffer, size_t count, Rest... rest) {
    const bool planned = enter();
    const auto next = real<ssize_t (*)(int, const void*, size_t, Rest...)>(name);
    if (planned && plan().when == When::Half && count > 1) {
        (void)next(fd, buffer, count / 2, rest...);
        die();
    }
    const ssize_t result = next(fd, buffer, count, rest...);
    leave(planned);
    return result;
}

}   // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = static_cast<mode_t>(va_arg(arguments, int));
        va_end(arguments);
    }
    const bool planned = enter();
    const auto next = real<int (*)(const char*, int, ...)>("open");
    const int result = next(path, flags, mode);
    leave(planned);
    return result;
}
ssize_t read(int fd, void* buffer, size_t count) { return around<ssize_t>("read", fd, buffer, count); }
ssize_t pread(int fd, void* buffer, size_t count, off_t offset) {
    return around<ssize_t>("pread", fd, buffer, count, offset);
}
ssize_t write(int fd, const void* buffer, size_t count) { return writeAround("write", fd, buffer, count); }
ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) {
    return writeAround("pwrite", fd, buffer, count, offset);
}
int ftruncate(int fd, off_t length) { return around<int>("ftruncate", fd, length); }
int fsync(int fd) { return around<int>("fsync", fd); }
int link(const char* from, const char* to) { return around<int>("link", from, to); }
int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
    return around<int>("linkat", fromFolder, from, toFolder, to, flags);
}
int rename(const char* from, const char* to) { return around<int>("rename", from, to); }
int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
    return around<int>("renameat2", fromFolder, from, toFolder, to, flags);
}
int unlink(const char* path) { return around<int>("unlink", path); }
int fchown(int fd, uid_t owner, gid_t group) { return around<int>("fchown", fd, owner, group); }
int flock(int fd, int operation) { return around<int>("flock", fd, operation); }
int mkdir(const char* path, mode_t mode) { return around<int>("mkdir", path, mode); }
int fchmod(int fd, mode_t mode) {
    if (plan().fchmodError != 0) {
        errno = plan().fchmodError;
        return -1;
    }
    return around<int>("fchmod", fd, mode);
}

}   // extern "C"
