// The anchor commands of the link and name dialogs.
#include "markup/link_commands.h"

#include <string>

#include "base/dialog_value.h"
#include "markup/attribute_value.h"
#include "markup/prompts.h"
#include "markup/tag_case.h"

namespace markup {
namespace {

// The anchor goes on after the select-text warning: a link around nothing is still a link.
Outcome wrapInAnchor(platform::EditControl& edit, LinkKind kind, std::string_view opening) {
    // The span is taken once, before the dialog, and serves both the copy and the replacement.
    const SelectionSpan selection = GetSelectionSpan(edit);
    if (WarnsForEmptySelection(selection)) SelectTextWarning();
    const std::string selected = CopySelectedText(edit, selection);
    // Only a name gets a proposal, cut and converted for the dialog; a reference starts with an
    // empty one.
    const std::string proposed =
        kind == LinkKind::Name ? InDialogEncoding(edit, base::CutDialogValue(selected)) : std::string();
    const auto value = prompts().link(kind, proposed);
    if (!value) return Outcome::Cancelled;
    const TextEncoding encoding = EncodingOf(edit);
    // The selected text came from the document, so it goes back unconverted. The dialog's value is
    // converted to the document's encoding first and quoted after.
    const std::string anchor = "<" + ApplyTagCase(opening, encoding) + "=\"" +
                               QuotedValue(InDocumentEncoding(edit, *value)) + "\">" + selected + "</" +
                               ApplyTagCase("A", encoding) + ">";
    return ReplaceAndSelect(edit, selection, anchor);
}

// Works without reading the selection or warning when it is empty. The spaces at both ends keep
// the attribute apart from its neighbours inside a tag.
Outcome insertAttribute(platform::EditControl& edit, LinkKind kind, std::string_view name) {
    const auto value = prompts().link(kind, "");
    if (!value) return Outcome::Cancelled;
    return InsertPlain(edit, " " + ApplyTagCase(name, EncodingOf(edit)) + "=\"" +
                                 QuotedValue(InDocumentEncoding(edit, *value)) + "\" ");
}

}   // namespace

// The opening carries tag and attribute name in one string, and wrapInAnchor adds the equals sign
// and quotes. The kind must agree with it, as it picks the prompt and whether a name is proposed.
Outcome MakeAnchorHref(platform::EditControl& edit) { return wrapInAnchor(edit, LinkKind::Reference, "A HREF"); }
Outcome MakeAnchorName(platform::EditControl& edit) { return wrapInAnchor(edit, LinkKind::Name, "A NAME"); }
Outcome InsertHrefAttribute(platform::EditControl& edit) { return insertAttribute(edit, LinkKind::Reference, "HREF"); }
Outcome InsertNameAttribute(platform::EditControl& edit) { return insertAttribute(edit, LinkKind::Name, "NAME"); }

}   // namespace markup
