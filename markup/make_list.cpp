// Building a list from the selected lines.
#include "markup/make_list.h"

#include <string>

#include "markup/tag_case.h"

namespace markup {
namespace {

struct ListTags {
    const char* list;
    const char* item;
};

constexpr ListTags LIST_TAGS[] = {
    {"UL", "LI"}, {"OL", "LI"}, {"DL", "DD"}, {"MENU", "LI"}, {"DIR", "LI"},
};

ListTags tagsOf(int kind) {
    return kind >= 0 && kind < static_cast<int>(std::size(LIST_TAGS)) ? LIST_TAGS[kind] : LIST_TAGS[0];
}

// A line ends at its line feed; the carriage return before it, when there is one, is the line
// end's too. A line that ends in a bare line feed keeps all its characters.
std::string_view lineText(std::string_view text, std::size_t start, std::size_t lineFeed) {
    std::size_t end = lineFeed;
    if (end > start && text[end - 1] == '\r') --end;
    return text.substr(start, end - start);
}

}  // namespace

Outcome MakeList(platform::EditControl& edit, int kind) {
    const SelectionSpan s = GetSelectionSpan(edit);
    if (!s.selected()) return SelectTextWarning();
    const std::string text = CopySelectedText(edit, s);
    const TextEncoding encoding = EncodingOf(edit);
    const ListTags tags = tagsOf(kind);
    const std::string list = ApplyTagCase(tags.list, encoding);
    const std::string item = ApplyTagCase(tags.item, encoding);
    const auto addItem = [&](std::string& out, std::string_view line) {
        out += "<" + item + ">" + std::string(line) + "</" + item + ">\r\n";
    };
    std::string out = "<" + list + ">\r\n";
    std::size_t start = 0;
    for (std::size_t lineFeed; (lineFeed = text.find('\n', start)) != std::string::npos; start = lineFeed + 1)
        addItem(out, lineText(text, start, lineFeed));
    if (start < text.size()) addItem(out, std::string_view(text).substr(start));
    out += "</" + list + ">\r\n";
    return ReplaceAndSelect(edit, s, out);
}

}  // namespace markup
