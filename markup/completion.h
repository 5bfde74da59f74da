// Completion of element, attribute and entity names at the caret: Ctrl+Space, and with the
// CompleteAsYouType option the list that opens by itself and the "</" that completes the open
// element's end tag.
#pragma once

#include <string>

#include "markup/selection.h"
#include "platform/edit_control.h"

namespace markup {

// What the letters before the caret are the start of.
enum class NameKind { None, Element, EndTag, Attribute, Entity };

struct NameContext {
    NameKind kind = NameKind::None;
    int wordStart = 0;     // the letters typed run from here to the caret
    std::string element;   // for an attribute: the element whose start tag it is in, lower case
    bool operator==(const NameContext&) const = default;
};

// Reads at most a few kilobytes before the caret, never the whole page.
NameContext NameContextAt(const platform::EditControl& edit, int caret);

// Ctrl+Space: the list of the names that fit at the caret; nothing where no name is begun.
Outcome CompleteName(platform::EditControl& edit);
// A character the user typed. Does nothing while CompleteAsYouType is off.
void CompleteTyped(platform::EditControl& edit, char32_t typed);
// Return or Tab on the list's item: the whole name in place of the letters typed.
void CompletionChosen(platform::EditControl& edit, int item);

}   // namespace markup
