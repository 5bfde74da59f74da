// The file watch on Qt: a QFileSystemWatcher on the page's file and on its folder.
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
    // The system drops a file from the watch when it is removed or replaced by rename; it is
    // taken up again whenever it stands at the path.
    void arm();
    void report();

    QFileSystemWatcher watcher_;
    QString file_, folder_;
    std::function<void()> changed_;
};

}   // namespace platform::qt
