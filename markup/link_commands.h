// The anchor commands: a link or a named target around the selection, or only its attribute.
#pragma once

#include "markup/selection.h"

namespace markup {

// <A HREF="url">selected text</A>, selected afterwards.
Outcome MakeAnchorHref(platform::EditControl& edit);
// <A NAME="name">selected text</A>; the name dialog proposes the selected text.
Outcome MakeAnchorName(platform::EditControl& edit);
// ' HREF="url" ' in front of the selection.
Outcome InsertHrefAttribute(platform::EditControl& edit);
// ' NAME="name" ' in front of the selection.
Outcome InsertNameAttribute(platform::EditControl& edit);

}   // namespace markup
