// Splitting one fuzz input into the parts a target needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzzing {

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}

    std::uint8_t byte() {
        if (rest_.empty()) return 0;
        const auto b = static_cast<std::uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return b;
    }
    // The text up to the next NUL (which is dropped), or all the rest.
    std::string_view field() {
        const std::size_t end = rest_.find('\0');
        const std::string_view field = rest_.substr(0, end);
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        return field;
    }
    std::string_view rest() const { return rest_; }

private:
    std::string_view rest_;
};

}   // namespace fuzzing
