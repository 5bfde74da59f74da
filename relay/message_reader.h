// The NUL-ended messages of the browser's DevTools pipe, cut out of what it writes however the
// reads split it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace relay {

class MessageReader {
public:
    // A message that grows past this without its NUL is garbage: it is dropped up to its NUL.
    static constexpr std::size_t MAX_MESSAGE = 16u << 20;

    void append(std::string_view bytes);
    // The next whole message, its NUL left off; nothing until one has ended.
    [[nodiscard]] std::optional<std::string> next();

private:
    std::string buffer_;
    std::size_t start_ = 0;      // where the next message begins
    std::size_t searched_ = 0;   // no NUL before this, from start_ on
    bool dropping_ = false;      // inside a message that was too long
};

}   // namespace relay
