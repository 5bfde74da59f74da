// The headless background service: jobs run at once, in the caller's thread, so tests stay
// deterministic; timers wait until the test fires them.
#pragma once

#include <functional>
#include <map>

#include "platform/background.h"

namespace platform::headless {

class HeadlessBackground final : public Background {
public:
    HeadlessBackground() { installBackground(this); }
    ~HeadlessBackground() override { installBackground(nullptr); }
    HeadlessBackground(const HeadlessBackground&) = delete;
    HeadlessBackground& operator=(const HeadlessBackground&) = delete;

    // While held, jobs wait in a queue until runHeldJobs, so a test can change the text first.
    bool holdJobs = false;
    int jobsRun = 0;

    void run(Job job) override;
    void startTimer(QuietTimer timer, int milliseconds, std::function<void()> callback) override;
    void stopTimer(QuietTimer timer) override { timers_.erase(timer); }

    bool timerRunning(QuietTimer timer) const { return timers_.count(timer) != 0; }
    int timerMilliseconds(QuietTimer timer) const;   // -1 when it is not running
    // Lets the timer's wait end now; false when it was not running.
    bool fireTimer(QuietTimer timer);
    void runHeldJobs();

private:
    struct Waiting {
        int milliseconds;
        std::function<void()> callback;
    };
    std::map<QuietTimer, Waiting> timers_;
    std::vector<Job> held_;
};

}   // namespace platform::headless
