// Remove HTML over the selection, by the stripping rule that Save As shares.
#include "markup/remove_html.h"

#include "base/strip_tags.h"

namespace markup {

Outcome RemoveHTML(platform::EditControl& edit) {
    const SelectionSpan s = GetSelectionSpan(edit);
    if (!s.selected()) return SelectTextWarning();
    ConstructBuffer kept;
    base::AppendStripped(kept.text(), CopySelectedText(edit, s));
    return ReplaceSelection(edit, kept.text());
}

}   // namespace markup
