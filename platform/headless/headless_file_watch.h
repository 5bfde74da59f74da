// The headless file watch: it records what it watches, and a test reports a change with change().
#pragma once

#include <functional>
#include <string>

#include "platform/file_watch.h"

namespace platform::headless {

class HeadlessFileWatch final : public FileWatch {
public:
    HeadlessFileWatch() { installFileWatch(this); }
    ~HeadlessFileWatch() override { installFileWatch(nullptr); }
    HeadlessFileWatch(const HeadlessFileWatch&) = delete;
    HeadlessFileWatch& operator=(const HeadlessFileWatch&) = delete;

    void watch(const std::string& path, std::function<void()> changed) override;

    // Reports a change as the system would; false when nothing is watched.
    bool change();
    const std::string& watched() const { return path_; }

private:
    std::string path_;
    std::function<void()> changed_;
};

}   // namespace platform::headless
