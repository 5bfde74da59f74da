// The findings list of Check Page, docked below the edit control: a mark, the place and the
// message of each finding, or the empty text. Activating a row and closing the list are handed
// to the window as commands.
#pragma once

#include <QDockWidget>

#include <cstdint>
#include <functional>

#include "platform/main_window.h"

class QLabel;
class QStackedWidget;
class QTreeView;

namespace platform::qt {

class FindingsModel;

class FindingsPanel final : public QDockWidget {
    Q_OBJECT
public:
    // send(command, lParam) reaches the window procedure.
    FindingsPanel(QWidget* parent, std::function<void(int command, std::intptr_t lParam)> send);
    ~FindingsPanel() override;

    void show(const FindingsList& list, const QFont& font);
    void select(int row);
    QTreeView* view() const { return view_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(int, std::intptr_t)> send_;
    FindingsModel* model_;
    QStackedWidget* pages_;
    QTreeView* view_;
    QLabel* empty_;
};

}   // namespace platform::qt
