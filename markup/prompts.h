// The values the markup commands ask the user for. The commands put the answers into the document;
// the prompts only collect them.
// Implemented by dialogs/dialog_prompts.cpp, installed by the shell when the main window is created.
//
// Dialog texts are UTF-8, as typed, as the history lists and the settings file keep them; a page
// that is not valid UTF-8 is Windows-1252. A prompt's answer enters the markup layer here, and
// every text answer goes through InDocumentEncoding before anything is built from it: so it
// reaches the document in the document's encoding, as typing does, and the tag case and the
// character-wise rules work on the document's own bytes. What is stored back to the settings
// stays as typed. A new prompt's texts follow the same rule.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/edit_control.h"

namespace markup {

// Whether the text prompt offers its Browse button.
enum class Browse { Hidden, Shown };
enum class FontSizeMode { SizeOnly, Curve };

struct NameValue {
    std::string name, value;
};
struct FontSizeValues {
    std::int16_t size = 1, increment = 1, maxHeight = 5;   // the increment and height in curve mode only
};
struct RuleSize {
    std::uint16_t size = 0, width = 0;
};

class Prompts {
public:
    virtual ~Prompts() = default;
    // The typed text, at most 79 bytes, added to history list TEXT; nothing on Cancel.
    virtual std::optional<std::string> text(std::string caption, Browse browse) = 0;
    // The field's unsigned value, 0 when it is no number; nothing on Cancel.
    virtual std::optional<std::uint16_t> number(std::string_view caption) = 0;
    // A parameter's name and value, proposed from the initial ones; nothing on Cancel.
    virtual std::optional<NameValue> nameValue(const NameValue& initial) = 0;
    // The font size (and in curve mode the increment and maximum height), kept in section Font.
    virtual std::optional<FontSizeValues> fontSize(FontSizeMode mode) = 0;
    // The horizontal rule's size and width, proposed from the initial ones; nothing on Cancel.
    virtual std::optional<RuleSize> rule(const RuleSize& initial) = 0;
};

Prompts& prompts();
// A dialog's UTF-8 text as the document holds it: unchanged in a UTF-8 page; in a Windows-1252
// page each character as its byte, one the page cannot hold as a numeric character reference.
[[nodiscard]] std::string InDocumentEncoding(const platform::EditControl& edit, std::string_view dialogText);
void installPrompts(Prompts* prompts);

}   // namespace markup
