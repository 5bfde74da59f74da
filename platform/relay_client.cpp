// Every wait has the request's deadline, so a hung relay or browser never blocks the editor.
#include "platform/relay_client.h"

#include "base/content_hash.h"
#include "platform/deadline_io.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view SOCKET_PREFIX = "browser-", SOCKET_SUFFIX = ".sock";
// 8 + 16 + 5 = 29 characters whatever the browser's path, so a folder can be judged before any
// socket is named. RelaySocketOf must keep to this length.
constexpr std::size_t SOCKET_NAME_LENGTH = SOCKET_PREFIX.size() + 16 + SOCKET_SUFFIX.size();
constexpr int CONNECT_RETRY_MS = 10;

// The 1 is the slash, and the strict comparison leaves a byte for the closing zero. With Linux's
// 108 bytes a folder of 77 characters fits (77 + 1 + 29 = 107) and one of 78 does not.
bool socketFits(const std::string& folder) {
    return folder.size() + 1 + SOCKET_NAME_LENGTH < sizeof(sockaddr_un::sun_path);
}

// The folder, made private when missing; empty when what stands there is not a private folder of ours.
std::string madePrivate(const std::string& folder) {
    // A folder that already exists is no failure here; the check below decides on it, whoever made
    // it. Missing parents are not created, so they give an empty result.
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {};
    return IsPrivateFolder(folder) ? folder : std::string();
}

// A connected socket; -1 when nothing listens at the path by the deadline. A full queue, and
// with waitForListener a missing or closed socket, are tried again until then.
int connectBy(const std::string& socketPath, Clock::time_point deadline, bool waitForListener) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The copy below takes the closing zero too, so the path must be shorter than the array.
    if (socketPath.empty() || socketPath.size() >= sizeof address.sun_path) return -1;
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    for (;;) {
        // Each try takes a new socket, because the state of one whose connect failed is
        // unspecified.
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) return -1;
        // Non-blocking, a connect to a Unix socket succeeds or fails at once.
        if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
        // Kept before close, which may change errno.
        const int error = errno;
        close(fd);
        // EAGAIN is a full queue, ENOENT a missing socket file, ECONNREFUSED a file nobody listens
        // on.
        const bool again = error == EAGAIN || (waitForListener && (error == ENOENT || error == ECONNREFUSED));
        // Tested before the sleep, so the pause never starts when it would pass the deadline: with
        // 25 ms the tries come at about 0, 10 and 20 ms. Even a limit of 0 gets one try.
        if (!again || Clock::now() + std::chrono::milliseconds(CONNECT_RETRY_MS) > deadline) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(CONNECT_RETRY_MS));
    }
}

// The answer has no length of its own: the relay closing its side ends it. A failure or the
// deadline discards what has come so far, so a cut answer is never returned as a whole one.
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
    // lstat does not follow a symlink, so a link fails the folder test. Any group or other bit
    // refuses the folder: 0700 passes, 0750 leaves 050 and fails.
    return lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid() &&
           (info.st_mode & 077) == 0;
}

RelayFolderChoice ChooseRelayFolder(const char* runtimeFolder, const std::string& fallbackParent) {
    // A refusal replaces the given warning and ends the choice: when the runtime folder is
    // refused, the fallback is not tried.
    const auto privateChoice = [](const std::string& folder, std::string warning) -> RelayFolderChoice {
        std::string made = madePrivate(folder);
        if (made.empty()) return {{}, folder + " is not a private folder of this user: reload in the browser is off"};
        return {std::move(made), std::move(warning)};
    };
    const bool runtimeGiven = runtimeFolder && runtimeFolder[0] == '/';
    if (runtimeGiven && socketFits(std::string(runtimeFolder) + "/marquill"))
        return privateChoice(std::string(runtimeFolder) + "/marquill", {});
    // The user's number keeps users apart under a shared parent such as /tmp.
    const std::string fallback = fallbackParent + "/marquill-runtime-" + std::to_string(geteuid());
    if (!socketFits(fallback)) return {{}, "no folder for the browser relay's socket has a path short enough"};
    // A runtime folder that is given gets here only when its path did not fit.
    const std::string reason =
        runtimeGiven ? "$XDG_RUNTIME_DIR is too long for a socket's path" : "$XDG_RUNTIME_DIR is not set";
    return privateChoice(fallback, reason + "; the browser relay uses " + fallback);
}

std::string RelayFolder() {
    static std::atomic<bool> warned{false};
    // The temporary folder, as the platform's own runtime fallback takes it.
    const char* temporary = std::getenv("TMPDIR");
    RelayFolderChoice choice =
        ChooseRelayFolder(std::getenv("XDG_RUNTIME_DIR"), temporary && temporary[0] == '/' ? temporary : "/tmp");
    // exchange returns the earlier value, so of several threads just one prints. An empty warning
    // is tested first and leaves the flag unset.
    if (!choice.warning.empty() && !warned.exchange(true))
        std::fprintf(stderr, "marquill: %s\n", choice.warning.c_str());
    return std::move(choice.folder);
}

std::string RelaySocketOf(const std::string& relayFolder, std::string_view browserPath) {
    // A hash keeps the name short enough for a socket address, whatever the path holds.
    const std::uint64_t hash = base::ContentHash(browserPath);
    static constexpr char hex[] = "0123456789abcdef";
    std::string name(SOCKET_PREFIX);
    // Four bits at a time from the top, leading zeros kept, so there are always 16 digits: a hash
    // of 0x2f ends in 2f after fourteen zeros.
    for (int shift = 60; shift >= 0; shift -= 4) name += hex[(hash >> shift) & 15];
    return relayFolder + "/" + name + std::string(SOCKET_SUFFIX);
}

std::optional<std::string> AskRelay(const std::string& socketPath, std::string_view request, int timeoutMs,
                                    std::string_view body) {
    // One deadline covers connecting, sending and receiving together; no step gets a fresh limit.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    const int fd = connectBy(socketPath, deadline, false);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> answer;
    // The shutdown ends only the sending side, so the answer can still be read. A step that fails
    // skips the rest and leaves the answer empty.
    if (SendAll(fd, std::string(request) + "\n", deadline) && SendAll(fd, body, deadline) && shutdown(fd, SHUT_WR) == 0)
        answer = receiveAll(fd, deadline);
    close(fd);
    return answer;
}

// The connection is closed with nothing sent, which the relay sees as a client that has gone.
bool RelayListens(const std::string& socketPath, int timeoutMs) {
    const int fd = connectBy(socketPath, Clock::now() + std::chrono::milliseconds(timeoutMs), true);
    if (fd >= 0) close(fd);
    return fd >= 0;
}

}   // namespace platform
