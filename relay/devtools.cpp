// Calls wait for their answer with poll, so a silent or babbling browser costs a request its
// deadline and no more.
#include "devtools.h"

#include "platform/deadline_io.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace relay {

bool DevTools::send(std::string message, Clock::time_point deadline) {
    if (!writing()) {
        outgoing_ = std::move(message);
        written_ = 0;
    } else {
        outgoing_ += message;
    }
    return writeUntil(deadline);
}

bool DevTools::writeUntil(Clock::time_point deadline) {
    while (writing() && !closed_) {
        const ssize_t n = write(toBrowser_, outgoing_.data() + written_, outgoing_.size() - written_);
        if (n > 0) {
            written_ += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EAGAIN) {
            if (!platform::WaitForDescriptor(toBrowser_, POLLOUT, deadline)) return false;
        } else if (n == 0 || errno != EINTR) {
            closed_ = true;
        }
    }
    if (closed_) outgoing_.clear();
    return !closed_;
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

PageSession::PageSession(DevTools& browser, const std::string& targetId, Clock::time_point deadline)
    : browser_(browser) {
    const auto attached =
        browser.call("Target.attachToTarget", {{"targetId", targetId}, {"flatten", true}}, "", deadline);
    if (attached) id_ = StringOf(*attached, "sessionId");
}

PageSession::~PageSession() {
    if (id_.empty()) return;
    // Not waited for: the detach is written whole whenever the pipe takes it. A destructor must
    // not throw; a detach that cannot be queued (no memory) leaves the session open until the browser ends.
    try {
        (void)browser_.call("Target.detachFromTarget", {{"sessionId", id_}}, "", Clock::now());
    } catch (...) {}
}

}   // namespace relay
