// A dialog kept in memory: its controls by id, for a test to act on as the user would.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/dialog.h"

namespace platform::headless {

struct HeadlessControl {
    const ControlTemplate* control = nullptr;
    std::string text;
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    std::string toolTip;
    std::vector<std::string> items;
    int selection = -1;
};

struct DrawnBitmap {
    int x, y, width, height;
    std::uint32_t whiteBecomes;
};

class HeadlessDialog final : public DialogHost {
public:
    HeadlessDialog(const DialogTemplate& dialog, DialogProc& procedure);

    void start();   // WM_INITDIALOG, then the first paint

    // The user's actions.
    void type(int id, std::string_view text);   // replaces the field's text (EN_CHANGE)
    void press(int id);                         // a button: BN_CLICKED
    void escape();                              // Escape or the close box
    void click(int id);                         // a check box or radio button: toggles, then BN_CLICKED
    void choose(int id, int index);             // a list item: selection change
    void doubleClick(int id, int index);
    void dropDown(int id);   // a drop-down list opens, nothing chosen yet
    void tick(int timerId);

    // What the user sees.
    const HeadlessControl& control(int id) const;
    std::string caption() const { return caption_; }
    int focus() const { return focus_; }
    bool ended() const { return ended_; }
    int result() const { return result_; }
    bool timerRunning(int timerId) const { return timers_.count(timerId) != 0; }
    const std::vector<DrawnBitmap>& drawn() const { return drawn_; }
    const DialogTemplate& dialogTemplate() const { return dialog_; }

    std::string itemText(int id) const override;
    void setItemText(int id, std::string_view text) override;
    bool isChecked(int id) const override;
    void setChecked(int id, bool checked) override;
    void enableItem(int id, bool enabled) override;
    void showItem(int id, bool shown) override;
    void setToolTip(int id, std::string_view text) override;
    void setCaption(std::string_view caption) override { caption_ = caption; }
    // A place on a screen of the dialog's size in dialog units.
    base::ScreenRect screenArea() const override { return {0, 0, dialog_.width, dialog_.height}; }
    void setFocus(int id) override { focus_ = id; }
    void selectEditText(int, int, int) override {}
    void listClear(int id) override;
    int listAdd(int id, std::string_view text) override;
    void listInsert(int id, int index, std::string_view text) override;
    void listDelete(int id, int index) override;
    int listCount(int id) const override;
    std::string listItem(int id, int index) const override;
    int listSelection(int id) const override;
    void listSetSelection(int id, int index) override;
    void setTimer(int timerId, int milliseconds) override { timers_[timerId] = milliseconds; }
    void killTimer(int timerId) override { timers_.erase(timerId); }
    int clientWidth() const override { return dialog_.width * 3 / 2; }
    int clientHeight() const override { return dialog_.height * 13 / 8; }
    void drawBitmap(int x, int y, const Bitmap& bitmap, std::uint32_t whiteBecomes) override;
    std::uint32_t buttonFaceColour() const override { return 0xC0C0C0; }
    void repaint() override;
    void end(int result) override;

private:
    HeadlessControl& at(int id);
    const HeadlessControl* find(int id) const;

    const DialogTemplate& dialog_;
    DialogProc& procedure_;
    std::map<int, HeadlessControl> controls_;
    std::map<int, int> timers_;
    std::vector<DrawnBitmap> drawn_;
    std::string caption_;
    int focus_ = 0;
    bool ended_ = false;
    int result_ = 0;
};

}   // namespace platform::headless
