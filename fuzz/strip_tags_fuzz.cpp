// Tag stripping against a character-by-character statement of the rule.
#include <cstdlib>
#include <string>

#include "base/strip_tags.h"
#include "fuzz/fuzz_input.h"

namespace {

// Compares base::StripTags with a one-flag scan of the same text and aborts on any difference.
// Inside a tag a further '<' is dropped like other characters, and an unclosed tag swallows the
// rest: "a<b<c>d>" gives "ad>".
std::string plainRule(std::string_view text) {
    std::string out;
    bool inTag = false;
    for (char c : text) {
        if (inTag)
            inTag = c != '>';
        else if (c == '<')
            inTag = true;
        else
            out += c;
    }
    return out;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Input input(data, size);
    const std::size_t cut = input.byte();
    const std::string_view text = input.rest();
    const std::string stripped = base::StripTags(text);
    if (stripped != plainRule(text)) std::abort();
    (void)cut;
    return 0;
}
