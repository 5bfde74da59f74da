// Work off the window's thread, and quiet-period timers that call back on it.
// Implemented by platform/headless/headless_background.cpp and platform/qt/qt_background.cpp.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// What a finished job hands back to run on the window's thread.
using Finish = std::function<void()>;
// Runs on a worker: it may read only what it was given (a copy of the text, a snapshot), never
// the edit control, a widget or the application state.
using Job = std::function<Finish()>;

// The timers of the features that wait for a pause in typing; one of each runs at a time.
enum class QuietTimer { Recovery, Preview, PageCheck, ElementTree, FileWatch };

class Background {
public:
    virtual ~Background() = default;
    // Runs the job on a worker thread, then what it returns on the window's thread. A Finish
    // that is still waiting when the backend goes is dropped.
    virtual void run(Job job) = 0;
    // Calls back on the window's thread once the milliseconds have passed; starting a running
    // timer again starts its wait afresh with the new callback.
    virtual void startTimer(QuietTimer timer, int milliseconds, std::function<void()> callback) = 0;
    virtual void stopTimer(QuietTimer timer) = 0;
};

// The background service of this run; each platform installs its own while it lives.
Background& background();
void installBackground(Background* service);

// Counts the document's revisions, so that a result computed for an older text is dropped.
using Revision = std::uint64_t;

}   // namespace platform
