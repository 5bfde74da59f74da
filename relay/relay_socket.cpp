// Socket plumbing of the relay; every descriptor is close-on-exec.
#include "relay_socket.h"

#include "platform/deadline_io.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace relay {

namespace {

bool addressOf(const std::string& path, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

}   // namespace

int TakeLock(const std::string& socketPath) {
    const int fd = open((socketPath + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return -1;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

int Listen(const std::string& socketPath) {
    sockaddr_un address;
    if (!addressOf(socketPath, address)) return -1;
    struct stat info {};
    // Only the lock's holder gets here, so a socket at the path is a dead relay's.
    if (lstat(socketPath.c_str(), &info) == 0 && S_ISSOCK(info.st_mode)) unlink(socketPath.c_str());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return -1;
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || listen(fd, SOMAXCONN) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

void Answer(int client, std::string_view answer, int timeoutMs) {
    (void)platform::SendAll(client, answer, std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs));
}

}   // namespace relay
