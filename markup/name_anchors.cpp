// Finding name anchors and naming headings.
#include "markup/name_anchors.h"

#include "base/ascii_case.h"
#include "base/strip_tags.h"
#include "base/utf8.h"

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

// The blanks and the characters that would break the tag or a link to it.
bool leftOut(char c) { return std::string_view(" \t\r\n\"<>&#").find(c) != npos; }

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

}   // namespace

std::vector<NameAnchor> FindNameAnchors(std::string_view text) {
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
        const std::size_t close = base::FindIgnoringCase(text, ANCHOR_END, entry);
        if (close == npos) break;
        anchors.push_back({text.substr(quoted.open + 1, quoted.close - quoted.open - 1),
                           text.substr(entry, close - entry), close + ANCHOR_END.size()});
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
        if (const std::size_t reference = plain[i] == '&' ? referenceLength(plain, i) : 0) {
            i += reference;   // left out whole, and counts for nothing
            continue;
        }
        // No byte of a character beyond ASCII is a left-out byte.
        const auto length = static_cast<std::size_t>(base::characterLength(plain, static_cast<int>(i), utf8));
        if (length > 1 || !leftOut(plain[i])) name.append(plain.substr(i, length));
        i += length;
        ++characters;
    }
    return name;
}

}   // namespace markup
