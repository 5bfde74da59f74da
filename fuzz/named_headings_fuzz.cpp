// Name Headings against a deliberately naive statement of its rule, on pages put together from
// heading pieces (nested, unterminated and repeated headings, anchors, references, blanks) or
// taken as they come. Beside that: every byte of the page keeps its place among the anchors,
// naming a level again adds nothing, and Table Of Contents, before and after, copies no tag.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "base/utf8.h"
#include "fuzz/fuzz_input.h"
#include "markup/named_headings.h"
#include "markup/table_of_contents.h"

namespace {

constexpr auto npos = std::string_view::npos;

// The pieces a page is put together from, one input byte each.
constexpr std::string_view PIECES[] = {"<H1>",
                                       "</H1>",
                                       "<h2 align=center>",
                                       "</h2>",
                                       "<H3",
                                       ">",
                                       "</H3>",
                                       "<h6>",
                                       "</H6>",
                                       "<H2>",
                                       "</H2>",
                                       "<A NAME=\"",
                                       "\">",
                                       "</A>",
                                       "<a name=",
                                       "\"",
                                       "Intro",
                                       "Intro2",
                                       "Twelve",
                                       " chars",
                                       "A Long Heading",
                                       " ",
                                       "\r\n",
                                       "&amp;",
                                       "&#233;",
                                       "&",
                                       "#",
                                       "<B>",
                                       "</B>",
                                       "\xC3\xA9",
                                       "\xE9",
                                       "\t",
                                       "x",
                                       "<",
                                       "<P>",
                                       "2",
                                       "<h1 ",
                                       "\n",
                                       "&nbsp;",
                                       "&#160;",
                                       "&#x2003;",
                                       "\xC2\xA0",
                                       "\xE2\x80\x83",
                                       "\xE3\x80\x80",
                                       "\x0C",
                                       "\x85",
                                       "<!--",
                                       "-->",
                                       "</a></h1>\r\n"};

std::string page(fuzzing::Input& input) {
    if (input.byte() & 1) return std::string(input.rest());
    std::string text;
    while (!input.rest().empty()) text += PIECES[input.byte() % std::size(PIECES)];
    return text;
}

std::string lowered(std::string_view s) {
    std::string low(s);
    for (char& c : low)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return low;
}

// The Unicode blanks; in a Windows-1252 page the byte 0xA0 is one too.
const std::set<std::uint32_t> BLANKS = {0x09,   0x0A,   0x0B,   0x0C,   0x0D,   0x20,   0x85,   0xA0,   0x1680,
                                        0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006, 0x2007, 0x2008,
                                        0x2009, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
const std::set<std::string_view> BLANK_NAMES = {"nbsp", "ensp", "emsp", "thinsp"};

bool alnum(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The blank a reference's body (between '&' and ';') stands for, if it stands for one.
bool blankReference(std::string_view body) {
    if (BLANK_NAMES.count(body)) return true;
    if (body.size() < 2 || body[0] != '#') return false;
    const bool hex = body[1] == 'x' || body[1] == 'X';
    std::uint64_t value = 0;
    for (const char c : body.substr(hex ? 2 : 1)) {
        const int digit = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
        if (digit < 0 || digit >= (hex ? 16 : 10)) return false;
        value = std::min<std::uint64_t>(value * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit), 1u << 30);
    }
    return body.size() > (hex ? 2u : 1u) && BLANKS.count(static_cast<std::uint32_t>(value));
}

// The first 12 characters of the text less its tags and references (those of blanks counted as
// blanks), without the blanks and " < > & #.
std::string referenceName(std::string_view heading, bool utf8) {
    std::string plain;
    bool inTag = false;
    for (const char c : heading) {
        if (c == '<')
            inTag = true;
        else if (inTag)
            inTag = c != '>';
        else
            plain += c;
    }
    std::string name;
    for (std::size_t i = 0, characters = 0; i < plain.size() && characters < 12; ++characters) {
        if (plain[i] == '&') {
            const std::size_t first = i + 1 + (i + 1 < plain.size() && plain[i + 1] == '#');
            std::size_t end = first;
            while (end < plain.size() && alnum(plain[end])) ++end;
            if (end > first && end < plain.size() && plain[end] == ';') {
                if (!blankReference(plain.substr(i + 1, end - i - 1))) --characters;
                i = end + 1;
                continue;
            }
        }
        const auto lead = static_cast<unsigned char>(plain[i]);
        std::size_t length = 1;
        std::uint32_t c = lead;
        if (utf8 && lead >= 0xC0) {
            c = lead & (lead >= 0xF0 ? 0x07u : lead >= 0xE0 ? 0x0Fu : 0x1Fu);
            for (; i + length < plain.size() && (static_cast<unsigned char>(plain[i + length]) & 0xC0) == 0x80;
                 ++length)
                c = c << 6 | (static_cast<unsigned char>(plain[i + length]) & 0x3Fu);
        }
        const bool blank = BLANKS.count(c) && (utf8 || c < 0x80 || c == 0xA0);
        if (!blank && std::string_view("\"<>&#").find(plain[i]) == npos) name += plain.substr(i, length);
        i += length;
    }
    return name;
}

// Every search from the start, every level over the page as it was read.
std::string referenceNamed(std::string_view text, int from, int to, bool utf8) {
    const std::string low = lowered(text);
    std::set<std::string> taken;
    for (std::size_t at = low.find("<a name="); at != npos; at = low.find("<a name=", at + 1)) {
        const std::size_t open = low.find_first_of("\">", at + 8);
        if (open != npos && low[open] == '>') continue;
        const std::size_t close = open == npos ? npos : low.find('"', open + 1);
        if (close == npos) break;
        taken.insert(std::string(text.substr(open + 1, close - open - 1)));
    }
    struct Put {
        std::size_t at;
        std::string text;
    };
    std::vector<Put> puts;
    std::set<std::size_t> named;
    for (int level = from; level <= to; ++level) {
        const std::string opening = "<h" + std::to_string(level), closing = "</h" + std::to_string(level) + ">";
        for (std::size_t at = low.find(opening); at != npos; at = low.find(opening, at + 1)) {
            const std::size_t tagEnd = low.find('>', at + 2);
            if (tagEnd == npos) break;
            const std::size_t start = tagEnd + 1, end = low.find(closing, start);
            if (end == npos) break;
            if (low.find(opening, at + 1) < end) continue;
            const std::string_view heading = std::string_view(low).substr(start, end - start);
            const std::size_t first = heading.find_first_not_of(" \t\r\n");
            if (named.count(start) || (first != npos && heading.substr(first, 8) == "<a name=")) continue;
            const std::string bare = referenceName(text.substr(start, end - start), utf8);
            std::string name = bare;
            for (int n = 2; taken.count(name); ++n) name = bare + std::to_string(n);
            taken.insert(name);
            named.insert(start);
            puts.push_back({start, "<A NAME=\"" + name + "\">"});
            puts.push_back({end, "</A>"});
        }
    }
    std::stable_sort(puts.begin(), puts.end(), [](const Put& a, const Put& b) { return a.at < b.at; });
    std::string out;
    std::size_t copied = 0;
    for (const Put& p : puts) {
        out.append(text.substr(copied, p.at - copied)).append(p.text);
        copied = p.at;
    }
    return out.append(text.substr(copied));
}

// Each byte of the text at the place that the anchors put in before it leave it.
bool keepsEveryByte(std::string_view text, const markup::HeadingNamer& namer, const std::string& result) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int at = namer.moved(static_cast<int>(i) + 1) - 1;
        if (at < 0 || static_cast<std::size_t>(at) >= result.size() || result[at] != text[i]) return false;
    }
    return namer.moved(0) == 0;
}

// Whether the contents are links one after the other, each to a name (which holds no quote) around
// a text that holds no tag, each ended by CR LF.
bool entriesHoldNoTag(std::string_view contents) {
    constexpr std::string_view OPENING = "<A HREF=\"#", CLOSING = "</A>\r\n";
    for (std::size_t at = 0; at < contents.size();) {
        if (contents.substr(at, OPENING.size()) != OPENING) return false;
        const std::size_t quote = contents.find('"', at + OPENING.size());
        if (quote == npos || contents.substr(quote, 2) != "\">") return false;
        const std::size_t end = contents.find('<', quote + 2);
        if (end == npos || contents.substr(end, CLOSING.size()) != CLOSING) return false;
        at = end + CLOSING.size();
    }
    return true;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Input input(data, size);
    const std::uint8_t levels = input.byte();
    const int from = levels % 6 + 1, to = levels / 6 % 6 + 1;
    std::string text = page(input);
    text.resize(std::min<std::size_t>(text.size(), 32000));
    const bool utf8 = base::isValidUtf8(text);
    const auto encoding = utf8 ? markup::TextEncoding::Utf8 : markup::TextEncoding::Ansi;

    markup::HeadingNamer namer(text, encoding);
    for (int level = from; level <= to; ++level) namer.nameLevel(level);
    const std::string named = namer.result();
    if (named != referenceNamed(text, from, to, utf8)) std::abort();
    if (!keepsEveryByte(text, namer, named)) std::abort();
    if (!entriesHoldNoTag(markup::TableOfContents(text, encoding)) ||
        !entriesHoldNoTag(markup::TableOfContents(named, encoding)))
        std::abort();

    // One level named twice: the second time finds every heading it can name named. (Over several
    // levels a heading tag that holds another level's closing tag can be read anew.)
    markup::HeadingNamer one(text, encoding);
    one.nameLevel(from);
    const std::string once = one.result();
    markup::HeadingNamer again(once, encoding);
    again.nameLevel(from);
    if (again.changed()) std::abort();
    return 0;
}
