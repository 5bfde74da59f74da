// Menu-chosen attributes.
#include "markup/attributes.h"

#include <string>

#include "markup/tag_case.h"

namespace markup {
namespace {

// Builds one attribute with a space on each side and hands it to InsertPlain. The kind picks a
// table row with the name and whether the value is cased too. Casing is done piece by piece
// beforehand, because casing the finished text would also alter values meant to stay as given.
struct Attribute {
    const char* name;
    bool casedValue;
};

// The row order must match AttributeKind, whose values are the indexes here.
constexpr Attribute ATTRIBUTES[] = {
    {"ALIGN", true},  {"CLEAR", true},     {"TYPE", false},      {"NAME", false},  {"SCROLL", false}, {"SHAPE", false},
    {"VALIGN", true}, {"BEHAVIOR", false}, {"DIRECTION", false}, {"FRAME", false}, {"RULES", false},
};

Attribute attributeOf(int kind) {
    return kind >= 0 && kind < static_cast<int>(std::size(ATTRIBUTES)) ? ATTRIBUTES[kind] : Attribute{"", false};
}

}   // namespace

Outcome InsertAttribute(platform::EditControl& edit, std::string_view value, int kind) {
    const Attribute attribute = attributeOf(kind);
    const TextEncoding encoding = EncodingOf(edit);
    const std::string name = ApplyTagCase(attribute.name, encoding);
    const std::string shown = attribute.casedValue ? ApplyTagCase(value, encoding) : std::string(value);
    return InsertPlain(edit, " " + name + "=\"" + shown + "\" ");
}

}   // namespace markup
