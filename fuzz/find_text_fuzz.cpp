// The search against its plain statement: the first place where the folded text holds the
// folded search text, both folded whole as the tag case folds them. A search for whole words
// finds one of those places, and a search up finds the last match a search down would reach.
#include <cstdlib>
#include <string>

#include "base/utf8.h"
#include "fuzz/fuzz_input.h"
#include "markup/tag_case.h"
#include "shell/find_replace.h"

namespace {

// The last match that ends by `before`, found by searching down from the start.
std::optional<std::size_t> lastGoingDown(const std::string& text, const std::string& what, std::size_t before,
                                         const shell::SearchRule& rule) {
    std::optional<std::size_t> last;
    for (auto at = shell::FindInText(text, what, 0, rule); at && *at + what.size() <= before;
         at = shell::FindInText(text, what, *at + 1, rule))
        last = at;
    return last;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Input input(data, size);
    const std::uint8_t options = input.byte();
    shell::SearchRule rule{(options & 1) != 0,
                           (options & 2) != 0 ? markup::TextEncoding::Utf8 : markup::TextEncoding::Ansi};
    const std::size_t from = input.byte();
    const std::string what(input.field());
    std::string text(input.rest());
    // A UTF-8 page is valid UTF-8: the control says so before the search runs.
    if (rule.encoding == markup::TextEncoding::Utf8 && !base::isValidUtf8(text))
        rule.encoding = markup::TextEncoding::Ansi;
    const std::string searched = rule.matchCase ? text : markup::LowerCase(text, rule.encoding);
    const std::string sought = rule.matchCase ? what : markup::LowerCase(what, rule.encoding);
    std::optional<std::size_t> expected;
    if (!sought.empty() && from <= searched.size())
        if (const std::size_t at = searched.find(sought, from); at != std::string::npos) expected = at;
    if (shell::FindInText(text, what, from, rule) != expected) std::abort();
    if (shell::FindLastInText(text, what, from, rule) != lastGoingDown(text, what, from, rule)) std::abort();

    shell::SearchRule whole = rule;
    whole.wholeWord = true;
    if (const auto at = shell::FindInText(text, what, from, whole)) {
        if (*at < from || searched.compare(*at, sought.size(), sought) != 0) std::abort();
    }
    if (shell::FindLastInText(text, what, from, whole) != lastGoingDown(text, what, from, whole)) std::abort();
    return 0;
}
