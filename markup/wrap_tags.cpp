// Wrapping the selection in tags and comments.
#include "markup/wrap_tags.h"

#include <string>

#include "markup/tag_case.h"

namespace markup {
namespace {

constexpr std::string_view CRLF = "\r\n";

// The opening tag's inside is the tag name, or the name, a space and the attribute text.
Outcome wrap(platform::EditControl& edit, const std::string& opening, const std::string& tag, int flags) {
    const SelectionSpan s = GetSelectionSpan(edit);
    if (!s.selected()) {
        if (WarnsForEmptySelection(s)) return SelectTextWarning();
        return InsertCased(edit, "<" + opening + "></" + tag + ">");
    }
    std::string before = "<" + opening + ">";
    if (flags & BreakAfterOpen) before += CRLF;
    std::string after;
    if (flags & BreakBeforeClose) after += CRLF;
    after += "</" + tag + ">";
    if (flags & BreakAfterClose) after += CRLF;
    ConstructBuffer construct;
    return ReplaceAndSelect(edit, s, SurroundSelectedText(construct, edit, s, before, after));
}

}   // namespace

Outcome WrapTag(platform::EditControl& edit, std::string_view tagName, int flags) {
    const std::string tag = ApplyTagCase(tagName, EncodingOf(edit));
    return wrap(edit, tag, tag, flags);
}

Outcome WrapTagWithAttributes(platform::EditControl& edit, std::string_view tagName, std::string_view attributes,
                              int flags) {
    const TextEncoding encoding = EncodingOf(edit);
    const std::string tag = ApplyTagCase(tagName, encoding);
    return wrap(edit, tag + " " + ApplyTagCase(attributes, encoding), tag, flags);
}

Outcome WrapComment(platform::EditControl& edit) {
    const SelectionSpan s = GetSelectionSpan(edit);
    if (WarnsForEmptySelection(s)) return SelectTextWarning();
    ConstructBuffer construct;
    return ReplaceAndSelect(edit, s, SurroundSelectedText(construct, edit, s, "<!--- ", " --->"));
}

Outcome InsertTitleHeading(platform::EditControl& edit) {
    const SelectionSpan s = GetSelectionSpan(edit);
    const bool warned = !s.selected();
    if (warned) SelectTextWarning();
    const std::string title = CopySelectedText(edit, s);
    const Outcome written = ReplaceAndSelect(edit, s, "<TITLE>" + title + "</TITLE>\n<H1>" + title + "</H1>\n");
    return warned && written == Outcome::Done ? Outcome::Warned : written;
}

}   // namespace markup
