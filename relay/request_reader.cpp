// The line is split at blanks from the end, so a URL is taken whole whatever it holds.
#include "request_reader.h"

namespace relay {

namespace {

constexpr std::string_view PREVIEW = "preview";

std::string_view lastWord(std::string_view& text) {
    const std::size_t blank = text.rfind(' ');
    const std::string_view word = blank == std::string_view::npos ? text : text.substr(blank + 1);
    text = blank == std::string_view::npos ? std::string_view() : text.substr(0, blank);
    return word;
}

std::optional<std::size_t> bodyLength(std::string_view digits) {
    if (digits.empty() || digits.size() > 10) return std::nullopt;
    std::size_t length = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        length = length * 10 + static_cast<std::size_t>(c - '0');
    }
    if (length > platform::MAX_PREVIEW_BYTES) return std::nullopt;
    return length;
}

std::string_view verbOf(std::string_view line) { return line.substr(0, line.find(' ')); }

}   // namespace

std::optional<std::size_t> RequestSize(std::string_view received) {
    const std::size_t end = received.substr(0, MAX_REQUEST_LINE + 1).find('\n');
    if (end == std::string_view::npos) {
        if (received.size() > MAX_REQUEST_LINE) return std::nullopt;
        return 0;
    }
    std::string_view line = received.substr(0, end);
    if (verbOf(line) != PREVIEW) return end + 1;
    const auto length = bodyLength(lastWord(line));
    if (!length) return std::nullopt;
    const std::size_t whole = end + 1 + *length;
    return received.size() >= whole ? whole : 0;
}

Request ReadRequest(std::string_view whole) {
    const std::size_t end = whole.find('\n');
    std::string_view line = whole.substr(0, end);
    Request request;
    request.verb = verbOf(line);
    std::string_view rest =
        line.size() > request.verb.size() ? line.substr(request.verb.size() + 1) : std::string_view();
    if (request.verb == PREVIEW) {
        (void)lastWord(rest);   // the length, which RequestSize has read
        request.encoding = lastWord(rest);
        request.body = end == std::string_view::npos ? std::string_view() : whole.substr(end + 1);
    }
    request.url = rest;
    return request;
}

}   // namespace relay
