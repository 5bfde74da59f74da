// The font-size constructs and their commands.
#include "markup/font_size.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/utf8.h"
#include "markup/prompts.h"
#include "markup/tag_case.h"

namespace markup {
namespace {

// Wraps the selected text in FONT or BASEFONT tags and replaces the selection with the result. The
// commands ask for their numbers first, and a cancelled prompt returns before the text is touched.
// One size and the base font share wrapSized, which applies the tag case; the curve builds its own
// string and keeps its tags upper case.
std::string fontTag(std::int16_t size) {
    // Widened to int before abs, so that -32768 has a magnitude too.
    return "<FONT SIZE=" + std::string(size < 0 ? "-" : "+") + std::to_string(std::abs(static_cast<int>(size))) + ">";
}

constexpr const char* FONT_CLOSE = "</FONT>";

Outcome wrapSized(platform::EditControl& edit, const std::string& opening, std::string_view closing) {
    const SelectionSpan s = GetSelectionSpan(edit);
    if (WarnsForEmptySelection(s)) return SelectTextWarning();
    const TextEncoding encoding = EncodingOf(edit);
    return ReplaceAndSelect(
        edit, s, SurroundSelectedText(edit, s, ApplyTagCase(opening, encoding), ApplyTagCase(closing, encoding)));
}

// Each character of the text in its own FONT tag, the size moving along the curve.
std::string curveOf(std::string_view text, std::int16_t size, std::int16_t increment, std::int16_t maxHeight,
                    bool utf8) {
    // A negative maximum turns into a large one: -1 becomes 65535, which no 16-bit size reaches,
    // so the curve never turns.
    const auto height = static_cast<std::uint16_t>(maxHeight);
    std::string out;
    for (int i = 0; i < static_cast<int>(text.size());) {
        const int n = base::characterLength(text, i, utf8);
        // The size moves before the tag is written, so the first character already has size plus
        // increment. From 0 by 1 with maximum 2 the tags run +1, +2, +1, +0, -1, -2, -1.
        size = static_cast<std::int16_t>(size + increment);
        if (static_cast<std::uint16_t>(std::abs(static_cast<int>(size))) >= height)
            increment = static_cast<std::int16_t>(-increment);
        out.append(fontTag(size)).append(text.substr(i, n)).append(FONT_CLOSE);
        i += n;
    }
    return out;
}

}   // namespace

Outcome WrapFontSize(platform::EditControl& edit, std::int16_t size) {
    return wrapSized(edit, fontTag(size), FONT_CLOSE);
}

Outcome WrapBaseFont(platform::EditControl& edit, std::int16_t size) {
    // The longest size, -32768, makes 22 characters and the terminator, so it fits.
    char opening[24];
    std::snprintf(opening, sizeof opening, "<BASEFONT SIZE=%2d>", size);
    return wrapSized(edit, opening, "</BASEFONT>");
}

Outcome FontCurve(platform::EditControl& edit, std::int16_t size, std::int16_t increment, std::int16_t maxHeight) {
    const SelectionSpan s = GetSelectionSpan(edit);
    // Unlike wrapSized, an empty selection stops here without asking WarnsForEmptySelection: the
    // curve has no tag to write without a character.
    if (!s.selected()) return SelectTextWarning();
    const bool utf8 = EncodingOf(edit) == TextEncoding::Utf8;
    const std::string curve = curveOf(CopySelectedText(edit, s), size, increment, maxHeight, utf8);
    return ReplaceAndSelect(edit, s, curve);
}

Outcome FontSizeCommand(platform::EditControl& edit) {
    const auto values = prompts().fontSize(FontSizeMode::SizeOnly);
    if (!values) return Outcome::Cancelled;
    return WrapFontSize(edit, values->size);
}

Outcome FontCurveCommand(platform::EditControl& edit) {
    const auto values = prompts().fontSize(FontSizeMode::Curve);
    if (!values) return Outcome::Cancelled;
    return FontCurve(edit, values->size, values->increment, values->maxHeight);
}

Outcome BaseFontCommand(platform::EditControl& edit) {
    const auto number = prompts().number("Base Font Size");
    if (!number) return Outcome::Cancelled;
    return WrapBaseFont(edit, static_cast<std::int16_t>(*number));
}

}   // namespace markup
