// The background service on Qt: jobs on a thread pool of our own, their results posted back to
// the window's thread through the event loop, and single-shot QTimers.
#pragma once

#include <QObject>
#include <QThreadPool>

#include <map>
#include <memory>

#include "platform/background.h"

class QTimer;

namespace platform::qt {

class QtBackground final : public QObject, public Background {
public:
    QtBackground();
    // Waits for the jobs still running; their results are dropped.
    ~QtBackground() override;

    void run(Job job) override;
    void startTimer(QuietTimer timer, int milliseconds, std::function<void()> callback) override;
    void stopTimer(QuietTimer timer) override;
    // For tests and benchmarks: waits for every job, then lets their results run.
    void waitForJobs();

private:
    QThreadPool pool_;
    std::map<QuietTimer, QTimer*> timers_;
    std::map<QuietTimer, std::function<void()>> callbacks_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}   // namespace platform::qt
