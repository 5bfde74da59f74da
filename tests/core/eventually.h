// Waiting for what another process brings about, such as a browser showing a page.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace testing_support {

// Whether the condition holds within the limit, looked at every 20 ms.
inline bool eventually(const std::function<bool()>& condition,
                       std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    for (auto until = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < until;
         std::this_thread::sleep_for(std::chrono::milliseconds(20)))
        if (condition()) return true;
    return condition();
}

}   // namespace testing_support
