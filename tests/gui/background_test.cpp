// The Qt background service: jobs off the window's thread, results and timers back on it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <atomic>

#include "platform/qt/qt_background.h"

namespace {

using platform::QuietTimer;

TEST(QtBackground, AJobRunsOnAWorkerAndItsResultOnTheWindowsThread) {
    platform::qt::QtBackground service;
    QThread* window = QThread::currentThread();
    // Written on the worker and read here, so it is atomic; finishedOn can be plain because the
    // result is expected on the thread that reads it.
    std::atomic<QThread*> worker = nullptr;
    QThread* finishedOn = nullptr;
    platform::background().run([&]() -> platform::Finish {
        worker = QThread::currentThread();
        return [&] { finishedOn = QThread::currentThread(); };
    });
    // Runs the event loop while it waits; a plain comparison would come before the result could be
    // delivered to this thread.
    QTRY_COMPARE(finishedOn, window);
    EXPECT_NE(worker.load(), window);
}

TEST(QtBackground, ARestartedTimerFiresOnceWithTheLatestCallback) {
    platform::qt::QtBackground service;
    int first = 0, latest = 0;
    service.startTimer(QuietTimer::Preview, 30, [&] { ++first; });
    service.startTimer(QuietTimer::Preview, 30, [&] { ++latest; });
    QTest::qWait(120);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(latest, 1);
    service.startTimer(QuietTimer::Preview, 30, [&] { ++latest; });
    service.stopTimer(QuietTimer::Preview);
    // Longer than the stopped timer's 30 ms, so a timer that was still running would have fired by
    // now.
    QTest::qWait(80);
    EXPECT_EQ(latest, 1);
}

TEST(QtBackground, AResultStillWaitingWhenTheServiceGoesIsDropped) {
    bool finished = false;
    {
        platform::qt::QtBackground service;
        service.run([&]() -> platform::Finish { return [&] { finished = true; }; });
    }
    // Gives a result still queued for this thread its chance to run once the service is gone.
    QApplication::processEvents();
    EXPECT_FALSE(finished);
}

}   // namespace
