// One poll loop serves every client: accepting, reading and dropping never wait on one of them.
#include "clients.h"

#include "request_reader.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

namespace relay {

namespace {

// Accepts local connections and gathers each one's request without blocking, keeping unfinished
// ones in clients_ between polls. A round is addPollEntries, a poll no longer than waitMs, then
// takeRequests on the same entries; clients are matched to entries by position, so nothing may
// reorder them in between. A new connection must come from the relay's own user and is read at
// once. A whole request leaves with its socket, which the caller then closes, while sockets still
// in clients_ are closed here.
bool sameUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}

}   // namespace

Clients::~Clients() {
    for (const Client& client : clients_) close(client.fd);
}

void Clients::addPollEntries(std::vector<pollfd>& entries) const {
    entries.push_back({listener_, POLLIN, 0});
    for (const Client& client : clients_) entries.push_back({client.fd, POLLIN, 0});
}

int Clients::waitMs(int limitMs) const {
    auto wait = std::chrono::milliseconds(limitMs);
    const Clock::time_point now = Clock::now();
    // Rounded up, as 0.4 ms cut to 0 would make the poll spin until the deadline. A deadline
    // already past counts as 0, since a negative wait would make poll block without limit.
    for (const Client& client : clients_)
        wait = std::min(wait, std::chrono::ceil<std::chrono::milliseconds>(std::max(client.deadline - now, {})));
    return static_cast<int>(wait.count());
}

std::vector<std::pair<int, std::string>> Clients::takeRequests(std::span<const pollfd> entries) {
    std::vector<std::pair<int, std::string>> requests;
    std::vector<Client> kept;
    // The entries were added before any client changed: entry i + 1 is client i.
    for (std::size_t i = 0; i < clients_.size(); ++i) {
        Client& client = clients_[i];
        // Any event counts, hang-ups and errors too: the read then finds out what happened. A
        // ready client is read before its deadline is considered, so a request already here is
        // still taken.
        const bool ready = i + 1 < entries.size() && entries[i + 1].revents != 0;
        const Progress progress = ready                             ? read(client, requests)
                                  : client.deadline <= Clock::now() ? Progress::Over
                                                                    : Progress::Sending;
        // A whole request is neither kept nor closed, because its socket has gone into the
        // requests.
        if (progress == Progress::Sending)
            kept.push_back(std::move(client));
        else if (progress == Progress::Over)
            close(client.fd);
    }
    clients_ = std::move(kept);
    // Comes last, since accepting adds to clients_ and would upset the match with the entries.
    if (!entries.empty() && (entries[0].revents & POLLIN)) accept(requests);
    return requests;
}

void Clients::accept(std::vector<std::pair<int, std::string>>& requests) {
    for (;;) {
        const int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) return;
        if (!sameUser(fd)) {
            close(fd);
            continue;
        }
        const Clock::time_point now = Clock::now();
        Client client{fd, {}, now + READ_LIMIT, now};
        // What an editor sends comes with its connect: a live client is served before it could
        // be taken for an idle one.
        const Progress progress = read(client, requests);
        if (progress == Progress::Over) close(fd);
        if (progress != Progress::Sending) continue;
        // Room is made before adding, so the list never grows past MAX_OPEN.
        if (clients_.size() >= MAX_OPEN) dropLongestIdle();
        clients_.push_back(std::move(client));
    }
}

Clients::Progress Clients::read(Client& client, std::vector<std::pair<int, std::string>>& requests) {
    std::string chunk(std::size_t{64} * 1024, '\0');
    for (;;) {
        const ssize_t n = recv(client.fd, chunk.data(), chunk.size(), 0);
        if (n > 0) {
            client.received.append(chunk, 0, static_cast<std::size_t>(n));
            client.lastHeard = Clock::now();
            // No value means the bytes cannot be a request, 0 that more must come, and any other
            // number is the request's full length; bytes beyond it are cut off.
            const std::optional<std::size_t> size = RequestSize(client.received);
            if (!size) return Progress::Over;
            if (*size == 0) continue;
            client.received.resize(*size);
            requests.emplace_back(client.fd, std::move(client.received));
            return Progress::Whole;
        }
        if (n < 0 && errno == EINTR) continue;
        // An end of stream before the request is whole drops the client. New bytes move lastHeard
        // but not the deadline, so a slow trickle gains no time.
        return n < 0 && errno == EAGAIN && client.deadline > Clock::now() ? Progress::Sending : Progress::Over;
    }
}

// The list must not be empty; accept calls this only when it is full.
void Clients::dropLongestIdle() {
    const auto idlest = std::min_element(clients_.begin(), clients_.end(),
                                         [](const Client& a, const Client& b) { return a.lastHeard < b.lastHeard; });
    close(idlest->fd);
    clients_.erase(idlest);
}

}   // namespace relay
