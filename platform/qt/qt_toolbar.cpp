// The Qt toolbar.
#include "platform/qt/qt_toolbar.h"

#include <QAction>
#include <QToolButton>

#include "platform/qt/qt_picture.h"
#include "platform/qt/qt_text.h"

namespace platform::qt {

namespace {
constexpr int ICON_SIZE = 16;
}   // namespace

QtToolbar::QtToolbar(const ToolbarDefinition& definition, const QString& caption, QWidget* parent,
                     const std::function<void(int)>& sendCommand)
    : QToolBar(caption, parent) {
    setObjectName(QStringLiteral("toolbar"));
    setAccessibleName(caption);
    setMovable(false);
    setFloatable(false);
    setOrientation(definition.orientation == ToolbarOrientation::Vertical ? Qt::Vertical : Qt::Horizontal);
    setIconSize(QSize(ICON_SIZE, ICON_SIZE));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Counts buttons only, since the pictures are numbered without the gaps: for button, gap,
    // button, the third slot takes picture 1. A button past the last picture gets no icon.
    std::size_t button = 0;
    for (const ToolbarSlot& slot : definition.barSlots) {
        if (slot.gap) {
            addSeparator();
            continue;
        }
        const QString label = toQString(slot.label);
        QAction* action = addAction(label);
        if (button < definition.pictures.size()) action->setIcon(iconOf(definition.pictures[button]));
        ++button;
        action->setToolTip(label);
        action->setObjectName(QStringLiteral("toolbarButton%1").arg(slot.command));
        action->setEnabled(slot.enabled);
        const int command = slot.command;
        // The lambda holds its own copies of the callback and the command, because clicks come
        // long after the constructor's reference parameter and loop variable are gone.
        connect(action, &QAction::triggered, this, [sendCommand, command] { sendCommand(command); });
        if (QWidget* widget = widgetForAction(action)) {
            widget->setAccessibleName(label);
            widget->setFixedSize(definition.buttonSize, definition.buttonSize);
        }
        // The toolbar owns the action and the map only points to it. If two slots share a command,
        // the later one takes the entry, and enableButton then reaches that one alone.
        actions_[command] = action;
    }
}

// A command without a button on this bar is ignored.
void QtToolbar::enableButton(int command, bool enabled) {
    if (QAction* action = actionFor(command)) action->setEnabled(enabled);
}

// Looks up with find, so an unknown command gives null and adds no entry to the map.
QAction* QtToolbar::actionFor(int command) const {
    const auto it = actions_.find(command);
    return it == actions_.end() ? nullptr : it->second;
}

}   // namespace platform::qt
