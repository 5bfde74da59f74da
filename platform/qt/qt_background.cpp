// The background service on Qt.
#include "platform/qt/qt_background.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>

#include <utility>

namespace platform::qt {

QtBackground::QtBackground() {
    // Page checks, element trees and recovery copies each run one at a time; a few threads keep
    // one slow job from holding up the others.
    pool_.setMaxThreadCount(4);
    installBackground(this);
}

QtBackground::~QtBackground() {
    installBackground(nullptr);
    *alive_ = false;
    pool_.waitForDone();
}

void QtBackground::run(Job job) {
    pool_.start([this, job = std::move(job), alive = alive_]() mutable {
        Finish finish = job();
        if (!finish) return;
        // Queued to this object, which lives on the window's thread; gone with it if it goes.
        QMetaObject::invokeMethod(
            this,
            [finish = std::move(finish), alive] {
                if (*alive) finish();
            },
            Qt::QueuedConnection);
    });
}

void QtBackground::startTimer(QuietTimer timer, int milliseconds, std::function<void()> callback) {
    QTimer*& t = timers_[timer];
    if (!t) {
        t = new QTimer(this);
        t->setSingleShot(true);
        connect(t, &QTimer::timeout, this, [this, timer] {
            auto it = callbacks_.find(timer);
            if (it == callbacks_.end()) return;
            std::function<void()> due = std::move(it->second);
            callbacks_.erase(it);
            due();
        });
    }
    callbacks_[timer] = std::move(callback);
    t->start(milliseconds);
}

void QtBackground::stopTimer(QuietTimer timer) {
    if (auto it = timers_.find(timer); it != timers_.end()) it->second->stop();
    callbacks_.erase(timer);
}

void QtBackground::waitForJobs() {
    pool_.waitForDone();
    QCoreApplication::sendPostedEvents(this);
}

}   // namespace platform::qt
