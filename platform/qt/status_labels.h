// The main window's status bar: four permanent labels, each named for screen readers by its text.
#pragma once

#include <QStatusBar>

#include <array>

#include "platform/main_window.h"

class QLabel;

namespace platform::qt {

class StatusLabels final : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusLabels(QWidget* parent);
    void setLine(const StatusLine& line);

private:
    std::array<QLabel*, 4> labels_{};   // position, encoding, line ends, modified
};

}   // namespace platform::qt
