// Attributes whose value is chosen from a menu, put in front of the selection.
#pragma once

#include <string_view>

#include "markup/selection.h"

namespace markup {

enum AttributeKind {
    AlignAttribute = 0,
    ClearAttribute = 1,
    TypeAttribute = 2,
    NameAttribute = 3,
    ScrollAttribute = 4,
    ShapeAttribute = 5,
    ValignAttribute = 6,
    BehaviorAttribute = 7,
    DirectionAttribute = 8,
    FrameAttribute = 9,
    RulesAttribute = 10,
};

// ' NAME="value" ': the name in the tag case; the value too for ALIGN, CLEAR and VALIGN only,
// so that list types such as "a" and "A" stay apart. A kind not listed has an empty name.
Outcome InsertAttribute(platform::EditControl& edit, std::string_view value, int kind);

}   // namespace markup
