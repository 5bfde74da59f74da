// The markup commands' prompts, each run as its dialog.
#include "dialogs/dialog_prompts.h"

#include "dialogs/font_dialogs.h"
#include "dialogs/prompt_dialogs.h"
#include "platform/platform.h"
#include "resources/font_templates.h"
#include "resources/prompt_templates.h"

namespace dialogs {

std::optional<std::string> DialogPrompts::text(std::string caption, markup::Browse browse) {
    GetTextDlgProc procedure(std::move(caption), browse);
    if (platform::ui().runDialog(resources::GetTextDlgBox, procedure) == 0) return std::nullopt;
    return procedure.answer();
}

std::optional<std::uint16_t> DialogPrompts::number(std::string_view caption) {
    GetNoDlgProc procedure{std::string(caption)};
    if (platform::ui().runDialog(resources::GetNoDlgBox, procedure) != 1) return std::nullopt;
    return procedure.number();
}

std::optional<markup::NameValue> DialogPrompts::nameValue(const markup::NameValue& initial) {
    NameValDlgProc procedure(initial.name, initial.value);
    if (platform::ui().runDialog(resources::NameValDlg, procedure) != 1) return std::nullopt;
    return markup::NameValue{procedure.name(), procedure.value()};
}

std::optional<markup::FontSizeValues> DialogPrompts::fontSize(markup::FontSizeMode mode) {
    GetFontSizeDlgProc procedure(mode);
    if (platform::ui().runDialog(resources::GetFontSizeDlgBox, procedure) == 0) return std::nullopt;
    return procedure.values();
}

std::optional<markup::RuleSize> DialogPrompts::rule(const markup::RuleSize& initial) {
    HorulDlgProc procedure(initial.size, initial.width);
    if (platform::ui().runDialog(resources::HorulDlgBox, procedure) != 1) return std::nullopt;
    return markup::RuleSize{static_cast<std::uint16_t>(procedure.size()),
                            static_cast<std::uint16_t>(procedure.width())};
}

DialogPrompts& dialogPrompts() {
    static DialogPrompts prompts;
    return prompts;
}

}   // namespace dialogs
