// Building a list from the selected lines.
#include "markup/make_list.h"

#include <algorithm>
#include <string>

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

// Appends each line of the text between the item's tags. A line ends at its line feed; the
// carriage return before it, when there is one, is the line end's too. A line that ends in a
// bare line feed keeps all its characters; text after the last line feed makes the last item.
void appendItems(std::string& out, std::string_view text, std::string_view item) {
    const std::string open = "<" + std::string(item) + ">";
    const std::string close = "</" + std::string(item) + ">\r\n";
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    out.reserve(out.size() + text.size() + lines * (open.size() + close.size()));
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t lineFeed = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, lineFeed - start);
        if (lineFeed < text.size() && line.ends_with('\r')) line.remove_suffix(1);
        out.append(open).append(line).append(close);
        start = lineFeed + 1;
    }
}

}   // namespace

Outcome MakeList(platform::EditControl& edit, int kind) {
    const SelectionSpan s = GetSelectionSpan(edit);
    if (!s.selected()) return SelectTextWarning();
    const TextEncoding encoding = EncodingOf(edit);
    const ListTags tags = tagsOf(kind);
    const std::string list = ApplyTagCase(tags.list, encoding);
    std::string out;
    out.append("<").append(list).append(">\r\n");
    appendItems(out, CopySelectedText(edit, s), ApplyTagCase(tags.item, encoding));
    out.append("</").append(list).append(">\r\n");
    return ReplaceAndSelect(edit, s, out);
}

}   // namespace markup
