// A small JSON reader and the string quoting the relay needs to speak the browser's protocol.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace relay {

struct Json {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<Json> items;
    std::map<std::string, Json> members;

    // The member of an object, or nullptr when this is no object or has no such member.
    const Json* member(std::string_view name) const;
    // The text of a string member; empty when it is missing or no string.
    std::string stringOf(std::string_view name) const;
};

// The whole text as one JSON value; nothing for malformed text, trailing garbage or nesting
// deeper than a protocol message needs.
std::optional<Json> ParseJson(std::string_view text);
// The text as a JSON string literal, quotes included.
std::string QuoteJson(std::string_view text);

}   // namespace relay
