// The browser's DevTools protocol on the private pipe: NUL-ended JSON messages, answers matched
// to calls by id, everything else (events, garbage) dropped.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "json.h"
#include "message_reader.h"

namespace relay {

using Clock = std::chrono::steady_clock;

class DevTools {
public:
    // toBrowser is written, fromBrowser read; both are non-blocking and stay owned by the caller.
    DevTools(int toBrowser, int fromBrowser) : toBrowser_(toBrowser), fromBrowser_(fromBrowser) {}

    // The result of one call (params null for none, sessionId empty for the browser's own), or
    // nothing when the browser gave no answer before the deadline, answered with an error, or
    // the pipe broke.
    std::optional<Json> call(std::string_view method, const Json& params, std::string_view sessionId,
                             Clock::time_point deadline);
    // Reads and drops whatever the browser has written; false once the browser closed its end.
    bool drain();
    // Whether messages are still being written, and writing what the pipe takes now: a message
    // whose call ran out of time is still written whole, so that the next one is not garbled.
    bool writing() const { return written_ < outgoing_.size(); }
    void writeSome() { (void)writeUntil(Clock::now()); }
    bool closed() const { return closed_; }

private:
    // Queues the message and writes until it is out or the deadline passes; false then, or
    // when the pipe broke.
    bool send(std::string message, Clock::time_point deadline);
    bool writeUntil(Clock::time_point deadline);
    // Reads what is there into the reader; false on end of file or a read error.
    bool readSome();

    int toBrowser_, fromBrowser_;
    MessageReader reader_;
    std::string outgoing_;      // messages queued to be written, in order
    std::size_t written_ = 0;   // how much of outgoing_ the pipe has taken
    long nextId_ = 1;
    bool closed_ = false;
};

// A session on one page of the browser, detached when it goes.
class PageSession {
public:
    PageSession(DevTools& browser, const std::string& targetId, Clock::time_point deadline);
    ~PageSession();
    PageSession(const PageSession&) = delete;
    PageSession& operator=(const PageSession&) = delete;

    // Empty when the page could not be attached to.
    const std::string& id() const { return id_; }
    std::optional<Json> call(std::string_view method, const Json& params, Clock::time_point deadline) {
        return browser_.call(method, params, id_, deadline);
    }

private:
    DevTools& browser_;
    std::string id_;
};

}   // namespace relay
