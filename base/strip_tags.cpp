// The tag-stripping rule: the text between tags copied a run at a time.
#include "base/strip_tags.h"

namespace base {

std::string StripTags(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t open = text.find('<', at);
        kept.append(text.substr(at, open - at));
        if (open == std::string_view::npos) break;
        const std::size_t close = text.find('>', open + 1);
        if (close == std::string_view::npos) break;
        at = close + 1;
    }
    return kept;
}

}   // namespace base
