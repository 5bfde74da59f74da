// The file watch on Qt: a QFileSystemWatcher on the page's file while it stands at its path, on
// its folder while it does not.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

#include <functional>
#include <string>

#include "platform/file_watch.h"

namespace platform::qt {

class QtFileWatch final : public QObject, public FileWatch {
public:
    QtFileWatch();
    ~QtFileWatch() override;

    void watch(const std::string& path, std::function<void()> changed) override;

private:
    // Watches the file that stands at the path now (after a report: the one that replaced the
    // file watched before, whose own watch then went), else the folder, where it shows when it
    // comes back. A folder is watched only while needed: adding one walks the system's cached
    // entries of the whole folder, which held up the window's first paint.
    void arm(bool afresh);
    void report();

    QFileSystemWatcher watcher_;
    QString file_, folder_;
    std::function<void()> changed_;
};

}   // namespace platform::qt
