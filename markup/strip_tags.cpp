// The tag-stripping rule, one pass over the text into storage of the text's size.
#include "markup/strip_tags.h"

namespace markup {

std::string StripTags(std::string_view text) {
    std::string kept(text.size(), '\0');
    char* at = kept.data();
    bool copying = true;
    for (const char c : text) {
        if (c == '<') copying = false;
        *at = c;
        at += copying;
        if (c == '>') copying = true;
    }
    kept.resize(static_cast<std::size_t>(at - kept.data()));
    return kept;
}

}  // namespace markup
