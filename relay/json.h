// JSON for the browser's protocol: nlohmann-json behind the few calls the relay needs, so that
// every read keeps its limits and every write is valid UTF-8.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace relay {

using Json = nlohmann::json;

// The whole text as one JSON value; nothing for malformed text, trailing garbage, or nesting
// deeper or values more numerous than a protocol message needs. A lone surrogate escape reads
// as U+FFFD, as the browser shows it. Never throws.
[[nodiscard]] std::optional<Json> ParseJson(std::string_view text);
// The value as compact JSON text; bytes of its strings that are not UTF-8 are written as U+FFFD,
// since the browser drops a message that is not valid UTF-8.
[[nodiscard]] std::string WriteJson(const Json& value);
// The member of an object, or nullptr when this is no object or has no such member.
[[nodiscard]] const Json* MemberOf(const Json& value, std::string_view name);
// The text of a string member; empty when it is missing or no string.
[[nodiscard]] std::string StringOf(const Json& value, std::string_view name);

}   // namespace relay
