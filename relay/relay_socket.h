// The relay's Unix-domain socket, in a folder that only its user may enter.
#pragma once

#include <string>
#include <string_view>

namespace relay {

// Takes the relay's lock beside the socket; -1 when another relay holds it.
int TakeLock(const std::string& socketPath);
// Listens on the socket path, replacing a stale socket left by a relay that ended; -1 on failure.
int Listen(const std::string& socketPath);
void Answer(int client, std::string_view answer, int timeoutMs);

}   // namespace relay
