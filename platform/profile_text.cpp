// Settings-file lines: a header's first non-blank is '[' and its name runs to the last ']'; a
// comment's first non-blank is ';'; any other line holding '=' is a key, split at the first '='.
// Lines end at CR LF, a lone CR or a lone LF; a leading UTF-8 byte-order mark and a final ^Z are
// outside every line.
#include "platform/profile_text.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

constexpr std::string_view BLANKS = " \t";
constexpr std::string_view LINE_END = "\r\n";
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr char END_OF_FILE = '\x1A';

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

constexpr char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

std::string_view unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

enum class LineKind { Header, Key, Other };

struct Line {
    std::size_t begin = 0, contentEnd = 0, end = 0;   // end includes the line end
    LineKind kind = LineKind::Other;
    bool addressable = false;     // a header without ']' opens a section no name reaches
    std::string_view name;        // of a header or a key, trimmed
    std::size_t valueBegin = 0;   // of a key: after the '=' and the blanks that follow it
};

struct Parsed {
    std::string_view text;
    std::size_t bodyBegin = 0, bodyEnd = 0;
    std::vector<Line> lines;
    std::vector<std::size_t> headers;   // the indices of the header lines, in order
};

struct Section {
    std::size_t header = 0, end = 0;   // line indices: the header and one past the section's last line
};

void classify(Line& line, std::string_view text) {
    const std::string_view content = text.substr(line.begin, line.contentEnd - line.begin);
    const std::size_t first = content.find_first_not_of(BLANKS);
    if (first == std::string_view::npos || content[first] == ';') return;
    if (content[first] == '[') {
        line.kind = LineKind::Header;
        const std::size_t close = content.rfind(']');
        line.addressable = close != std::string_view::npos && close > first;
        if (line.addressable) line.name = trimmed(content.substr(first + 1, close - first - 1));
        return;
    }
    const std::size_t equals = content.find('=');
    if (equals == std::string_view::npos) return;
    line.kind = LineKind::Key;
    line.name = trimmed(content.substr(0, equals));
    const std::size_t value = content.find_first_not_of(BLANKS, equals + 1);
    line.valueBegin = line.begin + (value == std::string_view::npos ? content.size() : value);
}

// The text less a leading byte-order mark and a final ^Z: where its lines lie.
std::pair<std::size_t, std::size_t> bodyOf(std::string_view text) {
    const std::size_t begin = text.starts_with(BYTE_ORDER_MARK) ? BYTE_ORDER_MARK.size() : 0;
    std::size_t end = text.size();
    if (end > begin && text[end - 1] == END_OF_FILE) --end;
    return {begin, end};
}

// Calls visit with each line from begin up to end, classified, until it returns false.
template <typename Visit>
void eachLine(std::string_view text, std::size_t begin, std::size_t end, Visit visit) {
    for (std::size_t at = begin; at < end;) {
        Line line;
        line.begin = at;
        line.contentEnd = at;
        while (line.contentEnd < end && text[line.contentEnd] != '\r' && text[line.contentEnd] != '\n')
            ++line.contentEnd;
        line.end = line.contentEnd;
        if (line.end < end) line.end += text.substr(line.end, 2) == LINE_END ? 2 : 1;
        classify(line, text);
        if (!visit(line)) return;
        at = line.end;
    }
}

Parsed parse(std::string_view text) {
    const auto [bodyBegin, bodyEnd] = bodyOf(text);
    Parsed parsed{text, bodyBegin, bodyEnd, {}, {}};
    eachLine(text, bodyBegin, bodyEnd, [&](const Line& line) {
        if (line.kind == LineKind::Header) parsed.headers.push_back(parsed.lines.size());
        parsed.lines.push_back(line);
        return true;
    });
    return parsed;
}

std::optional<Section> findSection(const Parsed& parsed, std::string_view name) {
    const std::vector<std::size_t>& headers = parsed.headers;
    for (std::size_t h = 0; h < headers.size(); ++h) {
        const Line& header = parsed.lines[headers[h]];
        if (header.addressable && sameName(header.name, trimmed(name)))
            return Section{headers[h], h + 1 < headers.size() ? headers[h + 1] : parsed.lines.size()};
    }
    return std::nullopt;
}

std::optional<std::size_t> findKey(const Parsed& parsed, const Section& section, std::string_view key) {
    for (std::size_t i = section.header + 1; i < section.end; ++i)
        if (parsed.lines[i].kind == LineKind::Key && sameName(parsed.lines[i].name, trimmed(key))) return i;
    return std::nullopt;
}

std::string spliced(std::string_view text, std::size_t begin, std::size_t end, std::string_view insert) {
    std::string result;
    result.reserve(text.size() - (end - begin) + insert.size());
    result.append(text.substr(0, begin)).append(insert).append(text.substr(end));
    return result;
}

bool isOneLine(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

// A value with blanks at either end, or one that a pair of quotes encloses, is written in double
// quotes, since reading trims the blanks and removes one pair of enclosing quotes.
std::string storedForm(std::string_view value) {
    const bool blankEnds = !value.empty() && (BLANKS.find(value.front()) != std::string_view::npos ||
                                              BLANKS.find(value.back()) != std::string_view::npos);
    if (!blankEnds && unquoted(value) == value) return std::string(value);
    return std::string("\"").append(value).append("\"");
}

std::string keyLine(std::string_view key, std::string_view value) {
    return std::string(trimmed(key)).append("=").append(value).append(LINE_END);
}

// A new section goes at the end of the body, after a line end added to a last line that has none.
std::string withNewSection(const Parsed& parsed, std::string_view section, std::string_view key,
                           std::string_view value) {
    const bool lastLineOpen = !parsed.lines.empty() && parsed.lines.back().end == parsed.lines.back().contentEnd;
    std::string added = lastLineOpen ? std::string(LINE_END) : std::string();
    added.append("[").append(trimmed(section)).append("]").append(LINE_END).append(keyLine(key, value));
    return spliced(parsed.text, parsed.bodyEnd, parsed.bodyEnd, added);
}

// A new key goes after the last key line of the section, or after its header when it has none.
std::string withNewKey(const Parsed& parsed, const Section& section, std::string_view key, std::string_view value) {
    std::size_t after = section.header;
    for (std::size_t i = section.header + 1; i < section.end; ++i)
        if (parsed.lines[i].kind == LineKind::Key) after = i;
    const Line& line = parsed.lines[after];
    std::string added = line.end == line.contentEnd ? std::string(LINE_END) : std::string();   // an open last line
    return spliced(parsed.text, line.end, line.end, added.append(keyLine(key, value)));
}

EditedText changed(std::string text) { return {EditedText::Outcome::Changed, std::move(text)}; }
EditedText refused() { return {EditedText::Outcome::Refused, {}}; }

std::optional<std::string> valueIn(const Parsed& parsed, std::string_view section, std::string_view key) {
    const std::optional<Section> found = findSection(parsed, section);
    if (!found) return std::nullopt;
    const std::optional<std::size_t> index = findKey(parsed, *found, key);
    if (!index) return std::nullopt;
    const Line& line = parsed.lines[*index];
    return std::string(unquoted(trimmed(parsed.text.substr(line.valueBegin, line.contentEnd - line.valueBegin))));
}

}   // namespace

// Only the headers are kept, each with where its section's lines end; a lookup reads the lines
// of one section. A large file of many sections is then indexed without a record for every line.
struct ProfileText::Lines {
    struct Header {
        Line line;
        std::size_t sectionEnd;   // where the next header begins, or the body's end
    };
    std::vector<Header> headers;
};

namespace {

ProfileText::Lines headersOf(std::string_view text) {
    ProfileText::Lines index;
    const std::pair<std::size_t, std::size_t> body = bodyOf(text);
    const std::size_t bodyEnd = body.second;
    eachLine(text, body.first, bodyEnd, [&](const Line& line) {
        if (line.kind != LineKind::Header) return true;
        if (!index.headers.empty()) index.headers.back().sectionEnd = line.begin;
        index.headers.push_back({line, bodyEnd});
        return true;
    });
    return index;
}

}   // namespace

ProfileText::ProfileText(std::string text)
    : text_(std::move(text)), lines_(std::make_unique<const Lines>(headersOf(text_))) {}

ProfileText::~ProfileText() = default;

std::optional<std::string> ProfileText::value(std::string_view section, std::string_view key) const {
    const std::string_view text = text_;
    for (const Lines::Header& header : lines_->headers) {
        if (!header.line.addressable || !sameName(header.line.name, trimmed(section))) continue;
        std::optional<std::string> found;
        eachLine(text, header.line.end, header.sectionEnd, [&](const Line& line) {
            if (line.kind != LineKind::Key || !sameName(line.name, trimmed(key))) return true;
            found = std::string(unquoted(trimmed(text.substr(line.valueBegin, line.contentEnd - line.valueBegin))));
            return false;
        });
        return found;
    }
    return std::nullopt;
}

std::optional<std::string> profileValue(std::string_view text, std::string_view section, std::string_view key) {
    return valueIn(parse(text), section, key);
}

bool canWriteEntry(std::string_view section, std::string_view key, std::string_view value) {
    const std::string_view name = trimmed(key);
    return !trimmed(section).empty() && !name.empty() && isOneLine(section) && isOneLine(key) && isOneLine(value) &&
           name.find('=') == std::string_view::npos && name.front() != ';' && name.front() != '[' &&
           !value.ends_with(END_OF_FILE);
}

EditedText profileWithValue(std::string_view text, std::string_view section, std::string_view key,
                            std::string_view value) {
    if (!canWriteEntry(section, key, value)) return refused();
    const std::string stored = storedForm(value);
    const Parsed parsed = parse(text);
    const std::optional<Section> found = findSection(parsed, section);
    std::string edited;
    if (!found) {
        edited = withNewSection(parsed, section, key, stored);
    } else if (const std::optional<std::size_t> index = findKey(parsed, *found, key)) {
        const Line& line = parsed.lines[*index];
        if (text.substr(line.valueBegin, line.contentEnd - line.valueBegin) == stored) return {};
        edited = spliced(text, line.valueBegin, line.contentEnd, stored);
    } else {
        edited = withNewKey(parsed, *found, key, stored);
    }
    // The value must read back exactly; what would not is refused rather than written wrong.
    if (profileValue(edited, section, key) != value) return refused();
    return changed(std::move(edited));
}

EditedText profileWithoutKey(std::string_view text, std::string_view section, std::string_view key) {
    const Parsed parsed = parse(text);
    const std::optional<Section> found = findSection(parsed, section);
    const std::optional<std::size_t> index = found ? findKey(parsed, *found, key) : std::nullopt;
    if (!index) return {};
    return changed(spliced(text, parsed.lines[*index].begin, parsed.lines[*index].end, ""));
}

// Removes the header and the section's key lines; comments and other lines stay where they are.
EditedText profileWithoutSection(std::string_view text, std::string_view section) {
    const Parsed parsed = parse(text);
    const std::optional<Section> found = findSection(parsed, section);
    if (!found) return {};
    std::string result(text.substr(0, parsed.lines[found->header].begin));
    for (std::size_t i = found->header + 1; i < found->end; ++i)
        if (parsed.lines[i].kind != LineKind::Key)
            result.append(text.substr(parsed.lines[i].begin, parsed.lines[i].end - parsed.lines[i].begin));
    const std::size_t rest = found->end < parsed.lines.size() ? parsed.lines[found->end].begin : parsed.bodyEnd;
    result.append(text.substr(rest));
    // A byte-order mark brought to the start would be skipped from then on, changing the line it begins.
    if (parsed.bodyBegin == 0 && result.starts_with(BYTE_ORDER_MARK)) return refused();
    return changed(std::move(result));
}

}   // namespace platform
