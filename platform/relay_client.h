// Reaching the relay that holds a browser's DevTools pipe: its private folder, the socket of a
// browser, and one request with a time limit.
// Implemented by platform/relay_client.cpp; the relay program uses it too.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A real folder (no symlink) of this user that nobody else may enter.
[[nodiscard]] bool IsPrivateFolder(const std::string& folder);
// $XDG_RUNTIME_DIR/marquill, made with mode 0700 when missing; empty when there is no runtime
// folder or that folder is not private.
[[nodiscard]] std::string RelayFolder();
// The socket of the relay of a browser program, named after the path as it is spelled.
[[nodiscard]] std::string RelaySocketOf(const std::string& relayFolder, std::string_view browserPath);
// Sends one request line and returns the relay's whole answer; nothing when no relay listens at
// the path or its answer does not end within the time limit.
[[nodiscard]] std::optional<std::string> AskRelay(const std::string& socketPath, std::string_view request,
                                                  int timeoutMs);

}   // namespace platform
