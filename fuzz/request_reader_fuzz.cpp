// The relay's request reader: a request is measured the same however much of it has come, its
// parts come from its own line and body, and what can never be a request stays refused.
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_input.h"
#include "relay/request_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Input input(data, size);
    const std::size_t cut = input.byte();
    const std::string_view received = input.rest();
    const auto whole = relay::RequestSize(received);
    const auto part = relay::RequestSize(received.substr(0, cut));
    if (!whole) {
        // Refused for good: more bytes do not make it a request.
        if (relay::RequestSize(std::string(received) + "x\n")) std::abort();
        return 0;
    }
    if (*whole > received.size()) std::abort();
    // Less of the same bytes: still coming, or the same request when it fits in them.
    if (!part || (*part != 0 && *part != *whole) || (*whole != 0 && cut >= *whole && *part != *whole)) std::abort();
    if (*whole == 0) return 0;
    const std::string_view request = received.substr(0, *whole);
    const relay::Request parts = relay::ReadRequest(request);
    const std::size_t lineEnd = request.find('\n');
    if (lineEnd == std::string_view::npos) std::abort();
    const std::string_view line = request.substr(0, lineEnd);
    for (const std::string& word : {parts.verb, parts.url, parts.encoding})
        if (word.find('\n') != std::string::npos || line.find(word) == std::string_view::npos) std::abort();
    if (parts.verb.find(' ') != std::string::npos) std::abort();
    if (parts.verb == "preview" ? parts.body != request.substr(lineEnd + 1) : !parts.body.empty()) std::abort();
    return 0;
}
