// A stand-in for the relay: listens on a socket as a relay does, records each request (its line,
// and the body of a preview) and answers it as told.
#pragma once

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class StandInRelay {
public:
    // answer std::nullopt: the stand-in never answers.
    StandInRelay(const std::string& socketPath, std::optional<std::string> answer) : answer_(std::move(answer)) {
        listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
        EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        listen(listener_, 4);
        thread_ = std::thread([this] { serve(); });
    }
    ~StandInRelay() {
        stop_ = true;
        thread_.join();
        close(listener_);
    }
    std::vector<std::string> requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    // The body of each preview, in order.
    std::vector<std::string> bodies() {
        std::lock_guard lock(mutex_);
        return bodies_;
    }

private:
    void serve() {
        using namespace std::chrono_literals;
        while (!stop_) {
            pollfd p{listener_, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0) continue;
            const int client = accept(listener_, nullptr, nullptr);
            std::string line;
            char c;
            while (recv(client, &c, 1, 0) == 1 && c != '\n') line += c;
            // The client ends its side once it has sent its request.
            std::string body;
            if (line.rfind("preview ", 0) == 0) {
                char chunk[65536];
                ssize_t n;
                while ((n = recv(client, chunk, sizeof chunk, 0)) > 0) body.append(chunk, static_cast<std::size_t>(n));
            }
            // A connect that sends nothing only looks whether a relay listens.
            if (!line.empty()) {
                std::lock_guard lock(mutex_);
                requests_.push_back(line);
                if (line.rfind("preview ", 0) == 0) bodies_.push_back(body);
            }
            if (answer_)
                send(client, answer_->data(), answer_->size(), MSG_NOSIGNAL);
            else
                while (!stop_) std::this_thread::sleep_for(10ms);
            close(client);
        }
    }

    std::optional<std::string> answer_;
    int listener_ = -1;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<std::string> requests_, bodies_;
    std::thread thread_;
};

}   // namespace testing_support
