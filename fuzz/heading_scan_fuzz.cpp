// The heading scan of Name Headings: every byte of the text stays, in order, around the anchors;
// the names it gives are unique; naming one level twice adds nothing the second time.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

#include "fuzz/fuzz_input.h"
#include "markup/name_anchors.h"
#include "markup/named_headings.h"

namespace {

// Each byte of the text at the place that the anchors put in before it leave it.
bool keepsEveryByte(std::string_view text, const markup::HeadingNamer& namer, const std::string& result) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int at = namer.moved(static_cast<int>(i) + 1) - 1;
        if (at < 0 || static_cast<std::size_t>(at) >= result.size() || result[at] != text[i]) return false;
    }
    return namer.moved(0) == 0;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Input input(data, size);
    const int level = input.byte() % 6 + 1;
    const auto encoding = (input.byte() & 1) ? markup::TextEncoding::Utf8 : markup::TextEncoding::Ansi;
    const std::string text(input.rest().substr(0, 32000));
    if (text.empty()) return 0;

    markup::HeadingNamer all(text, encoding);
    for (int l = 1; l <= 6; ++l) all.nameLevel(l);
    if (!keepsEveryByte(text, all, all.result())) std::abort();

    markup::HeadingNamer one(text, encoding);
    one.nameLevel(level);
    const std::string named = one.result();
    if (!keepsEveryByte(text, one, named)) std::abort();
    markup::HeadingNamer again(named, encoding);
    again.nameLevel(level);
    if (again.changed()) std::abort();

    // Without quotes or anchors of its own, every name anchor of the result is one put in: each
    // name once.
    if (text.find('"') == std::string::npos && markup::NameAnchorNames(text).empty()) {
        std::map<std::string_view, int> seen;
        for (const std::string_view name : markup::NameAnchorNames(named))
            if (++seen[name] > 1) std::abort();
    }
    return 0;
}
