// The markup commands' prompts, each run as its dialog.
#include "dialogs/dialog_prompts.h"

#include "dialogs/font_dialogs.h"
#include "dialogs/form_dialog.h"
#include "dialogs/heading_dialog.h"
#include "dialogs/image_dialog.h"
#include "dialogs/link_dialogs.h"
#include "dialogs/owner_details_dialog.h"
#include "dialogs/prompt_dialogs.h"
#include "dialogs/table_dialog.h"
#include "dialogs/table_insert_dialog.h"
#include "platform/platform.h"
#include "resources/font_templates.h"
#include "resources/form_template.h"
#include "resources/heading_template.h"
#include "resources/image_template.h"
#include "resources/link_templates.h"
#include "resources/owner_template.h"
#include "resources/prompt_templates.h"
#include "resources/table_insert_template.h"
#include "resources/table_template.h"

namespace dialogs {

// Answers the markup commands by building a dialog procedure on the stack, running it modally with
// its template and then reading the result out of the procedure. A dismissed dialog becomes
// nullopt, so a command can tell it from an empty or zero answer. The procedure outlives
// runDialog, which is what lets its values be fetched after the dialog has closed.
std::optional<std::string> DialogPrompts::text(std::string caption, markup::Browse browse) {
    GetTextDlgProc procedure(std::move(caption), browse);
    if (platform::ui().runDialog(resources::GetTextDlgBox, procedure) == 0) return std::nullopt;
    return procedure.answer();
}

std::optional<std::uint16_t> DialogPrompts::number(std::string_view caption) {
    // The braces matter: with parentheses this line would declare a function taking a parameter
    // named caption instead of making the procedure.
    GetNoDlgProc procedure{std::string(caption)};
    // Goes on with a result of exactly 1, whereas the text prompt goes on with anything but 0.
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
    // OK ends this dialog with 1 and Cancel with 0; by then OK has also written the values to the
    // settings.
    if (platform::ui().runDialog(resources::GetFontSizeDlgBox, procedure) == 0) return std::nullopt;
    return procedure.values();
}

std::optional<markup::RuleSize> DialogPrompts::rule(const markup::RuleSize& initial) {
    HorulDlgProc procedure(initial.size, initial.width);
    if (platform::ui().runDialog(resources::HorulDlgBox, procedure) != 1) return std::nullopt;
    // The procedure holds plain unsigned numbers and RuleSize takes 16 bits, so a value above
    // 65535 would wrap, 65537 to 1.
    return markup::RuleSize{static_cast<std::uint16_t>(procedure.size()),
                            static_cast<std::uint16_t>(procedure.width())};
}

std::optional<std::string> DialogPrompts::link(markup::LinkKind kind, std::string proposed) {
    // The proposed text is used for a name alone; for any other kind the link dialog opens without
    // it.
    if (kind == markup::LinkKind::Name) {
        ANameDlgProc procedure(std::move(proposed));
        if (platform::ui().runDialog(resources::ANameDlgBox, procedure) != 1) return std::nullopt;
        return procedure.value();
    }
    AHrefDlgProc procedure;
    if (platform::ui().runDialog(resources::AHrefDlgBox, procedure) != 1) return std::nullopt;
    return procedure.value();
}

std::optional<std::string> DialogPrompts::image() {
    ImageDlgProc procedure;
    if (platform::ui().runDialog(resources::ImageDlgBox, procedure) != 1) return std::nullopt;
    // Copied into the returned optional before the procedure goes out of scope.
    return procedure.record();
}

std::optional<markup::FormAnswer> DialogPrompts::form() {
    FormsDlgProc procedure;
    if (platform::ui().runDialog(resources::FormsDlgBox, procedure) != 1) return std::nullopt;
    // The answer holds the action and the method, filled in when OK was pressed.
    return procedure.answer();
}

std::optional<markup::TableParameters> DialogPrompts::table(const markup::TableParameters& initial) {
    TableDlgProc procedure(initial);
    if (platform::ui().runDialog(resources::TableDlgBox, procedure) != 1) return std::nullopt;
    return procedure.table();
}

void DialogPrompts::ownerDetails(const std::function<void(const markup::OwnerDetails&)>& insert) {
    // The details reach the caller through this callback and not through a return value, so it is
    // handed over before the dialog runs.
    OwnerDetailDlgProc procedure(insert);
    // The cast drops the dialog's result on purpose, as there is no answer here to accept or
    // refuse.
    static_cast<void>(platform::ui().runDialog(resources::OwnerDetailDlgBox, procedure));
}

std::optional<markup::HeadingRange> DialogPrompts::headingRange() {
    HeadingDlgProc procedure;
    if (platform::ui().runDialog(resources::HeadingDlgBox, procedure) == 0) return std::nullopt;
    return procedure.range();
}

// Any result but Cancel goes on, as the table is then made with the options as they stand.
std::optional<markup::TableOptions> DialogPrompts::tableOptions() {
    TableInsertDlgProc procedure;
    if (platform::ui().runDialog(resources::TableInsertDlgBox, procedure) == 0) return std::nullopt;
    return procedure.options();
}

DialogPrompts& dialogPrompts() {
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // good for callers that hold on to it.
    static DialogPrompts prompts;
    return prompts;
}

}   // namespace dialogs
