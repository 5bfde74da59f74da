// Every wait has the request's deadline, so a hung relay or browser never blocks the editor.
#include "platform/relay_client.h"

#include "platform/deadline_io.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

std::optional<std::string> receiveAll(int fd, Clock::time_point deadline) {
    std::string text;
    char chunk[4096];
    for (;;) {
        const ssize_t n = recv(fd, chunk, sizeof chunk, MSG_DONTWAIT);
        if (n > 0)
            text.append(chunk, static_cast<std::size_t>(n));
        else if (n == 0)
            return text;
        else if (errno != EINTR && (errno != EAGAIN || !WaitForDescriptor(fd, POLLIN, deadline)))
            return std::nullopt;
    }
}

}   // namespace

bool IsPrivateFolder(const std::string& folder) {
    struct stat info {};
    return lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid() &&
           (info.st_mode & 077) == 0;
}

std::string RelayFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || runtime[0] != '/') return {};
    const std::string folder = std::string(runtime) + "/marquill";
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {};
    return IsPrivateFolder(folder) ? folder : std::string();
}

std::string RelaySocketOf(const std::string& relayFolder, std::string_view browserPath) {
    // A hash keeps the name short enough for a socket address, whatever the path holds.
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : browserPath) hash = (hash ^ c) * 1099511628211ull;
    static constexpr char hex[] = "0123456789abcdef";
    std::string name = "browser-";
    for (int shift = 60; shift >= 0; shift -= 4) name += hex[(hash >> shift) & 15];
    return relayFolder + "/" + name + ".sock";
}

std::optional<std::string> AskRelay(const std::string& socketPath, std::string_view request, int timeoutMs) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socketPath.empty() || socketPath.size() >= sizeof address.sun_path) return std::nullopt;
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> answer;
    // Non-blocking, a connect to a Unix socket succeeds or fails at once, even when the relay's
    // queue is full.
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        SendAll(fd, std::string(request) + "\n", deadline) && shutdown(fd, SHUT_WR) == 0)
        answer = receiveAll(fd, deadline);
    close(fd);
    return answer;
}

}   // namespace platform
