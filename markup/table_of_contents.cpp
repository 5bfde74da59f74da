// The table of contents built from the name anchors.
#include "markup/table_of_contents.h"

#include "base/message_box.h"
#include "markup/name_anchors.h"
#include "platform/platform.h"

namespace markup {

std::string TableOfContents(std::string_view text, TextEncoding encoding) {
    const std::string opening = "<" + ApplyTagCase("A HREF", encoding) + "=\"#";
    std::string entries;
    for (const NameAnchor& anchor : FindNameAnchors(text))
        entries.append(opening).append(anchor.name).append("\">").append(anchor.text).append("</A>\r\n");
    return entries;
}

Outcome InsertTableOfContents(platform::EditControl& edit) {
    platform::WaitCursor waiting;
    if (edit.length() == 0) {
        base::MessageBox("There is no text", "Error in HTML Definition", base::MB_OK);
        return Outcome::Warned;
    }
    const std::string entries = TableOfContents(DocumentText(edit), EncodingOf(edit));
    return entries.empty() ? Outcome::Done : InsertPlain(edit, entries);
}

}   // namespace markup
