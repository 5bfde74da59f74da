// Long work shows how far it has come: a bar that appears once the work has taken half a second,
// with a Cancel button where the work can stop. The window repaints meanwhile.
// Implemented by platform/qt/qt_progress.cpp and platform/headless/headless_platform.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace platform {

// Work on more bytes than this shows its progress.
inline constexpr std::int64_t LONG_WORK_BYTES = std::int64_t{20} << 20;

enum class ProgressStyle {
    Blocking,       // no other window takes input until the work ends
    Cancellable,    // the same, with a Cancel button
    BesideDialog,   // the work's own dialog keeps taking input (printing cancels there)
};

class Progress {
public:
    virtual ~Progress() = default;
    // How far the work has come, of the total it was started with. False once the user has
    // cancelled; only Cancellable work can be.
    [[nodiscard]] virtual bool advance(std::int64_t done) = 0;
};

// The platform's progress for work on that many bytes when it is long work; else one that shows
// nothing and is never cancelled. The label says what is done ("Saving page.htm").
class WorkProgress {
public:
    WorkProgress(std::string_view label, std::int64_t bytes, std::int64_t total, ProgressStyle style);
    ~WorkProgress();
    WorkProgress(const WorkProgress&) = delete;
    WorkProgress& operator=(const WorkProgress&) = delete;
    [[nodiscard]] bool advance(std::int64_t done) { return !shown_ || shown_->advance(done); }

private:
    std::unique_ptr<Progress> shown_;
};

}   // namespace platform
