// The library's reader, with a callback that ends a parse past the depth or value limit, and an
// escape pass for the lone surrogates that the library refuses.
#include "json.h"

#include <charconv>
#include <cstddef>

namespace relay {

namespace {

constexpr int MAX_DEPTH = 64;
// A protocol answer holds a few thousand values; a 16 MB message of small ones would take a
// gigabyte as a tree. This many values stay within some tens of megabytes.
constexpr std::size_t MAX_VALUES = 1u << 18;

struct OverLimit {};

// The code unit of a \uXXXX escape at the position, or -1 when there is none.
long escapedUnit(std::string_view text, std::size_t at) {
    if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u') return -1;
    const char* digits = text.data() + at + 2;
    unsigned unit = 0;
    if (std::from_chars(digits, digits + 4, unit, 16).ptr != digits + 4) return -1;
    return static_cast<long>(unit);
}

bool isHigh(long unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool isLow(long unit) { return unit >= 0xDC00 && unit < 0xE000; }

// The text with each lone surrogate escape written as \ufffd; nothing when it holds none.
std::optional<std::string> withoutLoneSurrogates(std::string_view text) {
    std::optional<std::string> out;
    std::size_t copied = 0;
    for (std::size_t at = text.find('\\'); at != std::string_view::npos; at = text.find('\\', at)) {
        const long unit = escapedUnit(text, at);
        if (isHigh(unit) && isLow(escapedUnit(text, at + 6))) {
            at += 12;
            continue;
        }
        if (!isHigh(unit) && !isLow(unit)) {
            at += 2;   // any other escape, \\ included
            continue;
        }
        if (!out) out.emplace();
        out->append(text.substr(copied, at - copied)).append("\\ufffd");
        at += 6;
        copied = at;
    }
    if (out) out->append(text.substr(copied));
    return out;
}

}   // namespace

std::optional<Json> ParseJson(std::string_view text) {
    const std::optional<std::string> mended = withoutLoneSurrogates(text);
    const std::string_view input = mended ? std::string_view(*mended) : text;
    std::size_t values = 0;
    const auto limits = [&values](int depth, Json::parse_event_t event, Json&) {
        if (depth > MAX_DEPTH) throw OverLimit{};
        if (event != Json::parse_event_t::key && event != Json::parse_event_t::object_end &&
            event != Json::parse_event_t::array_end && ++values > MAX_VALUES)
            throw OverLimit{};
        return true;
    };
    // The one place the library may throw: the limits above end a parse this way.
    try {
        Json value = Json::parse(input.begin(), input.end(), limits, false);
        if (value.is_discarded()) return std::nullopt;
        return value;
    } catch (const OverLimit&) {
        return std::nullopt;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

std::string WriteJson(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

const Json* MemberOf(const Json& value, std::string_view name) {
    if (!value.is_object()) return nullptr;
    const auto it = value.find(name);
    return it == value.end() ? nullptr : &*it;
}

std::string StringOf(const Json& value, std::string_view name) {
    const Json* member = MemberOf(value, name);
    return member && member->is_string() ? member->get<std::string>() : std::string();
}

}   // namespace relay
