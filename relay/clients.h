// The editors connected to the relay's socket, each read as it sends under a deadline of its own,
// so that idle or slow clients never hold up a live one.
#pragma once

#include <poll.h>

#include <chrono>
#include <cstddef>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace relay {

class Clients {
public:
    using Clock = std::chrono::steady_clock;
    // Open clients beyond this make room by dropping the one idle longest.
    static constexpr std::size_t MAX_OPEN = 64;
    // A client's whole request must have come by then.
    static constexpr std::chrono::milliseconds READ_LIMIT{2000};

    explicit Clients(int listener) : listener_(listener) {}
    ~Clients();
    Clients(const Clients&) = delete;
    Clients& operator=(const Clients&) = delete;

    // The listener's entry, then one for each open client.
    void addPollEntries(std::vector<pollfd>& entries) const;
    // How long a poll may wait: at most the limit, less when a client's deadline comes sooner.
    [[nodiscard]] int waitMs(int limitMs) const;
    // After a poll on the entries added: accepts new clients, reads what has come, and drops the
    // clients past their deadline or sending what is no request. Each request that is now whole
    // comes back (line and body) with its client's socket, for the caller to answer and close.
    [[nodiscard]] std::vector<std::pair<int, std::string>> takeRequests(std::span<const pollfd> entries);

private:
    struct Client {
        int fd;
        std::string received;
        Clock::time_point deadline, lastHeard;
    };
    // Where a client stands after a read: still sending, its request whole (handed on with its
    // socket), or to be dropped (gone, past its deadline, or sending more than a request holds).
    enum class Progress { Sending, Whole, Over };
    void accept(std::vector<std::pair<int, std::string>>& requests);
    Progress read(Client& client, std::vector<std::pair<int, std::string>>& requests);
    void dropLongestIdle();

    int listener_;
    std::vector<Client> clients_;
};

}   // namespace relay
