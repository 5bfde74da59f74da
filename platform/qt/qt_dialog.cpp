// The dialog built from a template, in one pass over its controls. Positions are dialog units,
// turned into pixels by the font's base units as the 16-bit dialog manager does: a quarter of the
// average character width across, an eighth of the character height down.
#include "platform/qt/qt_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <functional>
#include <vector>

#include "platform/messages.h"
#include "platform/qt/caption_width.h"
#include "platform/qt/qt_text.h"

namespace platform::qt {

namespace {

// The raw template text of a label, '&' and all, as the procedure reads it back.
constexpr const char* RAW_TEXT = "rawText";
// The height a combo box's edit part takes when a label is matched to it; the template's height
// includes the dropped-down list.
constexpr int COMBO_FIELD_HEIGHT = 12;

// Sets a flag for the scope: the procedure's own changes to controls send it no commands.
class QuietScope {
public:
    explicit QuietScope(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~QuietScope() { flag_ = old_; }
    QuietScope(const QuietScope&) = delete;
    QuietScope& operator=(const QuietScope&) = delete;

private:
    bool& flag_;
    bool old_;
};

bool takesFocus(ControlKind kind) {
    return kind != ControlKind::Static && kind != ControlKind::GroupBox && kind != ControlKind::PaintBox;
}

bool isField(ControlKind kind) {
    switch (kind) {
    case ControlKind::Edit:
    case ControlKind::MultiLineEdit:
    case ControlKind::ComboBox:
    case ControlKind::DropDownList:
    case ControlKind::ListBox: return true;
    default: return false;
    }
}

bool isCombo(ControlKind kind) { return kind == ControlKind::ComboBox || kind == ControlKind::DropDownList; }

// A field without a label of its own is named by the frame around it.
const ControlTemplate* frameAround(const DialogTemplate& dialog, const ControlTemplate& field) {
    for (const ControlTemplate& frame : dialog.controls)
        if (frame.kind == ControlKind::GroupBox && frame.text && *frame.text && frame.x <= field.x &&
            frame.y <= field.y && field.x + field.width <= frame.x + frame.width &&
            field.y + field.height <= frame.y + frame.height)
            return &frame;
    return nullptr;
}

bool overlapsColumn(const ControlTemplate& a, const ControlTemplate& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width;
}

// Whether a control stands in the column between the one above and the field below it.
bool somethingBetween(const DialogTemplate& dialog, const ControlTemplate& above, const ControlTemplate& field) {
    for (const ControlTemplate& c : dialog.controls) {
        if (&c == &above || &c == &field) continue;
        if (overlapsColumn(c, field) && c.y >= above.y + above.height && c.y < field.y) return true;
    }
    return false;
}

// The label a field is named by: the nearest one on its left on the same row, or the nearest
// label or check box above it in the same column with nothing in between (a check box above a
// field is the choice the field belongs to).
const ControlTemplate* labelOf(const DialogTemplate& dialog, const ControlTemplate& field) {
    const int fieldHeight = isCombo(field.kind) ? COMBO_FIELD_HEIGHT : field.height;
    const ControlTemplate* best = nullptr;
    int bestDistance = INT_MAX;
    for (const ControlTemplate& label : dialog.controls) {
        const bool isLabel = label.kind == ControlKind::Static || label.kind == ControlKind::CheckBox;
        if (!isLabel || !label.text || !*label.text) continue;
        const bool sameRow = label.y < field.y + fieldHeight && field.y < label.y + label.height;
        int distance;
        if (sameRow && label.x < field.x && label.kind == ControlKind::Static) {
            distance = std::max(0, field.x - (label.x + label.width));
        } else if (overlapsColumn(label, field) && label.y < field.y && !somethingBetween(dialog, label, field)) {
            distance = std::max(0, field.y - (label.y + label.height));
        } else {
            continue;
        }
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &label;
        }
    }
    return best ? best : frameAround(dialog, field);
}

// A multi-line field's text with CR LF line ends, as the core's texts have them.
QString withCrLf(QString text) { return text.replace(u'\n', QStringLiteral("\r\n")); }

QString withLf(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.replace(u'\r', u'\n');
}

// The position in the text of a byte offset into its UTF-8 form; past the end or negative: the end.
int positionOf(const QString& text, int byteOffset) {
    const QByteArray bytes = text.toUtf8();
    if (byteOffset < 0 || byteOffset >= bytes.size()) return static_cast<int>(text.size());
    return static_cast<int>(QString::fromUtf8(bytes.left(byteOffset)).size());
}

// "&Name: " is named "Name:".
QString accessibleNameOf(const QString& text) { return withoutMnemonics(text).trimmed(); }

// A label shows '&' as a mnemonic only when it has a control to move the focus to.
void showLabelText(QLabel* label, const QString& text) {
    label->setProperty(RAW_TEXT, text);
    label->setText(label->buddy() ? text : withoutMnemonics(text));
    label->setAccessibleName(accessibleNameOf(text));
}

// Qt makes the first item current when a combo box gets it; the dialog's lists start without
// a selection, and an editable combo box keeps its typed text.
void insertComboItem(QComboBox* combo, int index, const QString& text) {
    const bool wasEmpty = combo->count() == 0;
    const QString editText = combo->currentText();
    combo->insertItem(index, text);
    if (!wasEmpty) return;
    combo->setCurrentIndex(-1);
    if (combo->isEditable()) combo->setEditText(editText);
}

// A drop-down that tells the procedure when its list drops down, as the 16-bit combo box does.
class DropDownCombo final : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> droppingDown;
    void showPopup() override {
        if (droppingDown) droppingDown();
        QComboBox::showPopup();
    }
};

QWidget* makeWidget(const ControlTemplate& control, const QString& text, QWidget* parent) {
    switch (control.kind) {
    case ControlKind::Static: {
        auto* label = new QLabel(parent);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::GroupBox: return new QGroupBox(text, parent);
    case ControlKind::Edit: return new QLineEdit(text, parent);
    case ControlKind::MultiLineEdit: {
        auto* edit = new QPlainTextEdit(parent);
        edit->setPlainText(withLf(text));
        return edit;
    }
    case ControlKind::Button: return new QPushButton(text, parent);
    case ControlKind::DefaultButton: {
        auto* button = new QPushButton(text, parent);
        button->setDefault(true);
        return button;
    }
    case ControlKind::CheckBox: return new QCheckBox(text, parent);
    case ControlKind::RadioButton: return new QRadioButton(text, parent);
    case ControlKind::ComboBox:
    case ControlKind::DropDownList: {
        auto* combo = new DropDownCombo(parent);
        if (control.kind == ControlKind::ComboBox) {
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);   // Enter ends the dialog, it adds no item
            combo->setCompleter(nullptr);                  // what is typed stays as typed
            combo->setEditText(text);
        }
        return combo;
    }
    case ControlKind::ListBox: return new QListWidget(parent);
    case ControlKind::PaintBox: return new QWidget(parent);
    }
    return new QWidget(parent);
}

}   // namespace

QtDialog::QtDialog(const DialogTemplate& dialog, DialogProc& procedure, QWidget* owner)
    : QDialog(owner), procedure_(procedure), escape_(dialog.escape) {
    setObjectName(QString::fromLatin1(dialog.name));
    setWindowTitle(toQString(dialog.caption ? dialog.caption : ""));
    const QFontMetrics metrics(font());
    const int alphabet =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    baseX_ = (alphabet / 26 + 1) / 2;
    baseY_ = metrics.height();
    fitTexts(dialog);
    setFixedSize(across(dialog.width), down(dialog.height));
    build(dialog);
    nameFieldsByCaption();
    fitCaption();
}

// A field with no label of its own is the one the dialog's caption asks for.
void QtDialog::nameFieldsByCaption() {
    for (QWidget* field : namedByCaption_) field->setAccessibleName(accessibleNameOf(windowTitle()));
}

// The room a control of the kind needs to show the text whole: the text and what the style
// keeps around it. Zero where the control shows no text of the template's.
QSize QtDialog::textRoom(ControlKind kind, const QString& text) const {
    const QFontMetrics metrics(font());
    const QSize textSize(metrics.horizontalAdvance(text), metrics.height());
    QStyleOptionButton probe;
    probe.initFrom(this);
    probe.rect = QRect(0, 0, 200, 200);
    probe.text = text;
    const auto aroundText = [&](QStyle::SubElement element) {
        const QRect contents = style()->subElementRect(element, &probe, this);
        return textSize + QSize(probe.rect.width() - contents.width(), probe.rect.height() - contents.height());
    };
    switch (kind) {
    case ControlKind::Static: return textSize;
    case ControlKind::GroupBox: return {textSize.width() + 2 * metrics.averageCharWidth(), 0};
    case ControlKind::DefaultButton: probe.features |= QStyleOptionButton::DefaultButton; [[fallthrough]];
    case ControlKind::Button: return aroundText(QStyle::SE_PushButtonContents);
    case ControlKind::CheckBox: return aroundText(QStyle::SE_CheckBoxContents);
    case ControlKind::RadioButton: return aroundText(QStyle::SE_RadioButtonContents);
    default: return {};
    }
}

// The dialog's font has proportions of its own: where a text would not fit its control, the base
// units grow for the whole dialog, so that the template keeps its proportions and nothing is cut.
void QtDialog::fitTexts(const DialogTemplate& dialog) {
    for (const ControlTemplate& control : dialog.controls) {
        if (!control.text || !*control.text || control.width <= 0 || control.height <= 0) continue;
        const QSize room = textRoom(control.kind, withoutMnemonics(toQString(control.text)));
        baseX_ = std::max(baseX_, (4 * room.width() + control.width - 1) / control.width);
        baseY_ = std::max(baseY_, (8 * room.height() + control.height - 1) / control.height);
    }
}

// A caption longer than the template allows widens the dialog: the title bar never cuts it short.
void QtDialog::fitCaption() {
    const int needed = captionWidth(windowTitle());
    if (needed > width()) setFixedWidth(needed);
}

void QtDialog::build(const DialogTemplate& dialog) {
    std::vector<QLabel*> labelsWithoutBuddy;
    QButtonGroup* radios = nullptr;
    for (const ControlTemplate& control : dialog.controls) {
        const QString text = toQString(control.text ? control.text : "");
        QWidget* widget = makeWidget(control, text, this);
        place(widget, control);
        if (control.id >= 0) {
            widget->setObjectName(QStringLiteral("control%1").arg(control.id));
            widget->setProperty("controlId", control.id);
            controls_[control.id] = {control.kind, widget};
        }
        if (control.flags & CONTROL_HIDDEN) widget->hide();
        if (control.flags & CONTROL_DISABLED) widget->setEnabled(false);

        // A label's mnemonic moves the focus to the next control that takes it.
        if (takesFocus(control.kind)) {
            for (QLabel* label : labelsWithoutBuddy) {
                label->setBuddy(widget);
                showLabelText(label, label->property(RAW_TEXT).toString());
            }
            labelsWithoutBuddy.clear();
        }
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            showLabelText(label, text);
            labelsWithoutBuddy.push_back(label);
        } else if (isField(control.kind)) {
            const ControlTemplate* labelTemplate = labelOf(dialog, control);
            widget->setAccessibleName(accessibleNameOf(labelTemplate ? toQString(labelTemplate->text) : text));
            if (widget->accessibleName().isEmpty()) namedByCaption_.push_back(widget);
        } else if (!text.isEmpty()) {
            widget->setAccessibleName(accessibleNameOf(text));
        }

        // Radio buttons are exclusive within a group; a control marked as a group's first ends the last.
        if (control.flags & CONTROL_GROUP) radios = nullptr;
        if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
            if (!radios) radios = new QButtonGroup(this);
            radios->addButton(radio);
        }
        if (control.id >= 0) connectControl(widget, control);
    }
}

void QtDialog::place(QWidget* widget, const ControlTemplate& control) {
    const int height = isCombo(control.kind) ? widget->sizeHint().height() : down(control.height);
    widget->setGeometry(across(control.x), down(control.y), across(control.width), height);
}

void QtDialog::connectControl(QWidget* widget, const ControlTemplate& control) {
    const int id = control.id;
    switch (control.kind) {
    case ControlKind::Button:
    case ControlKind::DefaultButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
        connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::clicked, this,
                [this, id] { notify(id, BN_CLICKED); });
        break;
    // Every change of a field's text, typed or not (an assistive tool's, say), is a change; the
    // procedure's own are kept quiet.
    case ControlKind::Edit:
        connect(static_cast<QLineEdit*>(widget), &QLineEdit::textChanged, this, [this, id] { notify(id, EN_CHANGE); });
        break;
    case ControlKind::MultiLineEdit:
        connect(static_cast<QPlainTextEdit*>(widget), &QPlainTextEdit::textChanged, this,
                [this, id] { notify(id, EN_CHANGE); });
        break;
    case ControlKind::ComboBox:
    case ControlKind::DropDownList: {
        auto* combo = static_cast<DropDownCombo*>(widget);
        connect(combo, &QComboBox::activated, this, [this, id] { notify(id, CBN_SELCHANGE); });
        combo->droppingDown = [this, id] { notify(id, CBN_DROPDOWN); };
        break;
    }
    case ControlKind::ListBox: {
        auto* list = static_cast<QListWidget*>(widget);
        connect(list, &QListWidget::itemSelectionChanged, this, [this, id] { notify(id, LBN_SELCHANGE); });
        connect(list, &QListWidget::itemDoubleClicked, this, [this, id] { notify(id, LBN_DBLCLK); });
        break;
    }
    default: break;
    }
}

int QtDialog::run() {
    procedure_.onInit(*this);
    if (!ended_) exec();
    return result_;
}

void QtDialog::showModeless() {
    modeless_ = true;
    procedure_.onInit(*this);
    if (!ended_) show();
}

void QtDialog::notify(int id, int code) {
    if (quiet_ || ended_) return;
    ++notifying_;
    procedure_.onCommand(*this, id, code);
    --notifying_;
    if (ended_ && modeless_ && notifying_ == 0) deleteLater();
}

void QtDialog::reject() {
    if (escape_ == Escape::Ignored) return;
    notify(IDCANCEL, BN_CLICKED);
    if (!ended_ && !controls_.count(IDCANCEL)) end(0);
}

// A box the dialog owns closes first, as if dismissed. A modeless dialog goes only once no
// command of its own is running: a box opened by one runs a loop in which the dialog can end,
// and the command returns into the dialog after it.
void QtDialog::end(int result) {
    if (ended_) return;
    ended_ = true;
    result_ = result;
    for (auto& [id, timer] : timers_) timer->stop();
    for (QMessageBox* box : findChildren<QMessageBox*>(Qt::FindDirectChildrenOnly))
        if (box->isVisible()) box->done(QMessageBox::Cancel);
    done(result);
    if (modeless_ && notifying_ == 0) deleteLater();
}

QWidget* QtDialog::control(int id) const {
    const Control* c = find(id);
    return c ? c->widget : nullptr;
}

const QtDialog::Control* QtDialog::find(int id) const {
    auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : &it->second;
}

std::string QtDialog::itemText(int id) const {
    const Control* c = find(id);
    if (!c) return {};
    QWidget* w = c->widget;
    switch (c->kind) {
    case ControlKind::Static: return toBytes(w->property(RAW_TEXT).toString());
    case ControlKind::GroupBox: return toBytes(static_cast<QGroupBox*>(w)->title());
    case ControlKind::Edit: return toBytes(static_cast<QLineEdit*>(w)->text());
    case ControlKind::MultiLineEdit: return toBytes(withCrLf(static_cast<QPlainTextEdit*>(w)->toPlainText()));
    case ControlKind::Button:
    case ControlKind::DefaultButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: return toBytes(static_cast<QAbstractButton*>(w)->text());
    case ControlKind::ComboBox:
    case ControlKind::DropDownList: return toBytes(static_cast<QComboBox*>(w)->currentText());
    case ControlKind::ListBox: {
        const int row = listSelection(id);
        return row < 0 ? std::string() : listItem(id, row);
    }
    case ControlKind::PaintBox: return {};
    }
    return {};
}

void QtDialog::setItemText(int id, std::string_view text) {
    const Control* c = find(id);
    if (!c) return;
    QuietScope quiet(quiet_);
    const QString value = toQString(text);
    QWidget* w = c->widget;
    switch (c->kind) {
    case ControlKind::Static: showLabelText(static_cast<QLabel*>(w), value); break;
    case ControlKind::GroupBox: static_cast<QGroupBox*>(w)->setTitle(value); break;
    case ControlKind::Edit: static_cast<QLineEdit*>(w)->setText(value); break;
    case ControlKind::MultiLineEdit: static_cast<QPlainTextEdit*>(w)->setPlainText(withLf(value)); break;
    case ControlKind::Button:
    case ControlKind::DefaultButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: static_cast<QAbstractButton*>(w)->setText(value); break;
    case ControlKind::ComboBox: static_cast<QComboBox*>(w)->setEditText(value); break;
    case ControlKind::DropDownList: {
        auto* combo = static_cast<QComboBox*>(w);
        const int index = combo->findText(value, Qt::MatchExactly);
        if (index >= 0) combo->setCurrentIndex(index);
        break;
    }
    case ControlKind::ListBox:
    case ControlKind::PaintBox: break;
    }
}

bool QtDialog::isChecked(int id) const {
    auto* button = qobject_cast<QAbstractButton*>(control(id));
    return button && button->isChecked();
}

void QtDialog::setChecked(int id, bool checked) {
    auto* button = qobject_cast<QAbstractButton*>(control(id));
    if (!button) return;
    QuietScope quiet(quiet_);
    // An exclusive group refuses to uncheck its checked button; the procedure may.
    QButtonGroup* group = button->group();
    const bool exclusive = group && group->exclusive();
    if (exclusive && !checked) group->setExclusive(false);
    button->setChecked(checked);
    if (exclusive && !checked) group->setExclusive(true);
}

void QtDialog::enableItem(int id, bool enabled) {
    if (QWidget* w = control(id)) w->setEnabled(enabled);
}

void QtDialog::showItem(int id, bool shown) {
    if (QWidget* w = control(id)) w->setVisible(shown);
}

void QtDialog::setToolTip(int id, std::string_view text) {
    if (QWidget* w = control(id)) {
        w->setToolTip(toQString(text));
        w->setAccessibleDescription(toQString(text));
    }
}

void QtDialog::setCaption(std::string_view caption) {
    setWindowTitle(toQString(caption));
    nameFieldsByCaption();
    fitCaption();
}

base::ScreenRect QtDialog::screenArea() const {
    const QRect frame = frameGeometry();
    return {frame.x(), frame.y(), frame.width(), frame.height()};
}

void QtDialog::setFocus(int id) {
    if (QWidget* w = control(id)) w->setFocus(Qt::OtherFocusReason);
}

void QtDialog::selectEditText(int id, int start, int end) {
    QWidget* w = control(id);
    auto* edit = qobject_cast<QLineEdit*>(w);
    if (auto* combo = qobject_cast<QComboBox*>(w)) edit = combo->lineEdit();
    if (!edit) return;
    if (start < 0) {
        edit->deselect();
        return;
    }
    const int from = positionOf(edit->text(), start);
    const int to = positionOf(edit->text(), end);
    edit->setSelection(from, std::max(0, to - from));
}

void QtDialog::listClear(int id) {
    QuietScope quiet(quiet_);
    QWidget* w = control(id);
    if (auto* combo = qobject_cast<QComboBox*>(w)) combo->clear();
    if (auto* list = qobject_cast<QListWidget*>(w)) list->clear();
}

int QtDialog::listAdd(int id, std::string_view text) {
    const int index = listCount(id);
    listInsert(id, index, text);
    return index;
}

void QtDialog::listInsert(int id, int index, std::string_view text) {
    QuietScope quiet(quiet_);
    QWidget* w = control(id);
    const int count = listCount(id);
    if (index < 0 || index > count) index = count;
    if (auto* combo = qobject_cast<QComboBox*>(w)) insertComboItem(combo, index, toQString(text));
    if (auto* list = qobject_cast<QListWidget*>(w)) list->insertItem(index, toQString(text));
}

void QtDialog::listDelete(int id, int index) {
    if (index < 0 || index >= listCount(id)) return;
    QuietScope quiet(quiet_);
    QWidget* w = control(id);
    if (auto* combo = qobject_cast<QComboBox*>(w)) combo->removeItem(index);
    if (auto* list = qobject_cast<QListWidget*>(w)) delete list->takeItem(index);
}

int QtDialog::listCount(int id) const {
    QWidget* w = control(id);
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->count();
    if (auto* list = qobject_cast<QListWidget*>(w)) return list->count();
    return 0;
}

std::string QtDialog::listItem(int id, int index) const {
    if (index < 0 || index >= listCount(id)) return {};
    QWidget* w = control(id);
    if (auto* combo = qobject_cast<QComboBox*>(w)) return toBytes(combo->itemText(index));
    if (auto* list = qobject_cast<QListWidget*>(w)) return toBytes(list->item(index)->text());
    return {};
}

int QtDialog::listSelection(int id) const {
    QWidget* w = control(id);
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentIndex();
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        // The current row is only the keyboard's place until it is selected.
        const int row = list->currentRow();
        return row >= 0 && list->item(row)->isSelected() ? row : -1;
    }
    return -1;
}

void QtDialog::listSetSelection(int id, int index) {
    QuietScope quiet(quiet_);
    if (index >= listCount(id)) index = -1;
    QWidget* w = control(id);
    if (auto* combo = qobject_cast<QComboBox*>(w)) combo->setCurrentIndex(index);
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        if (index < 0) list->clearSelection();
        list->setCurrentRow(index);
    }
}

void QtDialog::setTimer(int timerId, int milliseconds) {
    QTimer*& timer = timers_[timerId];
    if (!timer) {
        timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this, timerId] {
            if (!ended_) procedure_.onTimer(*this, timerId);
        });
    }
    timer->start(milliseconds);
}

void QtDialog::killTimer(int timerId) {
    auto it = timers_.find(timerId);
    if (it == timers_.end()) return;
    it->second->stop();
    it->second->deleteLater();   // may be called from the timer's own timeout
    timers_.erase(it);
}

void QtDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter_ = &painter;
    procedure_.onPaint(*this);
    painter_ = nullptr;
}

void QtDialog::drawBitmap(int x, int y, const Bitmap& bitmap, std::uint32_t whiteBecomes) {
    if (!painter_ || !bitmap.palette || !bitmap.pixels || bitmap.width <= 0 || bitmap.height <= 0) return;
    QRgb colours[16];
    for (int i = 0; i < 16; ++i) {
        const std::uint32_t colour = bitmap.palette[i] == 0xFFFFFF ? whiteBecomes : bitmap.palette[i];
        colours[i] = qRgb((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
    }
    QImage image(bitmap.width, bitmap.height, QImage::Format_RGB32);
    for (int row = 0; row < bitmap.height; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        const std::uint8_t* indices = bitmap.pixels + static_cast<std::size_t>(row) * bitmap.width;
        for (int column = 0; column < bitmap.width; ++column) line[column] = colours[indices[column] & 15];
    }
    painter_->drawImage(x, y, image);
}

std::uint32_t QtDialog::buttonFaceColour() const { return palette().color(QPalette::Button).rgb() & 0xFFFFFF; }

}   // namespace platform::qt
