// The older attributes that the menus and dialogs insert and HTML no longer has, in lower case and
// alphabetical order, with the elements that took them (blank-separated names, older elements
// among them). Source: the menus' own commands (Alignment, Clear, list types, frames, colours,
// the marquee, table frames and rules, the prompted numbers and sources, the Java menu), with the
// elements of the HTML 3.2 and 4.01 definitions and of the browsers those menus served.
#pragma once

#include <array>

#include "resources/html_attributes.h"

namespace resources {

inline constexpr auto HTML_OLDER_ATTRIBUTES = std::to_array<AttributeName>({
    {"align",
     "applet caption div h1 h2 h3 h4 h5 h6 hr iframe img input legend object p table tbody td tfoot th thead tr"},
    {"alink", "body"},
    {"background", "body table td th"},
    {"behavior", "marquee"},
    {"bgcolor", "body marquee table td th tr"},
    {"bgproperties", "body"},
    {"border", "img object table"},
    {"bordercolor", "frame frameset table td th tr"},
    {"bordercolordark", "table td th tr"},
    {"bordercolorlight", "table td th tr"},
    {"cellpadding", "table"},
    {"cellspacing", "table"},
    {"classid", "object"},
    {"clear", "br"},
    {"code", "applet"},
    {"codebase", "applet object"},
    {"codetype", "object"},
    {"color", "basefont font hr"},
    {"cols", "frameset"},
    {"compact", "dir dl menu ol ul"},
    {"declare", "object"},
    {"direction", "marquee"},
    {"dynsrc", "img"},
    {"face", "basefont font"},
    {"frame", "table"},
    {"frameborder", "frame iframe"},
    {"height", "applet marquee td th"},
    {"hspace", "applet img marquee object"},
    {"language", "script"},
    {"leftmargin", "body"},
    {"link", "body"},
    {"loop", "bgsound img marquee"},
    {"marginheight", "body frame iframe"},
    {"marginwidth", "body frame iframe"},
    {"name", "applet frame param"},
    {"noresize", "frame"},
    {"noshade", "hr"},
    {"nowrap", "td th"},
    {"plain", "ul"},
    {"rows", "frameset"},
    {"rules", "table"},
    {"scrollamount", "marquee"},
    {"scrolldelay", "marquee"},
    {"scrolling", "frame iframe"},
    {"size", "basefont font hr"},
    {"src", "bgsound fig frame overlay"},
    {"standby", "object"},
    {"text", "body"},
    {"topmargin", "body"},
    {"type", "li ul"},
    {"valign", "col colgroup tbody td tfoot th thead tr"},
    {"value", "param"},
    {"valuetype", "param"},
    {"vlink", "body"},
    {"vspace", "applet img marquee object"},
    {"width", "applet col colgroup hr marquee pre table td th"},
    {"x", "overlay"},
    {"y", "overlay"},
});

}   // namespace resources
