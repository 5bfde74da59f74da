// The relay's Unix-domain socket, in a folder that only its user may enter.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace relay {

// Takes the relay's lock beside the socket; -1 when another relay holds it.
int TakeLock(const std::string& socketPath);
// Listens on the socket path, replacing a stale socket left by a relay that ended; -1 on failure.
int Listen(const std::string& socketPath);
// The request line of a client that connected, read within the time limit; nothing when the
// client is another user, too slow or sends no line.
std::optional<std::string> ReadRequest(int client, int timeoutMs);
void Answer(int client, std::string_view answer, int timeoutMs);

}   // namespace relay
