// Finding name anchors and naming headings.
#include "markup/name_anchors.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

#include "base/ascii_case.h"
#include "base/byte_words.h"
#include "base/strip_tags.h"
#include "base/utf8.h"
#include "markup/name_set.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace markup {
namespace {

constexpr std::size_t NAME_LENGTH = ShortName::CHARACTERS;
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

// What each byte is to a name: kept, left out (the blanks and " < > & #), the '&' that may begin
// a reference (and is left out otherwise), or a byte of a character beyond ASCII.
enum ByteKind : unsigned char { KEPT, LEFT_OUT, AMPERSAND, WIDE };
constexpr std::string_view LEFT_OUT_BYTES = " \t\r\n\"<>#";

constexpr std::array<ByteKind, 256> BYTE_KINDS = [] {
    std::array<ByteKind, 256> kinds{};
    for (const unsigned char c : LEFT_OUT_BYTES) kinds[c] = LEFT_OUT;
    kinds['&'] = AMPERSAND;
    for (std::size_t c = 0x80; c < kinds.size(); ++c) kinds[c] = WIDE;
    return kinds;
}();

ByteKind kindOf(char c) { return BYTE_KINDS[static_cast<unsigned char>(c)]; }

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

namespace {

#if defined(__SSE2__)
// From 16 - k on, sixteen bytes that keep the lanes below k.
constexpr std::array<unsigned char, 32> LANES_BELOW = [] {
    std::array<unsigned char, 32> lanes{};
    for (std::size_t i = 0; i < 16; ++i) lanes[i] = 0xFF;
    return lanes;
}();

// The name of a text whose first 12 bytes hold no tag, reference or byte beyond ASCII, built and
// hashed in registers: the bytes left out are taken from between the others, the last first so
// that the others stay where they are. False for any other text.
bool asciiName(std::string_view text, char* name, std::size_t& length, std::uint64_t& hash) {
    const std::size_t n = std::min(text.size(), NAME_LENGTH);
    const base::ByteWords words = base::loadWords(text.data(), n);
    __m128i bytes = _mm_set_epi64x(static_cast<long long>(words.high), static_cast<long long>(words.low));
    const auto equal = [&](char c) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)); };
    const unsigned inName = (1U << n) - 1;
    const __m128i general =
        _mm_or_si128(_mm_or_si128(equal('<'), equal('&')), _mm_cmplt_epi8(bytes, _mm_setzero_si128()));
    if ((static_cast<unsigned>(_mm_movemask_epi8(general)) & inName) != 0) return false;
    const __m128i out = [&]<std::size_t... I>(std::index_sequence<I...>) { return (equal(LEFT_OUT_BYTES[I]) | ...); }
    (std::make_index_sequence<LEFT_OUT_BYTES.size()>());
    length = n;
    for (unsigned leftOut = static_cast<unsigned>(_mm_movemask_epi8(out)) & inName; leftOut != 0; --length) {
        const int at = std::bit_width(leftOut) - 1;
        leftOut &= ~(1U << at);
        const __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(LANES_BELOW.data() + 16 - at));
        bytes = _mm_or_si128(_mm_and_si128(below, bytes), _mm_andnot_si128(below, _mm_srli_si128(bytes, 1)));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(name), bytes);
    const auto low = static_cast<std::uint64_t>(_mm_cvtsi128_si64(bytes));
    const auto high = static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(bytes, bytes)));
    hash = ShortNameHash({low, high}, length);
    return true;
}
#endif

// Any other text's name, written to name; gives its length. The stripped text is kept between
// calls, so that naming a page's headings takes no allocation each. Out of line: the usual name
// needs none of its set-up.
[[gnu::noinline]] std::size_t generalName(std::string_view headingText, TextEncoding encoding, char* name) {
    thread_local std::string stripped;
    std::string_view plain = headingText;
    if (std::find(plain.begin(), plain.end(), '<') != plain.end()) {   // most headings hold no tag
        stripped.clear();
        base::AppendStripped(stripped, headingText);
        plain = stripped;
    }
    const bool utf8 = encoding == TextEncoding::Utf8;
    std::size_t length = 0;
    std::size_t i = 0;
    // ASCII without references first, a byte a character: each is written, and counted in only
    // when kept, so that the blanks cost no branch.
    for (const std::size_t end = std::min(plain.size(), NAME_LENGTH); i < end && kindOf(plain[i]) <= LEFT_OUT; ++i) {
        name[length] = plain[i];
        length += kindOf(plain[i]) == KEPT;
    }
    for (std::size_t characters = i; characters < NAME_LENGTH && i < plain.size();) {
        const char c = plain[i];
        switch (kindOf(c)) {
        case KEPT: name[length++] = c; break;
        case LEFT_OUT: break;
        case AMPERSAND:
            if (const std::size_t reference = referenceLength(plain, i)) {
                i += reference;   // left out whole, and counts for nothing
                continue;
            }
            break;
        case WIDE: {   // no byte of a character is left out
            const auto bytes = static_cast<std::size_t>(base::characterLength(plain, static_cast<int>(i), utf8));
            std::memcpy(name + length, plain.data() + i, bytes);
            length += bytes;
            i += bytes;
            ++characters;
            continue;
        }
        }
        ++i;
        ++characters;
    }
    return length;
}

}   // namespace

// The name is gathered on the stack.
ShortName AnchorName(std::string_view headingText, TextEncoding encoding) {
    ShortName result;
#if defined(__SSE2__)
    if (asciiName(headingText, result.bytes_, result.length_, result.hash_)) return result;
#endif
    result.length_ = generalName(headingText, encoding, result.bytes_);
    result.hash_ = NameHash(result.view());
    return result;
}

}   // namespace markup
