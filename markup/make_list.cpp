// Building a list from the selected lines.
#include "markup/make_list.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "base/byte_copy.h"
#include "base/byte_scan.h"
#include "markup/tag_case.h"

namespace markup {
namespace {

struct ListTags {
    std::string_view list;
    std::string_view item;
};

constexpr ListTags LIST_TAGS[] = {
    {"UL", "LI"}, {"OL", "LI"}, {"DL", "DD"}, {"MENU", "LI"}, {"DIR", "LI"},
};

ListTags tagsOf(int kind) {
    return kind >= 0 && kind < static_cast<int>(std::size(LIST_TAGS)) ? LIST_TAGS[kind] : LIST_TAGS[0];
}

// Between two items goes "</LI>\r\n<LI>", written sixteen bytes at a time.
constexpr std::size_t JOIN_ROOM = 16;
constexpr bool joinFits() {
    for (const ListTags& tags : LIST_TAGS)
        if (std::string_view("</>\r\n<>").size() + 2 * tags.item.size() > JOIN_ROOM) return false;
    return true;
}
static_assert(joinFits());

// Eight bytes at a time: the room the items need is known before they are written.
std::size_t countLineFeeds(std::string_view text) {
    std::size_t count = 0;
    std::size_t i = 0;
    for (std::uint64_t word; i + sizeof word <= text.size(); i += sizeof word) {
        std::memcpy(&word, text.data() + i, sizeof word);
        // One 1 in each matching byte, summed into the top byte by one multiply: no library call
        // for a population count, which this build's target lacks as an instruction.
        count += static_cast<std::size_t>(((base::byteMatches(word, '\n') >> 7) * 0x0101010101010101ULL) >> 56);
    }
    for (; i < text.size(); ++i) count += text[i] == '\n';
    return count;
}

// Appends each line of the text between the item's tags. A line ends at its line feed; the
// carriage return before it, when there is one, is the line end's too. A line that ends in a
// bare line feed keeps all its characters; text after the last line feed makes the last item.
void appendItems(std::string& out, std::string_view text, std::string_view item) {
    const std::string open = "<" + std::string(item) + ">";
    const std::string close = "</" + std::string(item) + ">\r\n";
    char join[JOIN_ROOM] = {};
    const std::size_t joinLength = (close + open).copy(join, JOIN_ROOM);   // all of it: see joinFits
    const std::size_t start = out.size();
    out.resize(start + open.size() + text.size() + countLineFeeds(text) * joinLength + close.size() + JOIN_ROOM);
    char* at = out.data() + start;
    if (!text.empty()) at = base::putBytes(at, open);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') {
            *at++ = text[i];
            continue;
        }
        if (i > 0 && text[i - 1] == '\r') --at;
        std::memcpy(at, join, JOIN_ROOM);
        at += joinLength;
    }
    if (text.ends_with('\n'))
        at -= open.size();   // no item after the last line feed
    else if (!text.empty())
        at = base::putBytes(at, close);
    out.resize(static_cast<std::size_t>(at - out.data()));
}

}   // namespace

Outcome MakeList(platform::EditControl& edit, int kind) {
    const SelectionSpan s = GetSelectionSpan(edit);
    if (!s.selected()) return SelectTextWarning();
    const TextEncoding encoding = EncodingOf(edit);
    const ListTags tags = tagsOf(kind);
    const std::string list = ApplyTagCase(tags.list, encoding);
    ConstructBuffer construct;
    std::string& out = construct.text();
    out.append("<").append(list).append(">\r\n");
    appendItems(out, CopySelectedText(edit, s), ApplyTagCase(tags.item, encoding));
    out.append("</").append(list).append(">\r\n");
    return ReplaceAndSelect(edit, s, out);
}

}   // namespace markup
