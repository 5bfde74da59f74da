// Small helpers shared by the markup tests: option settings and scripted dialog answers.
#pragma once

#include <string>
#include <string_view>

#include "platform/headless/headless_dialog.h"
#include "platform/headless/headless_platform.h"
#include "platform/messages.h"

namespace markup_testing {

// A settings file whose [Options] hold the tag case and the select-text warning.
inline std::string optionsText(int tagStyle, int warning = 0) {
    return "[Options]\r\nTagStyle=" + std::to_string(tagStyle) + "\r\nWarningSelectArea=" + std::to_string(warning) +
           "\r\n";
}

// The next dialog: the user types the text into the field and presses OK.
inline void answer(platform::headless::HeadlessPlatform& p, const std::string& text, int field = 101) {
    p.dialogScripts.push_back([text, field](platform::headless::HeadlessDialog& d) {
        d.type(field, text);
        d.press(platform::IDOK);
    });
}

// The next dialog: the user presses Cancel.
inline void cancel(platform::headless::HeadlessPlatform& p) {
    p.dialogScripts.push_back([](platform::headless::HeadlessDialog& d) { d.press(platform::IDCANCEL); });
}

inline constexpr std::string_view SELECT_TEXT_WARNING = "This HTML constructor requires that you select text";

}   // namespace markup_testing
