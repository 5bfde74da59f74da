// The toolbar on QToolBar: one action for each button of the definition, a separator for each
// gap, the label as tooltip and accessible name. A bar longer than the window shows the
// extension button, through which every button stays reachable.
#pragma once

#include <QToolBar>

#include <functional>
#include <map>

#include "platform/toolbar.h"

class QAction;

namespace platform::qt {

class QtToolbar final : public QToolBar, public ToolbarWindow {
    Q_OBJECT
public:
    // A click on an enabled button calls sendCommand with the button's command.
    QtToolbar(const ToolbarDefinition& definition, const QString& caption, QWidget* parent,
              const std::function<void(int)>& sendCommand);

    void show(bool shown) override { setVisible(shown); }
    void enableButton(int command, bool enabled) override;

    QAction* actionFor(int command) const;

private:
    std::map<int, QAction*> actions_;
};

}   // namespace platform::qt
