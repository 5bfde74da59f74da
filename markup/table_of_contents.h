// Table Of Contents: a link to every name anchor of the document, inserted at the caret.
#pragma once

#include <string>
#include <string_view>

#include "markup/selection.h"
#include "markup/tag_case.h"

namespace markup {

// One line, ended by CR LF, for each name anchor in document order: a link to the anchor's name
// around the text it shows, without tags and blanks at either end: the anchor's own text, else the
// text of the heading that holds it, else its name. The link's opening takes the tag case, its
// "</A>" stays upper case.
std::string TableOfContents(std::string_view text, TextEncoding encoding);

// Inserts the contents in front of the selection (nothing when the document has no name anchor),
// under the wait cursor. An empty document gives "There is no text".
Outcome InsertTableOfContents(platform::EditControl& edit);

}   // namespace markup
