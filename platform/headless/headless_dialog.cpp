// The in-memory dialog host. Acting on a control that the template lacks is a test's mistake
// and throws, so the test fails with the id named.
#include "platform/headless/headless_dialog.h"

#include <stdexcept>

#include "platform/messages.h"

namespace platform::headless {

// Keeps the template's controls in a map by id and plays the user's part on them. An action such
// as type or choose first changes the control and then calls the procedure, which reads the new
// state back through the host's methods. start comes before such actions, since it lets the
// procedure fill the controls. The list methods throw for an unknown id, while the item setters
// ignore one. Ending only sets a flag and the result, so the controls can still be read
// afterwards.
HeadlessDialog::HeadlessDialog(const DialogTemplate& dialog, DialogProc& procedure)
    : dialog_(dialog), procedure_(procedure), caption_(dialog.caption) {
    for (const ControlTemplate& c : dialog.controls) {
        if (c.id < 0) continue;
        HeadlessControl& control = controls_[c.id];
        control.control = &c;
        if (c.kind != ControlKind::ComboBox && c.kind != ControlKind::DropDownList && c.kind != ControlKind::ListBox)
            control.text = c.text ? c.text : "";
        control.visible = !(c.flags & CONTROL_HIDDEN);
        control.enabled = !(c.flags & CONTROL_DISABLED);
    }
}

void HeadlessDialog::start() {
    procedure_.onInit(*this);
    // The procedure may end the dialog while it initialises; such a dialog is never painted here.
    if (!ended_) repaint();
}

HeadlessControl& HeadlessDialog::at(int id) {
    auto it = controls_.find(id);
    if (it == controls_.end())
        throw std::out_of_range(std::string(dialog_.name) + " has no control " + std::to_string(id));
    return it->second;
}

const HeadlessControl* HeadlessDialog::find(int id) const {
    auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : &it->second;
}

const HeadlessControl& HeadlessDialog::control(int id) const {
    if (const HeadlessControl* c = find(id)) return *c;
    throw std::out_of_range(std::string(dialog_.name) + " has no control " + std::to_string(id));
}

void HeadlessDialog::type(int id, std::string_view text) {
    at(id).text = text;
    procedure_.onCommand(*this, id, EN_CHANGE);
}

void HeadlessDialog::press(int id) {
    // An id without a control still reaches the procedure, so runDialog can send IDCANCEL to a
    // dialog that has no Cancel button. Only a control that exists but is disabled or hidden
    // throws.
    HeadlessControl* c = controls_.count(id) ? &at(id) : nullptr;
    if (c && (!c->enabled || !c->visible))
        throw std::logic_error(std::string(dialog_.name) + ": control " + std::to_string(id) + " cannot be pressed");
    procedure_.onCommand(*this, id, BN_CLICKED);
}

// As the Qt dialog does: Cancel for the procedure, and a dialog without a Cancel button ends.
void HeadlessDialog::escape() {
    if (dialog_.escape == Escape::Ignored) return;
    procedure_.onCommand(*this, IDCANCEL, BN_CLICKED);
    // The procedure has had its chance to end the dialog with a result of its own; 0 is used only
    // if it did not.
    if (!ended_ && !controls_.count(IDCANCEL)) end(0);
}

void HeadlessDialog::click(int id) {
    HeadlessControl& c = at(id);
    if (c.control->kind == ControlKind::RadioButton) {
        // A second click leaves a radio button on. The other buttons of its group are not changed
        // here.
        c.checked = true;
    } else {
        c.checked = !c.checked;
    }
    procedure_.onCommand(*this, id, BN_CLICKED);
}

void HeadlessDialog::choose(int id, int index) {
    HeadlessControl& c = at(id);
    c.selection = index;
    // Choosing -1 means no item, and the text stays as it was.
    if (index >= 0 && index < static_cast<int>(c.items.size())) c.text = c.items[index];
    procedure_.onCommand(*this, id, LBN_SELCHANGE);
}

void HeadlessDialog::doubleClick(int id, int index) {
    // The selection change is reported first, so the procedure already knows the item when the
    // double click arrives.
    choose(id, index);
    procedure_.onCommand(*this, id, LBN_DBLCLK);
}

void HeadlessDialog::dropDown(int id) {
    at(id);   // throws for a control the template lacks
    procedure_.onCommand(*this, id, CBN_DROPDOWN);
}

void HeadlessDialog::tick(int timerId) {
    // A timer that was never set, or was killed, does nothing. One that runs stays set after the
    // tick, so it can tick again.
    if (timers_.count(timerId)) procedure_.onTimer(*this, timerId);
}

std::string HeadlessDialog::itemText(int id) const {
    const HeadlessControl* c = find(id);
    return c ? c->text : std::string();
}

void HeadlessDialog::setItemText(int id, std::string_view text) {
    if (controls_.count(id)) at(id).text = text;
}

bool HeadlessDialog::isChecked(int id) const {
    const HeadlessControl* c = find(id);
    return c && c->checked;
}

void HeadlessDialog::setChecked(int id, bool checked) {
    if (controls_.count(id)) at(id).checked = checked;
}

void HeadlessDialog::enableItem(int id, bool enabled) {
    if (controls_.count(id)) at(id).enabled = enabled;
}

void HeadlessDialog::showItem(int id, bool shown) {
    if (controls_.count(id)) at(id).visible = shown;
}

void HeadlessDialog::setToolTip(int id, std::string_view text) {
    if (controls_.count(id)) at(id).toolTip = text;
}

void HeadlessDialog::listClear(int id) {
    HeadlessControl& c = at(id);
    c.items.clear();
    c.selection = -1;
}

int HeadlessDialog::listAdd(int id, std::string_view text) {
    HeadlessControl& c = at(id);
    c.items.emplace_back(text);
    // The new item's index: with two items already there, the third gets 2.
    return static_cast<int>(c.items.size()) - 1;
}

void HeadlessDialog::listInsert(int id, int index, std::string_view text) {
    HeadlessControl& c = at(id);
    // An index outside the list, such as -1, appends.
    if (index < 0 || index > static_cast<int>(c.items.size())) index = static_cast<int>(c.items.size());
    c.items.insert(c.items.begin() + index, std::string(text));
}

void HeadlessDialog::listDelete(int id, int index) {
    HeadlessControl& c = at(id);
    if (index < 0 || index >= static_cast<int>(c.items.size())) return;
    c.items.erase(c.items.begin() + index);
    // With three items and the last selected, deleting one leaves indexes 0 and 1, so selection 2
    // no longer names an item and is cleared.
    if (c.selection >= static_cast<int>(c.items.size())) c.selection = -1;
}

int HeadlessDialog::listCount(int id) const { return static_cast<int>(control(id).items.size()); }

std::string HeadlessDialog::listItem(int id, int index) const {
    const HeadlessControl& c = control(id);
    if (index < 0 || index >= static_cast<int>(c.items.size())) return {};
    return c.items[index];
}

int HeadlessDialog::listSelection(int id) const { return control(id).selection; }

void HeadlessDialog::listSetSelection(int id, int index) {
    HeadlessControl& c = at(id);
    // An index outside the list clears the selection. Unlike choose, this sends no command, so the
    // procedure can call it from its own handlers without being called back.
    c.selection = (index >= 0 && index < static_cast<int>(c.items.size())) ? index : -1;
    const ControlKind kind = c.control->kind;
    // A combo box or drop-down list shows the chosen item as its text; a list box has no such
    // field, so its text is left alone.
    if (c.selection >= 0 && (kind == ControlKind::ComboBox || kind == ControlKind::DropDownList))
        c.text = c.items[c.selection];
}

void HeadlessDialog::drawBitmap(int x, int y, const Bitmap& bitmap, std::uint32_t whiteBecomes) {
    // Only the place, size and colour are kept, not the pixels, so the bitmap need not outlive the
    // call.
    drawn_.push_back({x, y, bitmap.width, bitmap.height, whiteBecomes});
}

void HeadlessDialog::repaint() { procedure_.onPaint(*this); }

void HeadlessDialog::end(int result) {
    ended_ = true;
    result_ = result;
}

}   // namespace platform::headless
