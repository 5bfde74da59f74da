// The list maker against a line-by-line statement of its rule.
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_input.h"
#include "markup/make_list.h"
#include "markup/tag_case.h"
#include "platform/headless/memory_edit.h"

namespace {

constexpr std::string_view LISTS[][2] = {{"UL", "LI"}, {"OL", "LI"}, {"DL", "DD"}, {"MENU", "LI"}, {"DIR", "LI"}};

// Each line between the item's tags: a line ends at a line feed, whose carriage return goes with
// it; text after the last line feed makes the last item.
std::string expectedList(std::string_view text, int kind, markup::TextEncoding encoding) {
    const auto& tags = LISTS[kind >= 0 && kind < 5 ? kind : 0];
    const std::string list = markup::ApplyTagCase(tags[0], encoding);
    const std::string item = markup::ApplyTagCase(tags[1], encoding);
    std::string out = "<" + list + ">\r\n";
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        std::string_view line = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        if (end != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
        out += "<" + item + ">" + std::string(line) + "</" + item + ">\r\n";
        at = end == std::string_view::npos ? text.size() : end + 1;
    }
    return out + "</" + list + ">\r\n";
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Input input(data, size);
    const int kind = input.byte() % 7;   // 5 and 6 are unknown kinds, made as UL
    const std::string text(input.rest().substr(0, 4000));
    if (text.empty()) return 0;
    platform::headless::MemoryEdit edit;
    edit.setLimit(64000);
    edit.setText(text);
    edit.setSelection(0, static_cast<int>(text.size()));
    const markup::TextEncoding encoding = markup::EncodingOf(edit);
    (void)markup::MakeList(edit, kind);
    if (edit.text() != expectedList(text, kind, encoding)) std::abort();
    return 0;
}
