// Remove HTML over the selection, by the stripping rule that Save As shares.
#include "markup/remove_html.h"

#include "base/strip_tags.h"

namespace markup {

Outcome RemoveHTML(platform::EditControl& edit) {
    const SelectionSpan s = GetSelectionSpan(edit);
    if (!s.selected()) return SelectTextWarning();
    return ReplaceSelection(edit, base::StripTags(CopySelectedText(edit, s)));
}

}   // namespace markup
