// Reaching the relay that holds a browser's DevTools pipe: its private folder, the socket of a
// browser, and one request with a time limit.
// Implemented by platform/relay_client.cpp; the relay program uses it too.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The largest page a preview request carries.
inline constexpr std::size_t MAX_PREVIEW_BYTES = 64u << 20;
// How long the relay works on a preview of a page of that many bytes: a large page takes the
// browser a while to parse and lay out, a script that holds the page is stopped after it.
[[nodiscard]] constexpr int PreviewWorkMs(std::size_t bytes) {
    return 2000 + static_cast<int>(bytes / (1u << 20)) * 1000;
}

// A real folder (no symlink) of this user that nobody else may enter.
[[nodiscard]] bool IsPrivateFolder(const std::string& folder);
// The folder of the relay's sockets, and what the user is told about it.
struct RelayFolderChoice {
    std::string folder;    // empty: none can be used
    std::string warning;   // empty: nothing to say
};
// $XDG_RUNTIME_DIR/marquill when the runtime folder is given (an absolute path) and a socket's
// path in it fits a socket address; else FALLBACK_PARENT/marquill-runtime-UID. The folder is made with mode 0700
// when missing, and refused unless it is a private folder of this user.
[[nodiscard]] RelayFolderChoice ChooseRelayFolder(const char* runtimeFolder, const std::string& fallbackParent);
// The choice for this run's environment, falling back in $TMPDIR or /tmp; its warning goes to
// standard error once a run.
[[nodiscard]] std::string RelayFolder();
// The socket of the relay of a browser program, named after the path as it is spelled.
[[nodiscard]] std::string RelaySocketOf(const std::string& relayFolder, std::string_view browserPath);
// Sends one request line, and the body after it, and returns the relay's whole answer; nothing
// when no relay listens at the path or its answer does not end within the time limit. A relay
// whose queue is full is tried again until then.
[[nodiscard]] std::optional<std::string> AskRelay(const std::string& socketPath, std::string_view request,
                                                  int timeoutMs, std::string_view body = {});
// Whether a relay listens at the path within the time limit, as one that has just started will.
[[nodiscard]] bool RelayListens(const std::string& socketPath, int timeoutMs);

}   // namespace platform
