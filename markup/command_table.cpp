// The markup command table: every command number of the markup menus, its handler and its
// fixed arguments.
#include "markup/command_table.h"

#include <algorithm>
#include <string>

#include "markup/attributes.h"
#include "markup/colours.h"
#include "markup/entities.h"
#include "markup/font_size.h"
#include "markup/make_list.h"
#include "markup/prompted_commands.h"
#include "markup/remove_html.h"
#include "markup/wrap_tags.h"
#include "base/app_state.h"

namespace markup {
namespace {

using platform::EditControl;

struct MarkupCommand;
using Handler = Outcome (*)(EditControl&, const MarkupCommand&);

struct MarkupCommand {
    int number;
    Handler run;
    const char* text = "";     // tag name, fixed text, value, attribute, entity or accent name
    const char* detail = "";   // attribute text, prompt description or event word
    int value = 0;             // line-break flags, list or attribute kind, Browse
};

Outcome wrapTag(EditControl& e, const MarkupCommand& c) { return WrapTag(e, c.text, c.value); }
Outcome wrapWithAttributes(EditControl& e, const MarkupCommand& c) {
    return WrapTagWithAttributes(e, c.text, c.detail, c.value);
}
Outcome wrapComment(EditControl& e, const MarkupCommand&) { return WrapComment(e); }
Outcome titleHeading(EditControl& e, const MarkupCommand&) { return InsertTitleHeading(e); }
Outcome makeList(EditControl& e, const MarkupCommand& c) { return MakeList(e, c.value); }
Outcome insertCased(EditControl& e, const MarkupCommand& c) { return InsertCased(e, c.text); }
Outcome insertSpaced(EditControl& e, const MarkupCommand& c) { return InsertSpaced(e, c.text); }
Outcome insertAttribute(EditControl& e, const MarkupCommand& c) { return InsertAttribute(e, c.text, c.value); }
Outcome insertColour(EditControl& e, const MarkupCommand& c) { return InsertColourAttribute(e, c.text); }
Outcome insertCustomColour(EditControl& e, const MarkupCommand&) { return InsertCustomColour(e); }
Outcome insertEntity(EditControl& e, const MarkupCommand& c) { return InsertEntity(e, c.text); }
Outcome makeAccent(EditControl& e, const MarkupCommand& c) { return MakeAccent(e, c.text); }
Outcome asciiByValue(EditControl& e, const MarkupCommand&) { return AsciiByValue(e); }
Outcome removeHtml(EditControl& e, const MarkupCommand&) { return RemoveHTML(e); }
Outcome fontSize(EditControl& e, const MarkupCommand&) { return FontSizeCommand(e); }
Outcome fontCurve(EditControl& e, const MarkupCommand&) { return FontCurveCommand(e); }
Outcome baseFont(EditControl& e, const MarkupCommand&) { return BaseFontCommand(e); }
Outcome textAttribute(EditControl& e, const MarkupCommand& c) {
    return TextAttributeCommand(e, c.text, c.detail, static_cast<Browse>(c.value));
}
Outcome sourceTag(EditControl& e, const MarkupCommand& c) { return SourceTagCommand(e, c.text, c.detail); }
Outcome numberAttribute(EditControl& e, const MarkupCommand& c) { return NumberAttributeCommand(e, c.text); }
Outcome eventHandler(EditControl& e, const MarkupCommand& c) { return EventHandlerCommand(e, c.text, c.detail); }
Outcome javaApplet(EditControl& e, const MarkupCommand&) { return JavaAppletCommand(e); }
Outcome gotoLine(EditControl& e, const MarkupCommand&) { return GotoLineCommand(e); }
Outcome nameValue(EditControl& e, const MarkupCommand&) { return NameValueCommand(e); }
Outcome specialRule(EditControl& e, const MarkupCommand&) { return SpecialRuleCommand(e); }

// Puts the text back as it was, by replacing only the stretch that differs; the old text fitted,
// so this always fits.
void restoreText(EditControl& e, const std::string& before, const SelectionSpan& selection) {
    const std::string after = DocumentText(e);
    const auto prefix = std::mismatch(before.begin(), before.end(), after.begin(), after.end()).first - before.begin();
    const auto suffix = std::mismatch(before.rbegin(), before.rend() - prefix, after.rbegin(), after.rend() - prefix).first -
                        before.rbegin();
    SetSelection(e, static_cast<int>(prefix), static_cast<int>(after.size() - suffix));
    ReplaceSelection(e, before.substr(prefix, before.size() - prefix - suffix));
    SetSelection(e, selection.start, selection.end);
}

// Bold And Italics wraps twice; when the control refuses the second wrap, the first is taken
// back, so the document is never left half-changed.
Outcome boldAndItalics(EditControl& e, const MarkupCommand&) {
    const SelectionSpan selection = GetSelectionSpan(e);
    const std::string before = DocumentText(e);
    if (WrapTag(e, "I", InlineBreaks) == Outcome::Refused) return Outcome::Refused;
    if (WrapTag(e, "B", InlineBreaks) != Outcome::Refused) return Outcome::Done;
    restoreText(e, before, selection);
    return Outcome::Refused;
}

constexpr MarkupCommand tag(int number, const char* name) { return {number, wrapTag, name, "", InlineBreaks}; }
constexpr MarkupCommand block(int number, const char* name) { return {number, wrapTag, name, "", BlockBreaks}; }
constexpr MarkupCommand container(int number, const char* name) {
    return {number, wrapTag, name, "", ContainerBreaks};
}
constexpr MarkupCommand list(int number, ListKind kind) { return {number, makeList, "", "", kind}; }
constexpr MarkupCommand fixed(int number, const char* text) { return {number, insertCased, text}; }
constexpr MarkupCommand keyword(int number, const char* word) { return {number, insertSpaced, word}; }
constexpr MarkupCommand attribute(int number, AttributeKind kind, const char* value) {
    return {number, insertAttribute, value, "", kind};
}
constexpr MarkupCommand colour(int number, const char* name) { return {number, insertColour, name}; }
constexpr MarkupCommand entity(int number, const char* name) { return {number, insertEntity, name}; }
constexpr MarkupCommand accent(int number, const char* name) { return {number, makeAccent, name}; }
constexpr MarkupCommand textPrompt(int number, const char* name, const char* description, Browse browse) {
    return {number, textAttribute, name, description, static_cast<int>(browse)};
}
constexpr MarkupCommand sourcePrompt(int number, const char* name, const char* description) {
    return {number, sourceTag, name, description};
}
constexpr MarkupCommand numberPrompt(int number, const char* name) { return {number, numberAttribute, name}; }
constexpr MarkupCommand event(int number, const char* handler, const char* word) {
    return {number, eventHandler, handler, word};
}
constexpr MarkupCommand own(int number, Handler handler) { return {number, handler}; }

constexpr Browse HIDDEN = Browse::Hidden;
constexpr Browse SHOWN = Browse::Shown;

constexpr MarkupCommand MARKUP_COMMANDS[] = {
    // Tag pairs.
    tag(53, "P"), tag(511, "H1"), tag(512, "H2"), tag(513, "H3"), tag(514, "H4"), tag(515, "H5"), tag(516, "H6"),
    tag(518, "TITLE"), tag(601, "B"), tag(602, "I"), tag(604, "CITE"), tag(605, "CODE"), tag(606, "EM"),
    tag(608, "TT"), tag(609, "VAR"), tag(610, "STRONG"), tag(611, "SAMP"), tag(612, "U"), tag(615, "S"),
    tag(616, "PLAINTEXT"), tag(617, "LISTING"), tag(618, "KBD"), tag(699, "BLINK"), tag(741, "LI"),
    tag(859, "CAPTION"), tag(860, "TR"), tag(861, "TH"), tag(862, "TD"), tag(8732, "THEAD"), tag(8731, "TBODY"),
    tag(8730, "TFOOT"), tag(886, "NOEMBED"), tag(8794, "NOFRAMES"), tag(2003, "CREDIT"), tag(2004, "AU"),
    tag(2005, "ACRONYM"), tag(2006, "ABBREV"), tag(2007, "NOTE"), tag(2008, "FN"), tag(2009, "DEL"),
    tag(2010, "INS"), tag(2011, "DFN"), tag(2012, "BQ"), tag(2013, "Q"), tag(2014, "SUP"), tag(2015, "SUB"),
    tag(2016, "SMALL"), tag(2017, "BIG"), tag(2076, "FONT"),
    block(603, "ADDRESS"), block(613, "PRE"), block(614, "BLOCKQUOTE"), block(711, "UL"), block(713, "OL"),
    block(857, "TABLE"), block(870, "CENTER"),
    container(550, "HTML"), container(551, "HEAD"), container(552, "BODY"), container(752, "SELECT"),
    container(753, "TEXTAREA"), container(874, "FRAMESET"), container(880, "MAP"), container(2000, "BANNER"),
    container(2020, "OBJECT"), container(2067, "MARQUEE"),
    own(607, boldAndItalics),
    {8902, wrapWithAttributes, "SCRIPT", "LANGUAGE=\"JAVASCRIPT\"", ContainerBreaks},
    own(560, wrapComment), own(517, titleHeading),

    // Lists.
    list(710, UnorderedList), list(712, OrderedList), list(750, DefinitionList), list(720, MenuList),
    list(730, DirectoryList),

    // Fixed texts and keywords.
    fixed(54, "<HR>"), fixed(541, "<BR>"), fixed(754, "<OPTION>"), fixed(7571, "<INPUT TYPE=CHECKBOX>"),
    fixed(7572, "<INPUT TYPE=HIDDEN>"), fixed(7573, "<INPUT TYPE=IMAGE>"), fixed(7574, "<INPUT TYPE=PASSWORD>"),
    fixed(7575, "<INPUT TYPE=RADIO>"), fixed(7576, "<INPUT TYPE=RESET>"), fixed(7577, "<INPUT TYPE=SUBMIT>"),
    fixed(7578, "<INPUT TYPE=TEXT>"), fixed(2029, "<PARAM>"), fixed(2030, "<BODYTEXT>"),
    fixed(8903, "function myfunc() {}"),
    keyword(5005, "ISMAP"), keyword(740, "COMPACT"), keyword(742, "PLAIN"), keyword(883, "<AREA>"),
    keyword(8793, "NORESIZE"), keyword(2028, "DECLARE"), keyword(2031, "DATA"), keyword(2032, "REF"),
    keyword(2033, "OBJECT"), keyword(2064, "LOOP=INFINITE"), keyword(2066, "CONTROLS"),
    keyword(2072, "BGPROPERTIES=fixed"),

    // Attribute choices.
    attribute(531, AlignAttribute, "LEFT"), attribute(532, AlignAttribute, "CENTER"),
    attribute(533, AlignAttribute, "RIGHT"), attribute(534, AlignAttribute, "TOP"),
    attribute(535, AlignAttribute, "MIDDLE"), attribute(536, AlignAttribute, "BOTTOM"),
    attribute(537, AlignAttribute, "TEXTOP"), attribute(538, AlignAttribute, "BASELINE"),
    attribute(539, AlignAttribute, "ABSMIDDLE"), attribute(5391, AlignAttribute, "ABSBOTTOM"),
    attribute(5392, AlignAttribute, "BLEEDLEFT"), attribute(5393, AlignAttribute, "BLEEDRIGHT"),
    attribute(5307, ClearAttribute, "LEFT"), attribute(5308, ClearAttribute, "RIGHT"),
    attribute(5309, ClearAttribute, "ALL"),
    attribute(768, TypeAttribute, "A"), attribute(767, TypeAttribute, "a"), attribute(766, TypeAttribute, "I"),
    attribute(765, TypeAttribute, "i"), attribute(764, TypeAttribute, "1"), attribute(763, TypeAttribute, "disk"),
    attribute(762, TypeAttribute, "square"), attribute(761, TypeAttribute, "circle"),
    attribute(8781, NameAttribute, "_blank"), attribute(8782, NameAttribute, "_self"),
    attribute(8783, NameAttribute, "_parent"), attribute(8784, NameAttribute, "_top"),
    attribute(8790, ScrollAttribute, "yes"), attribute(8791, ScrollAttribute, "no"),
    attribute(8792, ScrollAttribute, "auto"),
    attribute(8820, ShapeAttribute, "rect"), attribute(8821, ShapeAttribute, "circle"),
    attribute(8822, ShapeAttribute, "polygon"),
    attribute(8710, ValignAttribute, "top"), attribute(8713, ValignAttribute, "middle"),
    attribute(8712, ValignAttribute, "bottom"), attribute(8711, ValignAttribute, "baseline"),
    attribute(2051, BehaviorAttribute, "scroll"), attribute(2052, BehaviorAttribute, "slide"),
    attribute(2053, BehaviorAttribute, "alternate"),
    attribute(2054, DirectionAttribute, "left"), attribute(2055, DirectionAttribute, "right"),
    attribute(8740, FrameAttribute, "void"), attribute(8741, FrameAttribute, "above"),
    attribute(8742, FrameAttribute, "below"), attribute(8743, FrameAttribute, "hsides"),
    attribute(8744, FrameAttribute, "lhs"), attribute(8745, FrameAttribute, "rhs"),
    attribute(8746, FrameAttribute, "vsides"), attribute(8747, FrameAttribute, "box"),
    attribute(8750, RulesAttribute, "none"), attribute(8751, RulesAttribute, "basic"),
    attribute(8752, RulesAttribute, "rows"), attribute(8753, RulesAttribute, "cols"),
    attribute(8754, RulesAttribute, "all"),

    // Colours.
    colour(851, "TEXT"), colour(852, "LINK"), colour(853, "VLINK"), colour(855, "ALINK"), colour(854, "BGCOLOR"),
    colour(2060, "BORDERCOLOR"), colour(2061, "BORDERCOLORDARK"), colour(2062, "BORDERCOLORLIGHT"),
    colour(2074, "COLOR"), own(93, insertCustomColour),

    // Entities, accents and characters by value.
    entity(167, "lt"), entity(168, "gt"), entity(169, "amp"), entity(170, "quot"), entity(262, "nbsp"),
    entity(191, "copy"), entity(192, "reg"), entity(1608, "#163"), entity(1607, "#165"), entity(1611, "aring"),
    entity(1612, "aelig"), entity(1613, "oslash"), entity(1614, "thorn"), entity(1615, "Aring"),
    entity(1616, "AElig"), entity(1617, "ETH"), entity(1618, "Oslash"), entity(1619, "THORN"),
    entity(1620, "szlig"),
    accent(1601, "acute"), accent(1602, "circ"), accent(1603, "grave"), accent(1604, "uml"), accent(1605, "tilde"),
    accent(1606, "cedil"),
    own(261, asciiByValue),

    // Remove HTML, font sizes, the horizontal rule and the name/value pair.
    own(561, removeHtml), own(863, fontSize), own(864, fontCurve), own(865, baseFont), own(542, specialRule),
    own(8901, nameValue),

    // Prompted text attributes.
    textPrompt(755, "Name", "name for item", HIDDEN), textPrompt(7579, "Value", "form value", HIDDEN),
    textPrompt(5004, "Alt", "alternative text", HIDDEN), textPrompt(881, "USEMAP", "name of map to use", HIDDEN),
    textPrompt(850, "Background", "background image", SHOWN), textPrompt(5001, "Src", "source document", SHOWN),
    textPrompt(8840, "Code", "code source", SHOWN), textPrompt(2065, "DynSrc", "video image", SHOWN),
    textPrompt(2021, "DATA", "source for data of object", SHOWN),
    textPrompt(2022, "TYPE", "type of data object", SHOWN),
    textPrompt(2023, "CLASSID", "class id for object (useful for java)", SHOWN),
    textPrompt(2024, "CODETYPE", "code type of object", SHOWN), textPrompt(2025, "ID", "id for object", SHOWN),
    textPrompt(2026, "CODEBASE", "code base of  object", SHOWN),
    textPrompt(2027, "STANDBY", "standby string while object loads", SHOWN),
    textPrompt(2034, "NAME", "parameter name", SHOWN),
    textPrompt(2035, "VALUE", "parameter value (dependent on type)", SHOWN),
    textPrompt(2073, "FACE", "alternative fonts (delimited by commas)", SHOWN),
    textPrompt(2077, "SIZE", "size to alter font from base font", SHOWN),
    textPrompt(8831, "COORDS", "area co-ordinates eg 0,0,120,60", SHOWN),

    // Prompted source tags.
    sourcePrompt(875, "frame", "HTML source for frame"), sourcePrompt(885, "embed", "document to be embedded"),
    sourcePrompt(2001, "overlay", "image to become an overlay"), sourcePrompt(2002, "fig", "figure"),
    sourcePrompt(2063, "BGSound", "background sound"),

    // Prompted numbers.
    numberPrompt(756, "Size"), numberPrompt(858, "Border"), numberPrompt(872, "VSpace"),
    numberPrompt(873, "HSpace"), numberPrompt(876, "MarginWidth"), numberPrompt(877, "MarginHeight"),
    numberPrompt(2018, "X"), numberPrompt(2019, "Y"), numberPrompt(2056, "ScrollAmount"),
    numberPrompt(2057, "ScrollDelay"), numberPrompt(2068, "Loop"), numberPrompt(2070, "TopMargin"),
    numberPrompt(2071, "LeftMargin"), numberPrompt(5002, "Width"), numberPrompt(5003, "Height"),
    numberPrompt(7531, "Rows"), numberPrompt(7532, "Cols"), numberPrompt(8720, "Width"),
    numberPrompt(8721, "CellPadding"), numberPrompt(8722, "CellSpacing"),

    // Event handlers, the applet and Goto line.
    event(8920, "onLoad", "load"), event(8921, "onClick", "click"), event(8922, "onFocus", "focus"),
    event(8923, "onBlur", "blur"), event(8924, "onMouseOver", "mouse over"), event(8925, "onSubmit", "submit"),
    own(884, javaApplet), own(8904, gotoLine),
};

constexpr bool numbersUnique() {
    for (std::size_t i = 0; i < std::size(MARKUP_COMMANDS); ++i)
        for (std::size_t k = i + 1; k < std::size(MARKUP_COMMANDS); ++k)
            if (MARKUP_COMMANDS[i].number == MARKUP_COMMANDS[k].number) return false;
    return true;
}
static_assert(numbersUnique(), "a command number stands twice in the markup command table");

const MarkupCommand* find(int number) {
    const auto it = std::find_if(std::begin(MARKUP_COMMANDS), std::end(MARKUP_COMMANDS),
                                 [&](const MarkupCommand& c) { return c.number == number; });
    return it == std::end(MARKUP_COMMANDS) ? nullptr : &*it;
}

}  // namespace

bool HasMarkupCommand(int command) { return find(command) != nullptr; }

bool RunMarkupCommand(int command) {
    const MarkupCommand* c = find(command);
    if (!c) return false;
    EditControl* edit = base::app().editWindow;
    if (!edit) return true;
    platform::UndoGroup oneStep(*edit);
    c->run(*edit, *c);
    return true;
}

}  // namespace markup
