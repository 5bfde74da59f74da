// Waiting on a descriptor and writing to a socket, each bounded by a deadline, so that a peer that
// hangs costs the caller its deadline and no more.
// Implemented by platform/deadline_io.cpp; the editor's relay client and the relay program use it.
#pragma once

#include <chrono>
#include <string_view>

namespace platform {

using Deadline = std::chrono::steady_clock::time_point;

// Whether the descriptor is ready for the events (POLLIN, POLLOUT) before the deadline.
[[nodiscard]] bool WaitForDescriptor(int fd, short events, Deadline deadline);
// Sends every byte on a non-blocking socket, without SIGPIPE; false on an error or at the deadline.
[[nodiscard]] bool SendAll(int fd, std::string_view data, Deadline deadline);

}   // namespace platform
