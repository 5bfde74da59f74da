// The headless background service.
#include "platform/headless/headless_background.h"

#include <utility>

namespace platform::headless {

// Runs a job and its finish at once in the caller's thread, or queues it while holdJobs is set. A
// timer is kept by its key, so starting it again replaces the earlier wait and callback.
void HeadlessBackground::run(Job job) {
    if (holdJobs) {
        held_.push_back(std::move(job));
        return;
    }
    ++jobsRun;
    if (Finish finish = job()) finish();
}

void HeadlessBackground::runHeldJobs() {
    // The queue is emptied first, so a job held during this loop waits for the next call.
    std::vector<Job> jobs = std::exchange(held_, {});
    for (Job& job : jobs) {
        ++jobsRun;
        if (Finish finish = job()) finish();
    }
}

void HeadlessBackground::startTimer(QuietTimer timer, int milliseconds, std::function<void()> callback) {
    timers_[timer] = Waiting{milliseconds, std::move(callback)};
}

int HeadlessBackground::timerMilliseconds(QuietTimer timer) const {
    const auto it = timers_.find(timer);
    return it == timers_.end() ? -1 : it->second.milliseconds;
}

bool HeadlessBackground::fireTimer(QuietTimer timer) {
    const auto it = timers_.find(timer);
    if (it == timers_.end()) return false;
    std::function<void()> callback = std::move(it->second.callback);
    // Erased before the call, so the callback can start the same timer again.
    timers_.erase(it);
    callback();
    return true;
}

}   // namespace platform::headless
