// A save killed at random moments: each run forks a child that saves and kills it after a random
// wait of up to one and a half times a save's own length, so that the kills spread over all of it.
#pragma once

#include <chrono>
#include <functional>
#include <random>
#include <string>

namespace testing_support {

class RandomKills {
public:
    // Times whole saves, which the first run of the test may then start from.
    explicit RandomKills(std::function<int()> save);
    // One save in a child, killed at its random moment and waited for.
    void killOne();
    // The seed and the save's length, for the test's trace.
    std::string description() const;

private:
    std::function<int()> save_;
    std::chrono::microseconds saveTime_{};
    unsigned seed_;
    std::mt19937 random_;
};

}   // namespace testing_support
