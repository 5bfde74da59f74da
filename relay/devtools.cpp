// Calls wait for their answer with poll, so a silent or babbling browser costs a request its
// deadline and no more.
#include "devtools.h"

#include "platform/deadline_io.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace relay {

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
            reader_.append(std::string_view(chunk, static_cast<std::size_t>(n)));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) return true;
        closed_ = true;
        return false;
    }
}

bool DevTools::drain() {
    if (closed_) return false;
    const bool open = readSome();
    while (reader_.next()) {}
    return open;
}

std::optional<Json> DevTools::call(std::string_view method, const Json& params, std::string_view sessionId,
                                   Clock::time_point deadline) {
    if (closed_) return std::nullopt;
    const long id = nextId_++;
    Json message = {{"id", id}, {"method", method}};
    if (!params.is_null()) message["params"] = params;
    if (!sessionId.empty()) message["sessionId"] = sessionId;
    if (!send(WriteJson(message) + '\0', deadline)) return std::nullopt;
    for (;;) {
        while (const auto text = reader_.next()) {
            const auto parsed = ParseJson(*text);
            const Json* answerId = parsed ? MemberOf(*parsed, "id") : nullptr;
            if (!answerId || !answerId->is_number_integer() || answerId->get<long>() != id) continue;
            const Json* result = MemberOf(*parsed, "result");
            if (!result || MemberOf(*parsed, "error")) return std::nullopt;
            return *result;
        }
        if (closed_ || !platform::WaitForDescriptor(fromBrowser_, POLLIN, deadline)) return std::nullopt;
        readSome();
    }
}

}   // namespace relay
