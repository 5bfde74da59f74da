// Each byte is searched for the NUL once, and the buffer is compacted once per drained batch,
// so a long message costs time in proportion to its length.
#include "message_reader.h"

namespace relay {

void MessageReader::append(std::string_view bytes) {
    if (dropping_) {
        const std::size_t end = bytes.find('\0');
        if (end == std::string_view::npos) return;
        dropping_ = false;
        bytes.remove_prefix(end + 1);
    }
    buffer_.append(bytes);
    if (buffer_.size() - start_ > MAX_MESSAGE && buffer_.find('\0', searched_) == std::string::npos) {
        buffer_.erase(start_);
        searched_ = start_;
        dropping_ = true;
    }
}

std::optional<std::string> MessageReader::next() {
    const std::size_t end = buffer_.find('\0', searched_);
    if (end == std::string::npos) {
        buffer_.erase(0, start_);
        searched_ = buffer_.size();
        start_ = 0;
        return std::nullopt;
    }
    std::string message = buffer_.substr(start_, end - start_);
    start_ = searched_ = end + 1;
    return message;
}

}   // namespace relay
