// The Save As conversions: every filter on any text, with the rules each output must keep.
#include <cstdlib>
#include <string>

#include "base/strip_tags.h"
#include "document/conversions.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Input input(data, size);
    const int filter = input.byte() % 9;   // 0 and 8 are unknown filters
    const std::string_view text = input.rest();
    const std::optional<std::string> converted = document::ConvertForSaveAs(filter, text);
    const bool known = filter >= document::FILTER_HTML && filter <= document::FILTER_ALL_FILES;
    if (converted.has_value() != known) std::abort();
    if (!converted) return 0;
    switch (filter) {
    case document::FILTER_HTML:
    case document::FILTER_ALL_FILES:
        if (*converted != text) std::abort();
        break;
    case document::FILTER_WITHOUT_HTML:
        if (*converted != base::StripTags(text) || converted->find('<') != std::string::npos) std::abort();
        break;
    case document::FILTER_UNIX: {
        // Line ends become LF and nothing else changes.
        if (converted->find('\r') != std::string::npos) std::abort();
        std::string expected;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\r') {
                expected += '\n';
                if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            } else {
                expected += text[i];
            }
        }
        if (*converted != expected) std::abort();
        break;
    }
    default: {
        // A program prints each line once: its text grows with the page and never loses a line.
        const std::string again = document::SaveAsProgram(text, filter - document::FILTER_C);
        if (again != *converted || converted->size() < text.size()) std::abort();
        break;
    }
    }
    return 0;
}
