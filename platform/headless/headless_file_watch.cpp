// The headless file watch.
#include "platform/headless/headless_file_watch.h"

#include <utility>

namespace platform::headless {

void HeadlessFileWatch::watch(const std::string& path, std::function<void()> changed) {
    path_ = path;
    changed_ = path.empty() ? nullptr : std::move(changed);
}

bool HeadlessFileWatch::change() {
    if (!changed_) return false;
    changed_();
    return true;
}

}   // namespace platform::headless
