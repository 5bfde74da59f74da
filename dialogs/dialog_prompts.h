// The markup commands' prompts as real dialogs.
#pragma once

#include "markup/prompts.h"

namespace dialogs {

// Lets markup commands ask the user through the abstract Prompts interface without knowing about
// dialogs. The calls are modal and return when the dialog has closed, with nullopt standing for no
// answer. The class has no fields, so nothing carries over in it from one prompt to the next.
class DialogPrompts final : public markup::Prompts {
public:
    std::optional<std::string> text(std::string caption, markup::Browse browse) override;
    std::optional<std::uint16_t> number(std::string_view caption) override;
    std::optional<markup::NameValue> nameValue(const markup::NameValue& initial) override;
    std::optional<markup::FontSizeValues> fontSize(markup::FontSizeMode mode) override;
    std::optional<markup::RuleSize> rule(const markup::RuleSize& initial) override;
    std::optional<std::string> link(markup::LinkKind kind, std::string proposed) override;
    std::optional<std::string> image() override;
    std::optional<markup::FormAnswer> form() override;
    std::optional<markup::TableParameters> table(const markup::TableParameters& initial) override;
    // Has no return value to show whether the dialog was cancelled; what the user picks goes to
    // insert.
    void ownerDetails(const std::function<void(const markup::OwnerDetails&)>& insert) override;
    std::optional<markup::HeadingRange> headingRange() override;
    std::optional<markup::TableOptions> tableOptions() override;
};

// The program's one instance.
DialogPrompts& dialogPrompts();

}   // namespace dialogs
