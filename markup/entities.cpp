// Entities and accents.
#include "markup/entities.h"

#include <cstdint>
#include <string>

#include "base/utf8.h"
#include "markup/prompts.h"
#include "markup/tag_case.h"

namespace markup {

// Builds character entities as text and puts them into the edit control: plain insertion for a
// name or a number, replacement of one letter for an accent. MakeAccent falls back on InsertEntity
// when nothing is selected.
Outcome InsertEntity(platform::EditControl& edit, std::string_view entityName) {
    return InsertPlain(edit, "&" + std::string(entityName) + ";");
}

Outcome MakeAccent(platform::EditControl& edit, std::string_view accentName) {
    const SelectionSpan s = GetSelectionSpan(edit);
    if (!s.selected()) return InsertEntity(edit, accentName);
    const std::string text = CopySelectedText(edit, s);
    const int letterLength = base::characterLength(text, 0, EncodingOf(edit) == TextEncoding::Utf8);
    const std::string entity = "&" + text.substr(0, letterLength) + std::string(accentName) + ";";
    // Narrowed to the first character, so the rest of the selected text stays as it is: "abc" with
    // "acute" gives "&aacute;bc".
    SetSelection(edit, s.start, s.start + letterLength);
    if (ReplaceAndSelect(edit, s, entity) == Outcome::Refused) {
        // The selection was already narrowed, so a refusal has to put the whole span back.
        SetSelection(edit, s.start, s.end);
        return Outcome::Refused;
    }
    return Outcome::Done;
}

Outcome AsciiByValue(platform::EditControl& edit) {
    const auto number = prompts().number("Ascii Code");
    if (!number) return Outcome::Cancelled;
    return InsertEntity(edit, "#" + std::to_string(static_cast<std::int16_t>(*number)));
}

}   // namespace markup
