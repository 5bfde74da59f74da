// Forked saves killed with SIGKILL after a random busy wait.
#include "tests/core/random_kills.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace testing_support {
namespace {

pid_t inChild(const std::function<int()>& save) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(save());
    return child;
}

}   // namespace

RandomKills::RandomKills(std::function<int()> save)
    : save_(std::move(save)), seed_(std::random_device{}()), random_(seed_) {
    // The median of a few, so that one save slowed by a busy machine does not set the spread.
    std::vector<std::chrono::microseconds> times;
    for (int i = 0; i < 5; ++i) {
        const auto started = std::chrono::steady_clock::now();
        ::waitpid(inChild(save_), nullptr, 0);
        times.push_back(
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started));
    }
    std::nth_element(times.begin(), times.begin() + 2, times.end());
    saveTime_ = times[2];
}

void RandomKills::killOne() {
    std::uniform_int_distribution<long> moment(0, saveTime_.count() * 3 / 2);
    const pid_t child = inChild(save_);
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(moment(random_));
    while (std::chrono::steady_clock::now() < until) {}
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
}

std::string RandomKills::description() const {
    return "seed " + std::to_string(seed_) + ", a save takes " + std::to_string(saveTime_.count()) + " us";
}

}   // namespace testing_support
