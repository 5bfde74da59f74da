// Progress only for long work.
#include "platform/progress.h"

#include "platform/platform.h"

namespace platform {

WorkProgress::WorkProgress(std::string_view label, std::int64_t bytes, std::int64_t total, ProgressStyle style) {
    if (bytes > LONG_WORK_BYTES) shown_ = ui().startProgress(label, total, style);
}

WorkProgress::~WorkProgress() = default;

}   // namespace platform
