// Wrapping the selection in tags and comments.
#include "markup/wrap_tags.h"

#include <string>

#include "markup/tag_case.h"

namespace markup {
namespace {

constexpr std::string_view CRLF = "\r\n";

// What goes before and after the selected text: the opening tag, whose inside is the tag name,
// or the name, a space and the attribute text, and the closing tag, with the line breaks.
struct Wrapping {
    std::string before, after;
};

Wrapping wrappingOf(const std::string& opening, const std::string& tag, int flags) {
    Wrapping w{"<" + opening + ">", ""};
    if (flags & BreakAfterOpen) w.before += CRLF;
    if (flags & BreakBeforeClose) w.after += CRLF;
    w.after += "</" + tag + ">";
    if (flags & BreakAfterClose) w.after += CRLF;
    return w;
}

// Around an empty selection the pair goes in at the caret, without line breaks; its parts have
// their tag case already, a typed value keeps its own.
std::string emptyPair(const std::string& opening, const std::string& tag) { return "<" + opening + "></" + tag + ">"; }

Outcome wrap(platform::EditControl& edit, const std::string& opening, const std::string& tag, int flags) {
    const SelectionSpan s = GetSelectionSpan(edit);
    if (!s.selected()) {
        if (WarnsForEmptySelection(s)) return SelectTextWarning();
        return InsertPlain(edit, emptyPair(opening, tag));
    }
    const Wrapping w = wrappingOf(opening, tag, flags);
    return ReplaceAndSelect(edit, s, SurroundSelectedText(edit, s, w.before, w.after));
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

Outcome WrapTagWithValue(platform::EditControl& edit, std::string_view tagName, std::string_view attribute,
                         std::string_view value, int flags) {
    const TextEncoding encoding = EncodingOf(edit);
    const std::string tag = ApplyTagCase(tagName, encoding);
    return wrap(edit, tag + " " + ApplyTagCase(attribute, encoding) + "=\"" + std::string(value) + "\"", tag, flags);
}

// Each wrap warns for an empty selection, so the pair warns twice, as two wraps would.
Outcome WrapTagPair(platform::EditControl& edit, std::string_view outerName, std::string_view innerName, int flags) {
    const TextEncoding encoding = EncodingOf(edit);
    const std::string outer = ApplyTagCase(outerName, encoding);
    const std::string inner = ApplyTagCase(innerName, encoding);
    const SelectionSpan s = GetSelectionSpan(edit);
    if (!s.selected()) {
        if (WarnsForEmptySelection(s)) {
            SelectTextWarning();
            return SelectTextWarning();
        }
        return InsertPlain(edit, emptyPair(inner, inner) + emptyPair(outer, outer));
    }
    const Wrapping in = wrappingOf(inner, inner, flags);
    const Wrapping out = wrappingOf(outer, outer, flags);
    return ReplaceAndSelect(edit, s, SurroundSelectedText(edit, s, out.before + in.before, in.after + out.after));
}

Outcome WrapComment(platform::EditControl& edit) {
    const SelectionSpan s = GetSelectionSpan(edit);
    if (WarnsForEmptySelection(s)) return SelectTextWarning();
    return ReplaceAndSelect(edit, s, SurroundSelectedText(edit, s, "<!--- ", " --->"));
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
