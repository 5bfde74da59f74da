// Forked saves killed with SIGKILL after a random busy wait.
#include "tests/core/random_kills.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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
    const auto started = std::chrono::steady_clock::now();
    ::waitpid(inChild(save_), nullptr, 0);
    saveTime_ = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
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
