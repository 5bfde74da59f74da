// What the letters before the caret begin, on random pages and carets: the word lies before the
// caret, in the page, and is led by what its kind says.
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_input.h"
#include "markup/completion.h"
#include "platform/headless/memory_edit.h"

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Input input(data, size);
    const int caretByte = input.byte();
    const std::string page(input.rest());
    platform::headless::MemoryEdit edit;
    edit.setText(page);
    const int caret = page.empty() ? 0 : caretByte * static_cast<int>(page.size()) / 255;
    const markup::NameContext context = markup::NameContextAt(edit, caret);
    if (context.kind == markup::NameKind::None) return 0;
    check(context.wordStart >= 1 && context.wordStart <= caret);
    const char lead = page[static_cast<std::size_t>(context.wordStart - 1)];
    switch (context.kind) {
    case markup::NameKind::Entity: check(lead == '&'); break;
    case markup::NameKind::Element: check(lead == '<'); break;
    case markup::NameKind::EndTag: check(lead == '/' && context.wordStart >= 2); break;
    case markup::NameKind::Attribute: check(!context.element.empty()); break;
    case markup::NameKind::None: break;
    }
    return 0;
}
