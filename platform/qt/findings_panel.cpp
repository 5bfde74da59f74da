// The findings list: a table model over the core's rows, so a page with many findings costs no
// widget per row.
#include "platform/qt/findings_panel.h"

#include <QAbstractTableModel>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QTreeView>

#include <utility>

#include "base/commands.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/severity_icons.h"

namespace platform::qt {

// Shows findings in a docked panel and turns the user's actions into commands for the window.
// FindingsPanel::show copies a new set of rows into the model, switches to the list or, without
// rows, to the message, and then selects the current row. Activating a row sends its number; the
// close button and Escape only send a command, and the panel does not hide itself.
class FindingsModel final : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(std::vector<FindingsList::Row> rows) {
        // The rows must change between the two reset calls, since the view drops its old indexes
        // and selection with them.
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }
    int rowCount(const QModelIndex& parent) const override {
        // Rows have no children. Ignoring the parent would make the tree view find the whole list
        // again beneath each row.
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex& index, int role) const override {
        const FindingsList::Row& row = rows_[static_cast<std::size_t>(index.row())];
        if (role == Qt::DisplayRole) return toQString(index.column() == 0 ? row.place : row.message);
        if (role == Qt::DecorationRole && index.column() == 0) return severityIcon(row.severity);
        if (role == Qt::AccessibleTextRole)
            return toQString(severityName(row.severity) + row.place + " " + row.message);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        return section == 0 ? tr("Place") : tr("Message");
    }

private:
    static std::string severityName(Severity severity) {
        switch (severity) {
        case Severity::Error: return "Error, ";
        case Severity::Warning: return "Warning, ";
        case Severity::Note: return "Note, ";
        }
        return {};
    }
    std::vector<FindingsList::Row> rows_;
};

// pages_ is the parent of view_ and empty_, so the class must declare it before them: members are
// initialised in declaration order.
FindingsPanel::FindingsPanel(QWidget* parent, std::function<void(int, std::intptr_t)> send)
    : QDockWidget(tr("Check Page"), parent),
      send_(std::move(send)),
      model_(new FindingsModel(this)),
      pages_(new QStackedWidget(this)),
      view_(new QTreeView(pages_)),
      empty_(new QLabel(pages_)) {
    setObjectName("findingsPanel");
    setAccessibleName(tr("Check Page"));
    setFeatures(QDockWidget::DockWidgetClosable);
    setAllowedAreas(Qt::BottomDockWidgetArea);
    view_->setObjectName("findingsList");
    view_->setAccessibleName(tr("Findings"));
    view_->setModel(model_);
    view_->setRootIsDecorated(false);
    // Lets the view measure one row instead of each, which matters for long lists.
    view_->setUniformRowHeights(true);
    view_->setAllColumnsShowFocus(true);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->header()->setStretchLastSection(true);
    view_->installEventFilter(this);
    empty_->setObjectName("findingsEmpty");
    empty_->setAlignment(Qt::AlignCenter);
    empty_->installEventFilter(this);
    // A label takes no focus by default, and without focus Escape would not reach its event
    // filter.
    empty_->setFocusPolicy(Qt::StrongFocus);
    pages_->addWidget(view_);
    pages_->addWidget(empty_);
    setWidget(pages_);
    // The row number serves as the finding's index, so the view must keep the order of the list
    // given to show.
    connect(view_, &QAbstractItemView::activated, this,
            [this](const QModelIndex& index) { send_(base::CMD_GO_TO_FINDING, index.row()); });
}

FindingsPanel::~FindingsPanel() = default;

void FindingsPanel::show(const FindingsList& list, const QFont& font) {
    view_->setFont(font);
    empty_->setFont(font);
    empty_->setText(toQString(list.emptyText));
    empty_->setAccessibleName(empty_->text());
    model_->setRows(list.rows);
    // Needs the new font and rows in place, as the width is measured from them.
    view_->resizeColumnToContents(0);
    pages_->setCurrentWidget(list.rows.empty() ? static_cast<QWidget*>(empty_) : view_);
    // Comes after setRows, whose reset clears the current row.
    select(list.current);
    QDockWidget::show();
}

void FindingsPanel::select(int row) {
    // A row such as -1, or any row of an empty list, leaves the selection alone.
    if (row < 0 || row >= model_->rowCount({})) return;
    const QModelIndex index = model_->index(row, 0);
    view_->setCurrentIndex(index);
    view_->scrollTo(index);
}

// The close button asks the window, which removes the marks with the list.
void FindingsPanel::closeEvent(QCloseEvent* event) {
    // Without this the dock would close at once, before the window has handled the command.
    event->ignore();
    send_(base::CMD_CLOSE_FINDINGS, 0);
}

bool FindingsPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        send_(base::CMD_CLOSE_FINDINGS, 0);
        // Stops Escape here, so the list or label does not handle it too.
        return true;
    }
    return QDockWidget::eventFilter(watched, event);
}

}   // namespace platform::qt
