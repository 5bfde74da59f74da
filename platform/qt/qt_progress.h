// The bar of long work on Qt: a progress dialog of its own window, shown once the work has taken
// half a second, staying above the main window and taking input while the main window does not.
#pragma once

#include <QElapsedTimer>
#include <QProgressDialog>
#include <QString>

#include "platform/progress.h"

namespace platform::qt {

class QtProgress final : public Progress {
public:
    QtProgress(QWidget* owner, const QString& label, std::int64_t total, ProgressStyle style);
    bool advance(std::int64_t done) override;

private:
    QProgressDialog dialog_;
    QElapsedTimer started_;
    QElapsedTimer lastEvents_;
    std::int64_t total_;
    ProgressStyle style_;
};

}   // namespace platform::qt
