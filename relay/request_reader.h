// The requests that clients send on the relay's socket: a line, and for "preview" a body whose
// length ends the line:
//   "open URL\n"   "reload URL\n"   "pages\n"
//   "preview URL ENCODING LENGTH\n" followed by LENGTH bytes of the page, ENCODING "utf-8" or
//   "windows-1252"
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/relay_client.h"

namespace relay {

inline constexpr std::size_t MAX_REQUEST_LINE = std::size_t{64} * 1024;

// How much of what a client sent makes its request: 0 while it is still coming, nothing when it
// can never be one (a line too long, a length that is no number or too large).
[[nodiscard]] std::optional<std::size_t> RequestSize(std::string_view received);

struct Request {
    std::string verb, url, encoding;
    std::string_view body;   // into the text read
};
// The parts of a whole request, as RequestSize measured it.
[[nodiscard]] Request ReadRequest(std::string_view whole);

}   // namespace relay
