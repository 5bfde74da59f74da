// Calls wait for their answer with poll, so a silent or babbling browser costs a request its
// deadline and no more.
#include "devtools.h"

#include "platform/deadline_io.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace relay {

namespace {

// A message that grows past this without its NUL is garbage; it is dropped.
constexpr std::size_t MAX_MESSAGE = 16u << 20;

}   // namespace

bool DevTools::send(const std::string& message, Clock::time_point deadline) {
    std::size_t done = 0;
    while (done < message.size()) {
        const ssize_t n = write(toBrowser_, message.data() + done, message.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN && platform::WaitForDescriptor(toBrowser_, POLLOUT, deadline)) continue;
        // A message cut short would garble every later one: the channel is given up.
        if (done > 0 || !(n < 0 && errno == EAGAIN)) closed_ = true;
        return false;
    }
    return true;
}

bool DevTools::readSome() {
    char chunk[65536];
    for (;;) {
        const ssize_t n = read(fromBrowser_, chunk, sizeof chunk);
        if (n > 0) {
            buffer_.append(chunk, static_cast<std::size_t>(n));
            if (buffer_.size() > MAX_MESSAGE && buffer_.find('\0') == std::string::npos) buffer_.clear();
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) return true;
        closed_ = true;
        return false;
    }
}

std::optional<std::string> DevTools::nextMessage() {
    const std::size_t end = buffer_.find('\0');
    if (end == std::string::npos) return std::nullopt;
    std::string message = buffer_.substr(0, end);
    buffer_.erase(0, end + 1);
    return message;
}

bool DevTools::drain() {
    if (closed_) return false;
    const bool open = readSome();
    while (nextMessage()) {}
    return open;
}

std::optional<Json> DevTools::call(std::string_view method, std::string_view params, std::string_view sessionId,
                                   Clock::time_point deadline) {
    if (closed_) return std::nullopt;
    const long id = nextId_++;
    std::string message = "{\"id\":" + std::to_string(id) + ",\"method\":" + QuoteJson(method);
    if (!params.empty()) message += ",\"params\":" + std::string(params);
    if (!sessionId.empty()) message += ",\"sessionId\":" + QuoteJson(sessionId);
    message += "}";
    message += '\0';
    if (!send(message, deadline)) return std::nullopt;
    for (;;) {
        while (const auto text = nextMessage()) {
            const auto parsed = ParseJson(*text);
            const Json* answerId = parsed ? parsed->member("id") : nullptr;
            if (!answerId || answerId->kind != Json::Kind::Number || answerId->number != static_cast<double>(id))
                continue;
            const Json* result = parsed->member("result");
            if (!result || parsed->member("error")) return std::nullopt;
            return *result;
        }
        if (closed_ || !platform::WaitForDescriptor(fromBrowser_, POLLIN, deadline)) return std::nullopt;
        readSome();
    }
}

}   // namespace relay
