// A real dialog built from a template: every control findable by its id ("control<id>"), its
// signals turned into the procedure's commands.
#pragma once

#include <QDialog>

#include <map>
#include <vector>

#include "platform/dialog.h"

class QButtonGroup;
class QLabel;
class QPainter;
class QTimer;

namespace platform::qt {

class QtDialog final : public QDialog, public platform::DialogHost {
    Q_OBJECT
public:
    QtDialog(const DialogTemplate& dialog, DialogProc& procedure, QWidget* owner);

    // Initialises the procedure, then runs the dialog modally; the value given to end().
    int run();
    // Initialises the procedure, then shows the dialog and returns; end() closes and deletes it.
    void showModeless();
    QWidget* control(int id) const;

    std::string itemText(int id) const override;
    void setItemText(int id, std::string_view text) override;
    bool isChecked(int id) const override;
    void setChecked(int id, bool checked) override;
    void enableItem(int id, bool enabled) override;
    void showItem(int id, bool shown) override;
    void setToolTip(int id, std::string_view text) override;
    void setCaption(std::string_view caption) override;
    base::ScreenRect screenArea() const override;
    void setFocus(int id) override;
    void selectEditText(int id, int start, int end) override;
    void listClear(int id) override;
    int listAdd(int id, std::string_view text) override;
    void listInsert(int id, int index, std::string_view text) override;
    void listDelete(int id, int index) override;
    int listCount(int id) const override;
    std::string listItem(int id, int index) const override;
    int listSelection(int id) const override;
    void listSetSelection(int id, int index) override;
    void setTimer(int timerId, int milliseconds) override;
    void killTimer(int timerId) override;
    int clientWidth() const override { return width(); }
    int clientHeight() const override { return height(); }
    void drawBitmap(int x, int y, const Bitmap& bitmap, std::uint32_t whiteBecomes) override;
    std::uint32_t buttonFaceColour() const override;
    void repaint() override { update(); }
    void end(int result) override;

    // Escape and the close box: the procedure hears IDCANCEL and decides, unless the template
    // ignores them.
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Control {
        ControlKind kind;
        QWidget* widget;
    };

    // Dialog units to pixels: a quarter of the base width across, an eighth of the base height down.
    int across(int units) const { return (units * baseX_ + 2) / 4; }
    int down(int units) const { return (units * baseY_ + 4) / 8; }
    QSize textRoom(ControlKind kind, const QString& text) const;
    void fitTexts(const DialogTemplate& dialog);
    void fitCaption();
    void nameFieldsByCaption();
    void build(const DialogTemplate& dialog);
    void place(QWidget* widget, const ControlTemplate& control);
    void connectControl(QWidget* widget, const ControlTemplate& control);
    void notify(int id, int code);
    const Control* find(int id) const;

    DialogProc& procedure_;
    std::map<int, Control> controls_;
    std::map<int, QTimer*> timers_;
    QPainter* painter_ = nullptr;
    Escape escape_;
    int baseX_ = 0, baseY_ = 0;   // dialog base units, in pixels
    std::vector<QWidget*> namedByCaption_;
    bool quiet_ = false;   // the procedure's own changes raise no commands
    bool ended_ = false;
    bool modeless_ = false;
    int notifying_ = 0;   // the procedure's commands now running, nested ones included
    int result_ = 0;
};

}   // namespace platform::qt
