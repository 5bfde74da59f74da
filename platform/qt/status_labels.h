// The main window's status bar: the element path at the left, taking the room the four permanent
// labels leave, then those four; each label is named for screen readers by its text.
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
    // A passing note across the whole bar: the labels make room for it until it goes.
    void showNote(const QString& note, int milliseconds);

private:
    QLabel* path_ = nullptr;
    std::array<QLabel*, 4> labels_{};   // position, encoding, line ends, modified
    std::array<int, 4> widths_{};       // each as wide as its longest usual text
};

}   // namespace platform::qt
