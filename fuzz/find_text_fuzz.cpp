// The search against its plain statement: the first place where the folded text holds the
// folded search text, both folded whole as the tag case folds them.
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_input.h"
#include "markup/tag_case.h"
#include "shell/find_replace.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Input input(data, size);
    const std::uint8_t options = input.byte();
    const shell::SearchRule rule{(options & 1) != 0,
                                 (options & 2) != 0 ? markup::TextEncoding::Utf8 : markup::TextEncoding::Ansi};
    const std::size_t from = input.byte();
    const std::string what(input.field());
    const std::string text(input.rest());
    const std::string searched = rule.matchCase ? text : markup::LowerCase(text, rule.encoding);
    const std::string sought = rule.matchCase ? what : markup::LowerCase(what, rule.encoding);
    std::optional<std::size_t> expected;
    if (!sought.empty() && from <= searched.size())
        if (const std::size_t at = searched.find(sought, from); at != std::string::npos) expected = at;
    if (shell::FindInText(text, what, from, rule) != expected) std::abort();
    return 0;
}
