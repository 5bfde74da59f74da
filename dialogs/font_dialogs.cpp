// The font-size and horizontal-rule dialogs.
#include "dialogs/font_dialogs.h"

#include <cstdint>
#include <optional>
#include <string>

#include "dialogs/dialog_fields.h"
#include "markup/selection.h"
#include "markup/tag_case.h"
#include "platform/decimal.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/profile.h"
#include "resources/font_templates.h"
#include "shell/app_state.h"

namespace dialogs {

using namespace resources;
using platform::DialogHost;

namespace {

constexpr const char* FONT = "Font";
constexpr const char* RULE = "HorizontalRule";
constexpr int CURVE_CONTROLS[] = {IDC_FONT_INCREMENT, IDC_FONT_MAX_HEIGHT, IDC_FONT_INCREMENT_LABEL,
                                  IDC_FONT_MAX_HEIGHT_LABEL};

// A stored number, read from a buffer of 8 bytes.
int storedNumber(const char* section, const char* key, const char* def) {
    return platform::DecimalValue(platform::GetPrivateProfileString(section, key, def, shell::app().settingsPath, 8));
}

std::string signedText(int value) { return std::to_string(static_cast<std::int16_t>(value)); }
std::string unsignedText(int value) { return std::to_string(static_cast<std::uint16_t>(value)); }

void store(const char* section, const char* key, int value) {
    platform::WritePrivateProfileString(section, key, std::to_string(value), shell::app().settingsPath);
}

}  // namespace

void GetFontSizeDlgProc::onInit(DialogHost& host) {
    host.setItemText(IDC_FONT_SIZE, signedText(storedNumber(FONT, "Size", "1")));
    const bool curve = mode_ == FontSizeMode::Curve;
    for (int id : CURVE_CONTROLS) host.enableItem(id, curve);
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
    const bool curve = mode_ == FontSizeMode::Curve;
    const auto size = ReadDialogNumber(host.itemText(IDC_FONT_SIZE), NumberField::Signed);
    const auto increment = ReadDialogNumber(host.itemText(IDC_FONT_INCREMENT), NumberField::Signed);
    const auto maxHeight = ReadDialogNumber(host.itemText(IDC_FONT_MAX_HEIGHT), NumberField::Unsigned);
    if (!size || (curve && (!increment || !maxHeight))) {
        platform::ui().messageBox("Impossible Value", "Error", platform::MB_OK);
        return;
    }
    store(FONT, "Size", *size);
    if (curve) {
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
        width_ = ReadDialogNumber(host.itemText(IDC_RULE_WIDTH), NumberField::Unsigned).value_or(0);
        size_ = ReadDialogNumber(host.itemText(IDC_RULE_SIZE), NumberField::Unsigned).value_or(0);
        host.end(1);
    } else if (id == platform::IDCANCEL) {
        host.end(0);
    }
}

int RunFontSizeDialog(FontSizeMode mode) {
    GetFontSizeDlgProc procedure(mode);
    return platform::ui().runDialog(GetFontSizeDlgBox, procedure);
}

int InsertSpecialRule(platform::EditControl& edit) {
    HorulDlgProc procedure(static_cast<std::uint16_t>(storedNumber(RULE, "Height", "0")),
                           static_cast<std::uint16_t>(storedNumber(RULE, "Width", "0")));
    if (platform::ui().runDialog(HorulDlgBox, procedure) == 1) {
        // Printed as the 16-bit platform prints them: 32 768 and above come out negative.
        const std::string rule = "<HR SIZE=" + signedText(static_cast<int>(procedure.size())) +
                                 " WIDTH=" + signedText(static_cast<int>(procedure.width())) + "%>";
        markup::ReplaceSelection(edit, markup::ApplyTagCase(rule, markup::EncodingOf(edit)));
    }
    store(RULE, "Height", static_cast<int>(procedure.size()));
    store(RULE, "Width", static_cast<int>(procedure.width()));
    return 0;
}

}  // namespace dialogs
