// The table of contents built from the name anchors.
#include "markup/table_of_contents.h"

#include "base/message_box.h"
#include "markup/name_anchors.h"

namespace markup {

std::string TableOfContents(std::string_view text, TextEncoding encoding) {
    const std::string opening = "<" + ApplyTagCase("A HREF", encoding) + "=\"#";
    std::string entries;
    for (const NameAnchor& anchor : FindNameAnchors(text))
        entries.append(opening).append(anchor.name).append("\">").append(anchor.text).append("</A>\r\n");
    return entries;
}

int InsertTableOfContents(platform::EditControl& edit) {
    if (edit.length() == 0) {
        base::MessageBox("There is no text", "Error in HTML Definition", base::MB_OK);
        return 1;
    }
    const std::string entries = TableOfContents(DocumentText(edit), EncodingOf(edit));
    if (!entries.empty()) InsertPlain(edit, entries);
    return 0;
}

}   // namespace markup
