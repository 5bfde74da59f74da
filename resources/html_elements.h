// HTML's current elements, in lower case and alphabetical order, with how each one ends.
// Source: the HTML Living Standard, index "Elements" (the elements of HTML, with math and svg,
// which it lists for MathML and SVG), section "Void elements" for the elements without an end
// tag, and section "Optional tags" for the elements whose end tag may be left out.
#pragma once

#include <array>
#include <string_view>

namespace resources {

enum class EndTag {
    Required,
    Optional,   // the browser implies it where the rules say, so leaving it out is no mistake
    None,       // a void element: its start tag is the whole element
};

struct ElementName {
    std::string_view name;
    EndTag endTag;
};

inline constexpr auto HTML_ELEMENTS = std::to_array<ElementName>({
    {"a", EndTag::Required},          {"abbr", EndTag::Required},
    {"address", EndTag::Required},    {"area", EndTag::None},
    {"article", EndTag::Required},    {"aside", EndTag::Required},
    {"audio", EndTag::Required},      {"b", EndTag::Required},
    {"base", EndTag::None},           {"bdi", EndTag::Required},
    {"bdo", EndTag::Required},        {"blockquote", EndTag::Required},
    {"body", EndTag::Optional},       {"br", EndTag::None},
    {"button", EndTag::Required},     {"canvas", EndTag::Required},
    {"caption", EndTag::Optional},    {"cite", EndTag::Required},
    {"code", EndTag::Required},       {"col", EndTag::None},
    {"colgroup", EndTag::Optional},   {"data", EndTag::Required},
    {"datalist", EndTag::Required},   {"dd", EndTag::Optional},
    {"del", EndTag::Required},        {"details", EndTag::Required},
    {"dfn", EndTag::Required},        {"dialog", EndTag::Required},
    {"div", EndTag::Required},        {"dl", EndTag::Required},
    {"dt", EndTag::Optional},         {"em", EndTag::Required},
    {"embed", EndTag::None},          {"fieldset", EndTag::Required},
    {"figcaption", EndTag::Required}, {"figure", EndTag::Required},
    {"footer", EndTag::Required},     {"form", EndTag::Required},
    {"h1", EndTag::Required},         {"h2", EndTag::Required},
    {"h3", EndTag::Required},         {"h4", EndTag::Required},
    {"h5", EndTag::Required},         {"h6", EndTag::Required},
    {"head", EndTag::Optional},       {"header", EndTag::Required},
    {"hgroup", EndTag::Required},     {"hr", EndTag::None},
    {"html", EndTag::Optional},       {"i", EndTag::Required},
    {"iframe", EndTag::Required},     {"img", EndTag::None},
    {"input", EndTag::None},          {"ins", EndTag::Required},
    {"kbd", EndTag::Required},        {"label", EndTag::Required},
    {"legend", EndTag::Required},     {"li", EndTag::Optional},
    {"link", EndTag::None},           {"main", EndTag::Required},
    {"map", EndTag::Required},        {"mark", EndTag::Required},
    {"math", EndTag::Required},       {"menu", EndTag::Required},
    {"meta", EndTag::None},           {"meter", EndTag::Required},
    {"nav", EndTag::Required},        {"noscript", EndTag::Required},
    {"object", EndTag::Required},     {"ol", EndTag::Required},
    {"optgroup", EndTag::Optional},   {"option", EndTag::Optional},
    {"output", EndTag::Required},     {"p", EndTag::Optional},
    {"picture", EndTag::Required},    {"pre", EndTag::Required},
    {"progress", EndTag::Required},   {"q", EndTag::Required},
    {"rp", EndTag::Optional},         {"rt", EndTag::Optional},
    {"ruby", EndTag::Required},       {"s", EndTag::Required},
    {"samp", EndTag::Required},       {"script", EndTag::Required},
    {"search", EndTag::Required},     {"section", EndTag::Required},
    {"select", EndTag::Required},     {"slot", EndTag::Required},
    {"small", EndTag::Required},      {"source", EndTag::None},
    {"span", EndTag::Required},       {"strong", EndTag::Required},
    {"style", EndTag::Required},      {"sub", EndTag::Required},
    {"summary", EndTag::Required},    {"sup", EndTag::Required},
    {"svg", EndTag::Required},        {"table", EndTag::Required},
    {"tbody", EndTag::Optional},      {"td", EndTag::Optional},
    {"template", EndTag::Required},   {"textarea", EndTag::Required},
    {"tfoot", EndTag::Optional},      {"th", EndTag::Optional},
    {"thead", EndTag::Optional},      {"time", EndTag::Required},
    {"title", EndTag::Required},      {"tr", EndTag::Optional},
    {"track", EndTag::None},          {"u", EndTag::Required},
    {"ul", EndTag::Required},         {"var", EndTag::Required},
    {"video", EndTag::Required},      {"wbr", EndTag::None},
});

}   // namespace resources
