// Descriptor waits and socket writes under a deadline.
#include "platform/deadline_io.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

namespace platform {
namespace {

int millisecondsUntil(Deadline deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    // Never negative, since poll takes a negative timeout as no limit; a passed deadline gives 0,
    // one look without waiting.
    return left > 0 ? static_cast<int>(left) : 0;
}

}   // namespace

bool WaitForDescriptor(int fd, short events, Deadline deadline) {
    pollfd p{fd, events, 0};
    for (;;) {
        // Taken anew each round, so a wait resumed after EINTR gets only the time left.
        const int n = poll(&p, 1, millisecondsUntil(deadline));
        // POLLERR and POLLHUP count too, though not asked for; SendAll's next send then meets the
        // error.
        if (n > 0) return true;
        if (n == 0 || errno != EINTR) return false;
    }
}

bool SendAll(int fd, std::string_view data, Deadline deadline) {
    while (!data.empty()) {
        // A full socket gives EAGAIN instead of blocking, so waiting happens only in
        // WaitForDescriptor, under the deadline.
        const ssize_t n = send(fd, data.data(), data.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0)
            data.remove_prefix(static_cast<std::size_t>(n));
        else if (n < 0 && errno == EINTR)
            continue;
        else if (n == 0 || errno != EAGAIN || !WaitForDescriptor(fd, POLLOUT, deadline))
            return false;
    }
    return true;
}

}   // namespace platform
