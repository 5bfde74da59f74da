// The markup commands' prompts as real dialogs.
#pragma once

#include "markup/prompts.h"

namespace dialogs {

class DialogPrompts final : public markup::Prompts {
public:
    std::optional<std::string> text(std::string caption, markup::Browse browse) override;
    std::optional<std::uint16_t> number(std::string_view caption) override;
    std::optional<markup::NameValue> nameValue(const markup::NameValue& initial) override;
    std::optional<markup::FontSizeValues> fontSize(markup::FontSizeMode mode) override;
    std::optional<markup::RuleSize> rule(const markup::RuleSize& initial) override;
};

// The program's one instance.
DialogPrompts& dialogPrompts();

}   // namespace dialogs
