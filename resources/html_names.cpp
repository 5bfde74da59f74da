// The colouring's names, made once from the element and attribute lists.
#include "resources/html_names.h"

#include <set>
#include <string_view>

#include "resources/html_attributes.h"
#include "resources/html_elements.h"
#include "resources/html_older_attributes.h"
#include "resources/html_older_elements.h"

namespace resources {

std::string ColouredHtmlNames() {
    std::set<std::string_view> names;   // a name may be an element and an attribute both
    for (const auto& e : HTML_ELEMENTS) names.insert(e.name);
    for (const auto& e : HTML_OLDER_ELEMENTS) names.insert(e.name);
    for (const auto& a : HTML_ATTRIBUTES) names.insert(a.name);
    for (const auto& a : HTML_OLDER_ATTRIBUTES) names.insert(a.name);
    std::string joined;
    for (std::string_view name : names) {
        if (!joined.empty()) joined += ' ';
        joined += name;
    }
    return joined;
}

}   // namespace resources
