// Dialog templates, and the host through which a dialog procedure works its controls.
// Hosts are implemented by platform/headless/headless_dialog.cpp and platform/qt/qt_dialog.cpp.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/window_fit.h"

namespace platform {

enum class ControlKind {
    Static,   // a label
    GroupBox,
    Edit,   // one-line text field
    MultiLineEdit,
    Button,
    DefaultButton,
    CheckBox,
    RadioButton,
    ComboBox,       // editable drop-down
    DropDownList,   // drop-down without typing
    ListBox,
    PaintBox,   // a place the procedure paints on
};

inline constexpr unsigned CONTROL_HIDDEN = 1;
inline constexpr unsigned CONTROL_DISABLED = 2;
inline constexpr unsigned CONTROL_GROUP = 4;   // first of a group of radio buttons

struct ControlTemplate {
    int id;   // -1 for labels nobody addresses
    ControlKind kind;
    const char* text;
    int x, y, width, height;   // dialog units
    unsigned flags = 0;
};

// What Escape and the close box do: the procedure hears Cancel, or nothing happens at all.
enum class Escape { Cancels, Ignored };

struct DialogTemplate {
    const char* name;
    const char* caption;
    int width, height;   // dialog units
    std::span<const ControlTemplate> controls;
    Escape escape = Escape::Cancels;
};

// Notification codes passed with a control's command.
inline constexpr int BN_CLICKED = 0;
inline constexpr int LBN_SELCHANGE = 1;
inline constexpr int LBN_DBLCLK = 2;
inline constexpr int CBN_SELCHANGE = 1;
inline constexpr int CBN_DROPDOWN = 7;
inline constexpr int EN_CHANGE = 0x0300;

// A 16-colour picture: one palette index per pixel, rows from the top.
struct Bitmap {
    int width = 0, height = 0;
    const std::uint32_t* palette = nullptr;   // 16 entries, 0xRRGGBB
    const std::uint8_t* pixels = nullptr;     // width * height indices
};

class DialogHost {
public:
    virtual ~DialogHost() = default;

    virtual std::string itemText(int id) const = 0;
    virtual void setItemText(int id, std::string_view text) = 0;
    virtual bool isChecked(int id) const = 0;
    virtual void setChecked(int id, bool checked) = 0;
    virtual void enableItem(int id, bool enabled) = 0;
    virtual void showItem(int id, bool shown) = 0;
    // The text shown when the pointer rests on the control, which screen readers read as its description.
    virtual void setToolTip(int id, std::string_view text) = 0;
    virtual void setCaption(std::string_view caption) = 0;
    // Where the dialog stands on the screen, its frame included.
    virtual base::ScreenRect screenArea() const = 0;
    virtual void setFocus(int id) = 0;
    virtual void selectEditText(int id, int start, int end) = 0;

    // List boxes, combo boxes and drop-down lists.
    virtual void listClear(int id) = 0;
    virtual int listAdd(int id, std::string_view text) = 0;   // appends; returns the index
    virtual void listInsert(int id, int index, std::string_view text) = 0;
    virtual void listDelete(int id, int index) = 0;
    virtual int listCount(int id) const = 0;
    virtual std::string listItem(int id, int index) const = 0;
    virtual int listSelection(int id) const = 0;   // -1 when nothing is selected
    virtual void listSetSelection(int id, int index) = 0;

    virtual void setTimer(int timerId, int milliseconds) = 0;
    virtual void killTimer(int timerId) = 0;
    // Painting, only inside DialogProc::onPaint.
    virtual int clientWidth() const = 0;
    virtual int clientHeight() const = 0;
    virtual void drawBitmap(int x, int y, const Bitmap& bitmap, std::uint32_t whiteBecomes) = 0;
    virtual std::uint32_t buttonFaceColour() const = 0;
    virtual void repaint() = 0;

    virtual void end(int result) = 0;
};

// What a dialog does: written once, run by either backend.
class DialogProc {
public:
    virtual ~DialogProc() = default;
    virtual void onInit(DialogHost&) {}
    virtual void onCommand(DialogHost&, int /*id*/, int /*notification*/) {}
    virtual void onTimer(DialogHost&, int /*timerId*/) {}
    virtual void onPaint(DialogHost&) {}
};

}   // namespace platform
