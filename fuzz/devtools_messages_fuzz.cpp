// The DevTools message reader and the JSON reader behind it: messages come out whole however the
// bytes are cut into reads, a parse never fails hard, and what is read writes back as valid
// UTF-8 that reads back as the same value.
#include <cstdlib>
#include <string>
#include <vector>

#include "base/utf8.h"
#include "fuzz/fuzz_input.h"
#include "relay/json.h"
#include "relay/message_reader.h"

namespace {

std::vector<std::string> messagesOf(std::string_view bytes, std::size_t chunk) {
    relay::MessageReader reader;
    std::vector<std::string> messages;
    for (std::size_t at = 0; at < bytes.size(); at += chunk) {
        reader.append(bytes.substr(at, chunk));
        while (auto message = reader.next()) messages.push_back(std::move(*message));
    }
    return messages;
}

void checkValue(const std::string& text) {
    const auto value = relay::ParseJson(text);
    if (!value) return;
    const std::string written = relay::WriteJson(*value);
    if (!base::isValidUtf8(written)) std::abort();
    const auto again = relay::ParseJson(written);
    if (!again || *again != *value) std::abort();
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Input input(data, size);
    const std::size_t chunk = input.byte() % 64 + 1;
    const std::string_view bytes = input.rest();
    const std::vector<std::string> messages = messagesOf(bytes, chunk);
    // Read in one piece or in small ones, the same messages: every NUL ends one.
    if (messagesOf(bytes, bytes.size() + 1) != messages) std::abort();
    std::string joined;
    for (const std::string& message : messages) {
        if (message.find('\0') != std::string::npos) std::abort();
        joined += message + '\0';
    }
    if (joined != bytes.substr(0, joined.size()) || bytes.find('\0', joined.size()) != std::string_view::npos)
        std::abort();
    for (const std::string& message : messages) checkValue(message);
    // The last piece, still without its NUL, as a message of its own.
    checkValue(std::string(bytes.substr(joined.size())));
    // Any text written as a string reads back as valid UTF-8.
    const auto quoted = relay::ParseJson(relay::WriteJson(std::string(bytes)));
    if (!quoted || !quoted->is_string() || !base::isValidUtf8(quoted->get<std::string>())) std::abort();
    return 0;
}
