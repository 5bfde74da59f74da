// The font-size and horizontal-rule dialogs.
#include "dialogs/font_dialogs.h"

#include <cstdint>
#include <optional>
#include <string>

#include "base/app_state.h"
#include "base/decimal.h"
#include "base/dialog_value.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/profile.h"
#include "resources/font_templates.h"

namespace dialogs {

using namespace base;

using namespace resources;
using platform::DialogHost;

namespace {

// Runs two number dialogs that differ in how they treat bad input. The font-size one loads its
// fields from the settings, checks them on OK and stores them again before it closes. The rule one
// starts from the numbers given to its constructor, takes 0 for an unreadable field and stores
// nothing, leaving the result to its accessors.
constexpr const char* FONT = "Font";
// The labels are listed with their fields so that both are enabled or greyed together.
constexpr int CURVE_CONTROLS[] = {IDC_FONT_INCREMENT, IDC_FONT_MAX_HEIGHT, IDC_FONT_INCREMENT_LABEL,
                                  IDC_FONT_MAX_HEIGHT_LABEL};

// A stored number, read from a buffer of 8 bytes.
int storedNumber(const char* section, const char* key, const char* def) {
    return base::DecimalValue(platform::GetPrivateProfileString(section, key, def, base::app().settingsPath, 8));
}

// Shows the low 16 bits as a signed number, so 65535 reads -1; the unsigned form below turns -1
// into 65535.
std::string signedText(int value) { return std::to_string(static_cast<std::int16_t>(value)); }
std::string unsignedText(int value) { return std::to_string(static_cast<std::uint16_t>(value)); }

void store(const char* section, const char* key, int value) {
    platform::WritePrivateProfileString(section, key, std::to_string(value), base::app().settingsPath);
}

}   // namespace

void GetFontSizeDlgProc::onInit(DialogHost& host) {
    host.setItemText(IDC_FONT_SIZE, signedText(storedNumber(FONT, "Size", "1")));
    const bool curve = mode_ == markup::FontSizeMode::Curve;
    for (int id : CURVE_CONTROLS) host.enableItem(id, curve);
    // Outside curve mode the two greyed fields are not filled from the settings.
    if (!curve) return;
    host.setItemText(IDC_FONT_INCREMENT, signedText(storedNumber(FONT, "Increment", "1")));
    host.setItemText(IDC_FONT_MAX_HEIGHT, unsignedText(storedNumber(FONT, "MaxHeight", "5")));
}

void GetFontSizeDlgProc::onCommand(DialogHost& host, int id, int) {
    if (id == platform::IDCANCEL) {
        host.end(0);
        return;
    }
    if (id != platform::IDOK) return;
    const bool curve = mode_ == markup::FontSizeMode::Curve;
    const auto size = ReadDialogNumber(host.itemText(IDC_FONT_SIZE), NumberField::Signed);
    const auto increment = ReadDialogNumber(host.itemText(IDC_FONT_INCREMENT), NumberField::Signed);
    const auto maxHeight = ReadDialogNumber(host.itemText(IDC_FONT_MAX_HEIGHT), NumberField::Unsigned);
    // The increment and maximum height count in curve mode alone; otherwise their fields may be
    // unreadable without stopping OK. Returning here keeps the dialog open with nothing stored.
    if (!size || (curve && (!increment || !maxHeight))) {
        platform::ui().messageBox("Impossible Value", "Error", platform::MB_OK);
        return;
    }
    values_.size = static_cast<std::int16_t>(*size);
    store(FONT, "Size", *size);
    // Outside curve mode the stored increment and maximum height are left alone, ready for the
    // next curve.
    if (curve) {
        values_.increment = static_cast<std::int16_t>(*increment);
        values_.maxHeight = static_cast<std::int16_t>(*maxHeight);
        store(FONT, "Increment", *increment);
        store(FONT, "MaxHeight", *maxHeight);
    }
    host.end(1);
}

void HorulDlgProc::onInit(DialogHost& host) {
    host.setItemText(IDC_RULE_SIZE, unsignedText(static_cast<int>(size_)));
    host.setItemText(IDC_RULE_WIDTH, unsignedText(static_cast<int>(width_)));
}

void HorulDlgProc::onCommand(DialogHost& host, int id, int) {
    if (id == platform::IDOK) {
        // Cancel skips these assignments, so size_ and width_ then keep the numbers the dialog
        // opened with.
        width_ = ReadDialogNumber(host.itemText(IDC_RULE_WIDTH), NumberField::Unsigned).value_or(0);
        size_ = ReadDialogNumber(host.itemText(IDC_RULE_SIZE), NumberField::Unsigned).value_or(0);
        host.end(1);
    } else if (id == platform::IDCANCEL) {
        host.end(0);
    }
}

}   // namespace dialogs
