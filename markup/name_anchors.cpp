// Finding name anchors and naming headings.
#include "markup/name_anchors.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "base/ascii_case.h"
#include "base/strip_tags.h"
#include "base/utf8.h"
#include "base/windows1252.h"

namespace markup {
namespace {

constexpr std::size_t NAME_LENGTH = 12;   // characters
constexpr std::string_view ANCHOR_END = "</A>";
constexpr auto npos = std::string_view::npos;

bool isAsciiAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The length of the entity or character reference at the offset ("&amp;", "&#233;", "&#xE9;"),
// or 0 when there is none: a lone '&' is an ordinary character.
std::size_t referenceLength(std::string_view text, std::size_t at) {
    std::size_t i = at + 1;
    if (i < text.size() && text[i] == '#') ++i;
    const std::size_t first = i;
    while (i < text.size() && isAsciiAlnum(text[i])) ++i;
    return i > first && i < text.size() && text[i] == ';' ? i + 1 - at : 0;
}

// Unicode's white space (its White_Space property): the ASCII blanks, the no-break spaces, the
// typographic spaces and the line and paragraph separators.
bool isBlank(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The character as a code point: a whole UTF-8 sequence in a UTF-8 text, else a Windows-1252 byte.
char32_t codePoint(std::string_view character, bool utf8) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(character[i]); };
    if (!utf8) return base::windows1252ToUnicode(byte(0));
    if (character.size() == 1) return byte(0);
    char32_t c = byte(0) & (0x7Fu >> character.size());
    for (std::size_t i = 1; i < character.size(); ++i) c = c << 6 | (byte(i) & 0x3Fu);
    return c;
}

// The blanks and the characters that would break the tag or a link to it.
bool leftOut(std::string_view character, bool utf8) {
    return isBlank(codePoint(character, utf8)) || std::string_view("\"<>&#").find(character) != npos;
}

// Whether the reference ("&...;") stands for a blank: a named space, or a number that is one.
bool blankReference(std::string_view reference) {
    const std::string_view body = reference.substr(1, reference.size() - 2);
    if (body == "nbsp" || body == "ensp" || body == "emsp" || body == "thinsp") return true;
    if (!body.starts_with('#')) return false;
    const bool hex = body.size() > 1 && (body[1] == 'x' || body[1] == 'X');
    const std::string_view digits = body.substr(hex ? 2 : 1);
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
    return error == std::errc() && end == digits.data() + digits.size() && isBlank(value);
}

// The first offset at or after from of any of the characters, kept from the last search while
// it still lies ahead: searches from rising offsets then cost one pass over the text.
class NextOf {
public:
    NextOf(std::string_view text, std::string_view characters) : text_(text), characters_(characters) {}
    std::size_t from(std::size_t offset) {
        if (!searched_ || (found_ != npos && found_ < offset)) {
            found_ = text_.find_first_of(characters_, offset);
            searched_ = true;
        }
        return found_;
    }

private:
    std::string_view text_, characters_;
    std::size_t found_ = npos;
    bool searched_ = false;
};

enum class Found { Yes, Skip, None };

struct QuotedName {
    std::size_t open = 0, close = 0;   // the two double quotes
};

// The quoted name of the anchor opening at the offset. None: no later anchor can have one either.
Found quotedName(std::string_view text, std::size_t at, NextOf& quoteOrEnd, QuotedName& name) {
    name.open = quoteOrEnd.from(at + NAME_ANCHOR_OPENING.size());
    if (name.open == npos) return Found::None;
    if (text[name.open] != '"') return Found::Skip;
    name.close = text.find('"', name.open + 1);
    return name.close == npos ? Found::None : Found::Yes;
}

std::size_t nextOpening(std::string_view text, std::size_t from) {
    return base::FindIgnoringCase(text, NAME_ANCHOR_OPENING, from);
}

char lower(char c) { return static_cast<char>(c | 0x20); }   // for ASCII letters only
int levelDigit(char c) { return c >= '1' && c <= '6' ? c - '0' : 0; }

// Whether an anchor's tag opens at the offset: "<A" and a blank or '>', letter case aside.
bool anchorOpensAt(std::string_view text, std::size_t at) {
    return at + 2 < text.size() && lower(text[at + 1]) == 'a' &&
           std::string_view(" \t\r\n>").find(text[at + 2]) != npos;
}

struct AnchorSpan {
    std::size_t open, close;   // the '<' of its tag and of its own "</A>"; close npos when never closed
};

// Every anchor of the text, in document order, each closed by the first "</A>" that no anchor
// opened inside it takes.
std::vector<AnchorSpan> anchorSpans(std::string_view text) {
    std::vector<AnchorSpan> spans;
    std::vector<std::size_t> open;   // the anchors still open, innermost last
    for (std::size_t at = text.find('<'); at != npos; at = text.find('<', at + 1)) {
        if (base::MatchesIgnoringCase(text, at, ANCHOR_END) && !open.empty()) {
            spans[open.back()].close = at;
            open.pop_back();
        } else if (anchorOpensAt(text, at)) {
            open.push_back(spans.size());
            spans.push_back({at, npos});
        }
    }
    return spans;
}

}   // namespace

int HeadingOpeningAt(std::string_view text, std::size_t at) {
    return at + 2 < text.size() && text[at] == '<' && lower(text[at + 1]) == 'h' ? levelDigit(text[at + 2]) : 0;
}

int HeadingClosingAt(std::string_view text, std::size_t at) {
    return at + 4 < text.size() && text[at] == '<' && text[at + 1] == '/' && lower(text[at + 2]) == 'h' &&
                   text[at + 4] == '>'
               ? levelDigit(text[at + 3])
               : 0;
}

std::vector<NameAnchor> FindNameAnchors(std::string_view text) {
    const std::vector<AnchorSpan> spans = anchorSpans(text);
    std::vector<NameAnchor> anchors;
    NextOf quoteOrEnd(text, "\">");
    for (std::size_t at = nextOpening(text, 0); at != npos;) {
        QuotedName quoted;
        const Found found = quotedName(text, at, quoteOrEnd, quoted);
        if (found == Found::None) break;
        if (found == Found::Skip) {
            at = nextOpening(text, at + 1);
            continue;
        }
        const std::size_t entry = quoted.close + 2;
        if (entry > text.size()) break;
        // Every "<A NAME=" is an anchor's tag, so it has its span.
        const auto own =
            std::lower_bound(spans.begin(), spans.end(), at,
                             [](const AnchorSpan& span, std::size_t offset) { return span.open < offset; });
        std::size_t close = own->close;
        if (close == npos || close < entry) close = base::FindIgnoringCase(text, ANCHOR_END, entry);
        if (close == npos) break;
        anchors.push_back({text.substr(quoted.open + 1, quoted.close - quoted.open - 1),
                           text.substr(entry, close - entry), at, close + ANCHOR_END.size()});
        at = nextOpening(text, close + 2);
    }
    return anchors;
}

std::vector<std::string_view> NameAnchorNames(std::string_view text) {
    std::vector<std::size_t> openings;
    for (std::size_t at = nextOpening(text, 0); at != npos; at = nextOpening(text, at + 1)) openings.push_back(at);
    return NameAnchorNames(text, openings);
}

std::vector<std::string_view> NameAnchorNames(std::string_view text, const std::vector<std::size_t>& openings) {
    std::vector<std::string_view> names;
    NextOf quoteOrEnd(text, "\">");
    for (const std::size_t at : openings) {
        QuotedName quoted;
        const Found found = quotedName(text, at, quoteOrEnd, quoted);
        if (found == Found::None) break;
        if (found == Found::Yes) names.push_back(text.substr(quoted.open + 1, quoted.close - quoted.open - 1));
    }
    return names;
}

bool BeginsWithNameAnchor(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() &&
           (text[start] == ' ' || text[start] == '\t' || text[start] == '\r' || text[start] == '\n'))
        ++start;
    return start < text.size() && text[start] == '<' && base::MatchesIgnoringCase(text, start, NAME_ANCHOR_OPENING);
}

// Most headings hold no tag, so the text is stripped only when it does.
std::string AnchorName(std::string_view headingText, TextEncoding encoding) {
    std::string stripped;
    std::string_view plain = headingText;
    if (plain.find('<') != npos) {
        stripped = base::StripTags(headingText);
        plain = stripped;
    }
    const bool utf8 = encoding == TextEncoding::Utf8;
    std::string name;
    std::size_t i = 0;
    for (std::size_t characters = 0; characters < NAME_LENGTH && i < plain.size();) {
        // A reference is left out whole; one that stands for a blank counts as the blank does.
        if (const std::size_t reference = plain[i] == '&' ? referenceLength(plain, i) : 0) {
            characters += blankReference(plain.substr(i, reference));
            i += reference;
            continue;
        }
        const auto length = static_cast<std::size_t>(base::characterLength(plain, static_cast<int>(i), utf8));
        const std::string_view character = plain.substr(i, length);
        if (!leftOut(character, utf8)) name.append(character);
        i += length;
        ++characters;
    }
    return name;
}

}   // namespace markup
