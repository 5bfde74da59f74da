// The markup command table: every command number of the markup menus, its handler and its
// fixed arguments.
#include "markup/command_table.h"

#include <algorithm>
#include <string>

#include "base/app_state.h"
#include "base/commands.h"
#include "markup/attributes.h"
#include "markup/blank_table.h"
#include "markup/colours.h"
#include "markup/delimited_tables.h"
#include "markup/entities.h"
#include "markup/font_size.h"
#include "markup/form.h"
#include "markup/image.h"
#include "markup/link_commands.h"
#include "markup/make_list.h"
#include "markup/named_headings.h"
#include "markup/prompted_commands.h"
#include "markup/remove_html.h"
#include "markup/signature.h"
#include "markup/table_of_contents.h"
#include "markup/wrap_tags.h"
#include "platform/platform.h"

namespace markup {
namespace {

using namespace base;
using platform::EditControl;

// Turns a command number into a change to the text through one constant table, whose rows hold a
// number, a function and that function's fixed arguments. RunMarkupCommand finds the row, takes
// the edit window from the shared application state, opens an undo group and calls the row's
// function with the row itself. The small functions ahead of the table give the handlers one
// signature by picking out the fields they need, and the constexpr builders fill those fields.
// Builder and function must therefore agree on what the fields mean for their kind of row. A
// compile-time check keeps the numbers unique.
struct MarkupCommand;
using Handler = Outcome (*)(EditControl&, const MarkupCommand&);

// The fields mean nothing by themselves: the function in run decides how they are read. The
// default values let a row stop after the last field it uses, as in {number, insertCased, text}.
struct MarkupCommand {
    int number;
    Handler run;
    // The default is an empty string and not null, because handlers such as InsertAttribute take a
    // string_view, which cannot be made from a null pointer.
    const char* text = "";     // tag name, fixed text, value, attribute, entity or accent name
    const char* detail = "";   // attribute text, prompt description or event word
    // A plain int, so that one field can carry several unrelated enumerations. The compiler cannot
    // tell a list kind from an attribute kind here; only the pairing of builder and function keeps
    // them apart.
    int value = 0;             // line-break flags, list or attribute kind, Browse
};

// Serves the tag, block and container rows alike; they differ only in the line-break flags held in
// value.
Outcome wrapTag(EditControl& e, const MarkupCommand& c) { return WrapTag(e, c.text, c.value); }
// The SCRIPT row is the one that uses this: text is the tag name and detail the ready-made
// attribute text, which already holds its own quotes.
Outcome wrapWithAttributes(EditControl& e, const MarkupCommand& c) {
    return WrapTagWithAttributes(e, c.text, c.detail, c.value);
}
// Functions that leave the row unnamed take nothing from it. They exist to fit the Handler
// signature, and their rows need only a number and the function.
Outcome wrapComment(EditControl& e, const MarkupCommand&) { return WrapComment(e); }
Outcome titleHeading(EditControl& e, const MarkupCommand&) { return InsertTitleHeading(e); }
Outcome makeList(EditControl& e, const MarkupCommand& c) { return MakeList(e, c.value); }
// The fixed rows all come through here, the script function stub as well as the tags.
Outcome insertCased(EditControl& e, const MarkupCommand& c) { return InsertCased(e, c.text); }
Outcome insertSpaced(EditControl& e, const MarkupCommand& c) { return InsertSpaced(e, c.text); }
// In these rows text is the value and not the name; the name follows from the kind. The row for
// CMD_CLEAR_ALL has text "ALL" and value 1, which picks CLEAR from the attribute table.
Outcome insertAttribute(EditControl& e, const MarkupCommand& c) { return InsertAttribute(e, c.text, c.value); }
// Here text is the attribute's name, the reverse of insertAttribute, because the value is known
// only once a colour is chosen.
Outcome insertColour(EditControl& e, const MarkupCommand& c) { return InsertColourAttribute(e, c.text); }
Outcome insertCustomColour(EditControl& e, const MarkupCommand&) { return InsertCustomColour(e); }
// The row holds the name without "&" or ";". A numeric reference keeps its hash sign, as in
// "#163".
Outcome insertEntity(EditControl& e, const MarkupCommand& c) { return InsertEntity(e, c.text); }
// Unlike an entity row, this one holds only the accent's part of a name, such as "acute"; the
// letter it goes with is not in the table.
Outcome makeAccent(EditControl& e, const MarkupCommand& c) { return MakeAccent(e, c.text); }
Outcome asciiByValue(EditControl& e, const MarkupCommand&) { return AsciiByValue(e); }
Outcome removeHtml(EditControl& e, const MarkupCommand&) { return RemoveHTML(e); }
Outcome fontSize(EditControl& e, const MarkupCommand&) { return FontSizeCommand(e); }
Outcome fontCurve(EditControl& e, const MarkupCommand&) { return FontCurveCommand(e); }
Outcome baseFont(EditControl& e, const MarkupCommand&) { return BaseFontCommand(e); }
// Turns the int back into the Browse that textPrompt stored. A row made by another builder would
// carry some other number here, and the cast would accept it without complaint.
Outcome textAttribute(EditControl& e, const MarkupCommand& c) {
    return TextAttributeCommand(e, c.text, c.detail, static_cast<Browse>(c.value));
}
// Here text is a tag name and not an attribute name, and there is no Browse choice, so value stays
// 0.
Outcome sourceTag(EditControl& e, const MarkupCommand& c) { return SourceTagCommand(e, c.text, c.detail); }
Outcome numberAttribute(EditControl& e, const MarkupCommand& c) { return NumberAttributeCommand(e, c.text); }
// Both arguments are plain strings, so swapping them would still compile. The order is the handler
// attribute first, then the event word: "onLoad", "load".
Outcome eventHandler(EditControl& e, const MarkupCommand& c) { return EventHandlerCommand(e, c.text, c.detail); }
Outcome javaApplet(EditControl& e, const MarkupCommand&) { return JavaAppletCommand(e); }
Outcome gotoLine(EditControl& e, const MarkupCommand&) { return GotoLineCommand(e); }
Outcome nameValue(EditControl& e, const MarkupCommand&) { return NameValueCommand(e); }
Outcome specialRule(EditControl& e, const MarkupCommand&) { return SpecialRuleCommand(e); }
Outcome anchorHref(EditControl& e, const MarkupCommand&) { return MakeAnchorHref(e); }
Outcome anchorName(EditControl& e, const MarkupCommand&) { return MakeAnchorName(e); }
Outcome insertHref(EditControl& e, const MarkupCommand&) { return InsertHrefAttribute(e); }
Outcome insertName(EditControl& e, const MarkupCommand&) { return InsertNameAttribute(e); }
Outcome image(EditControl& e, const MarkupCommand&) { return InsertImage(e); }
Outcome form(EditControl& e, const MarkupCommand&) { return InsertForm(e); }
Outcome blankTable(EditControl& e, const MarkupCommand&) { return InsertBlankTable(e); }
Outcome ownerDetails(EditControl& e, const MarkupCommand&) { return OwnerDetailsCommand(e); }

// Two tag names do not fit the single name a tag row is read for, so they are fixed here and the
// row carries only its number.
Outcome boldAndItalics(EditControl& e, const MarkupCommand&) { return WrapTagPair(e, "B", "I", InlineBreaks); }
Outcome nameHeadings(EditControl& e, const MarkupCommand&) { return NameHeadings(e); }
// This and tabTable run the same command and differ only in the delimiter constant they pass.
Outcome commaTable(EditControl& e, const MarkupCommand&) { return DelimitedTableCommand(e, document::COMMA_DELIMITER); }
Outcome tabTable(EditControl& e, const MarkupCommand&) { return DelimitedTableCommand(e, document::TAB_DELIMITER); }
// Reports Done in every case, since nothing is taken from the InsertTableOfContents call.
Outcome tableOfContents(EditControl& e, const MarkupCommand&) {
    // A named object, so that it lives until the function returns. An unnamed temporary would be
    // destroyed at the end of this statement, before the insertion began.
    platform::WaitCursor waiting;
    InsertTableOfContents(e);
    return Outcome::Done;
}

// The empty detail is written out only to reach value, the fifth field. Together with block and
// container this gives three ways to build a wrapTag row, so changing a tag's line breaks means
// changing which of them its row uses.
constexpr MarkupCommand tag(int number, const char* name) { return {number, wrapTag, name, "", InlineBreaks}; }
constexpr MarkupCommand block(int number, const char* name) { return {number, wrapTag, name, "", BlockBreaks}; }
constexpr MarkupCommand container(int number, const char* name) { return {number, wrapTag, name, "", ContainerBreaks}; }
// Text and detail are placeholders: makeList reads only the kind.
constexpr MarkupCommand list(int number, ListKind kind) { return {number, makeList, "", "", kind}; }
// Stops at the third field, leaving detail empty and value 0.
constexpr MarkupCommand fixed(int number, const char* text) { return {number, insertCased, text}; }
// Takes the same arguments as fixed but leads to InsertSpaced, so the words in the table are
// written without surrounding spaces.
constexpr MarkupCommand keyword(int number, const char* word) { return {number, insertSpaced, word}; }
// The arguments come in a different order from the fields: the kind is second here but stored
// last. attribute(CMD_LIST_TYPE_LOWER_A, TypeAttribute, "a") becomes the number, insertAttribute,
// "a", "" and 2. The value's letter case matters only for kinds whose value is not cased; the
// VALIGN rows are in lower case here, yet their values follow the tag case.
constexpr MarkupCommand attribute(int number, AttributeKind kind, const char* value) {
    return {number, insertAttribute, value, "", kind};
}
constexpr MarkupCommand colour(int number, const char* name) { return {number, insertColour, name}; }
constexpr MarkupCommand entity(int number, const char* name) { return {number, insertEntity, name}; }
constexpr MarkupCommand accent(int number, const char* name) { return {number, makeAccent, name}; }
// The explicit cast stores the Browse choice as an int, and textAttribute reverses it.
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
// For functions that need nothing from the row. Given one that does read the row, it would
// compile, but that function would find empty strings and 0 in place of its arguments.
constexpr MarkupCommand own(int number, Handler handler) { return {number, handler}; }

// Short names for the two choices, used by the textPrompt rows below.
constexpr Browse HIDDEN = Browse::Hidden;
constexpr Browse SHOWN = Browse::Shown;

// The order of the rows has no effect on which one is found, because lookup goes by number and no
// number occurs twice; the groups only help the reader. Texts may repeat: the image width and the
// table width are separate commands that both insert Width. Being constexpr, the table can be
// checked during compilation, so a new row must be a constant expression as well.
constexpr MarkupCommand MARKUP_COMMANDS[] = {
    // Tag pairs.
    tag(CMD_PARAGRAPH, "P"),
    tag(CMD_H1, "H1"),
    tag(CMD_H2, "H2"),
    tag(CMD_H3, "H3"),
    tag(CMD_H4, "H4"),
    tag(CMD_H5, "H5"),
    tag(CMD_H6, "H6"),
    tag(CMD_TITLE, "TITLE"),
    tag(CMD_BOLD, "B"),
    tag(CMD_ITALICS, "I"),
    tag(CMD_CITATION, "CITE"),
    tag(CMD_CODE, "CODE"),
    tag(CMD_EMPHASIS, "EM"),
    tag(CMD_FIXED_WIDTH, "TT"),
    tag(CMD_VARIABLE, "VAR"),
    tag(CMD_STRONG, "STRONG"),
    tag(CMD_SAMPLE, "SAMP"),
    tag(CMD_UNDERLINE, "U"),
    tag(CMD_STRIKETHROUGH, "S"),
    tag(CMD_PLAIN_TEXT, "PLAINTEXT"),
    tag(CMD_LISTING, "LISTING"),
    tag(CMD_KEYBOARD, "KBD"),
    tag(CMD_BLINK, "BLINK"),
    tag(CMD_LIST_ITEM, "LI"),
    tag(CMD_CAPTION, "CAPTION"),
    tag(CMD_TABLE_ROW, "TR"),
    tag(CMD_TABLE_HEAD, "TH"),
    tag(CMD_TABLE_DATA, "TD"),
    tag(CMD_THEAD, "THEAD"),
    tag(CMD_TBODY, "TBODY"),
    tag(CMD_TFOOT, "TFOOT"),
    tag(CMD_NO_EMBED, "NOEMBED"),
    tag(CMD_NO_FRAMES, "NOFRAMES"),
    tag(CMD_CREDIT, "CREDIT"),
    tag(CMD_AUTHOR, "AU"),
    tag(CMD_ACRONYM, "ACRONYM"),
    tag(CMD_ABBREVIATION, "ABBREV"),
    tag(CMD_NOTE, "NOTE"),
    tag(CMD_FOOTNOTE, "FN"),
    tag(CMD_DELETION, "DEL"),
    tag(CMD_INSERTION, "INS"),
    tag(CMD_DEFINITION, "DFN"),
    tag(CMD_BLOCK_QUOTATION, "BQ"),
    tag(CMD_SHORT_QUOTATION, "Q"),
    tag(CMD_SUPERSCRIPT, "SUP"),
    tag(CMD_SUBSCRIPT, "SUB"),
    tag(CMD_SMALL, "SMALL"),
    tag(CMD_BIG, "BIG"),
    tag(CMD_IEXPLORER_FONT, "FONT"),
    block(CMD_ADDRESS, "ADDRESS"),
    block(CMD_PREFORMATTED, "PRE"),
    block(CMD_BLOCKQUOTE, "BLOCKQUOTE"),
    block(CMD_UNORDERED_INDENT, "UL"),
    block(CMD_ORDERED_INDENT, "OL"),
    block(CMD_TABLE, "TABLE"),
    block(CMD_NETSCAPE_CENTER, "CENTER"),
    container(CMD_HTML, "HTML"),
    container(CMD_HEAD, "HEAD"),
    container(CMD_BODY, "BODY"),
    container(CMD_SELECT, "SELECT"),
    container(CMD_TEXT_AREA, "TEXTAREA"),
    container(CMD_FRAME_SET, "FRAMESET"),
    container(CMD_MAP, "MAP"),
    container(CMD_BANNER, "BANNER"),
    container(CMD_OBJECT, "OBJECT"),
    container(CMD_MARQUEE, "MARQUEE"),
    own(CMD_BOLD_AND_ITALICS, boldAndItalics),
    {CMD_JAVASCRIPT, wrapWithAttributes, "SCRIPT", "LANGUAGE=\"JAVASCRIPT\"", ContainerBreaks},
    own(CMD_COMMENT, wrapComment),
    own(CMD_HEADING_TITLE, titleHeading),

    // Lists.
    list(CMD_UNORDERED, UnorderedList),
    list(CMD_ORDERED, OrderedList),
    list(CMD_DEFINITION_LIST, DefinitionList),
    list(CMD_MENU, MenuList),
    list(CMD_DIRECTORY, DirectoryList),

    // Fixed texts and keywords.
    fixed(CMD_HORIZONTAL_RULE, "<HR>"),
    fixed(CMD_LINE_BREAK, "<BR>"),
    fixed(CMD_OPTION, "<OPTION>"),
    fixed(CMD_CHECKBOX, "<INPUT TYPE=CHECKBOX>"),
    fixed(CMD_HIDDEN, "<INPUT TYPE=HIDDEN>"),
    fixed(CMD_INPUT_IMAGE, "<INPUT TYPE=IMAGE>"),
    fixed(CMD_PASSWORD, "<INPUT TYPE=PASSWORD>"),
    fixed(CMD_RADIO, "<INPUT TYPE=RADIO>"),
    fixed(CMD_RESET, "<INPUT TYPE=RESET>"),
    fixed(CMD_SUBMIT, "<INPUT TYPE=SUBMIT>"),
    fixed(CMD_INPUT_TEXT, "<INPUT TYPE=TEXT>"),
    fixed(CMD_PARAM, "<PARAM>"),
    fixed(CMD_BODYTEXT, "<BODYTEXT>"),
    fixed(CMD_FUNCTION_STUB, "function myfunc() {}"),
    keyword(CMD_ISMAP, "ISMAP"),
    keyword(CMD_COMPACT, "COMPACT"),
    keyword(CMD_PLAIN, "PLAIN"),
    keyword(CMD_AREA, "<AREA>"),
    keyword(CMD_NO_RESIZE, "NORESIZE"),
    keyword(CMD_DECLARE, "DECLARE"),
    keyword(CMD_VALUE_TYPE_DATA, "DATA"),
    keyword(CMD_REFERENCE, "REF"),
    keyword(CMD_VALUE_TYPE_OBJECT, "OBJECT"),
    keyword(CMD_INFINITELY_LOOP_SOUND, "LOOP=INFINITE"),
    keyword(CMD_VIDEO_CONTROLS, "CONTROLS"),
    keyword(CMD_WATERMARK_BGPROPERTIES, "BGPROPERTIES=fixed"),

    // Attribute choices.
    attribute(CMD_ALIGNMENT_LEFT, AlignAttribute, "LEFT"),
    attribute(CMD_ALIGNMENT_CENTER, AlignAttribute, "CENTER"),
    attribute(CMD_ALIGNMENT_RIGHT, AlignAttribute, "RIGHT"),
    attribute(CMD_ALIGNMENT_TOP, AlignAttribute, "TOP"),
    attribute(CMD_ALIGNMENT_MIDDLE, AlignAttribute, "MIDDLE"),
    attribute(CMD_ALIGNMENT_BOTTOM, AlignAttribute, "BOTTOM"),
    attribute(CMD_TEXT_TOP, AlignAttribute, "TEXTOP"),
    attribute(CMD_ALIGNMENT_BASELINE, AlignAttribute, "BASELINE"),
    attribute(CMD_ABSOLUTE_MIDDLE, AlignAttribute, "ABSMIDDLE"),
    attribute(CMD_ABSOLUTE_BOTTOM, AlignAttribute, "ABSBOTTOM"),
    attribute(CMD_BLEED_LEFT, AlignAttribute, "BLEEDLEFT"),
    attribute(CMD_BLEED_RIGHT, AlignAttribute, "BLEEDRIGHT"),
    attribute(CMD_CLEAR_LEFT, ClearAttribute, "LEFT"),
    attribute(CMD_CLEAR_RIGHT, ClearAttribute, "RIGHT"),
    attribute(CMD_CLEAR_ALL, ClearAttribute, "ALL"),
    attribute(CMD_LIST_TYPE_UPPER_A, TypeAttribute, "A"),
    attribute(CMD_LIST_TYPE_LOWER_A, TypeAttribute, "a"),
    attribute(CMD_LIST_TYPE_UPPER_I, TypeAttribute, "I"),
    attribute(CMD_LIST_TYPE_LOWER_I, TypeAttribute, "i"),
    attribute(CMD_LIST_TYPE_1, TypeAttribute, "1"),
    attribute(CMD_LIST_TYPE_DISK, TypeAttribute, "disk"),
    attribute(CMD_LIST_TYPE_SQUARE, TypeAttribute, "square"),
    attribute(CMD_LIST_TYPE_CIRCLE, TypeAttribute, "circle"),
    attribute(CMD_FRAME_NAME_BLANK, NameAttribute, "_blank"),
    attribute(CMD_FRAME_NAME_SELF, NameAttribute, "_self"),
    attribute(CMD_FRAME_NAME_PARENT, NameAttribute, "_parent"),
    attribute(CMD_FRAME_NAME_TOP, NameAttribute, "_top"),
    attribute(CMD_SCROLLING_YES, ScrollAttribute, "yes"),
    attribute(CMD_SCROLLING_NO, ScrollAttribute, "no"),
    attribute(CMD_SCROLLING_AUTO, ScrollAttribute, "auto"),
    attribute(CMD_RECTANGLE, ShapeAttribute, "rect"),
    attribute(CMD_AREA_SHAPES_CIRCLE, ShapeAttribute, "circle"),
    attribute(CMD_POLYGON, ShapeAttribute, "polygon"),
    attribute(CMD_VALIGN_TOP, ValignAttribute, "top"),
    attribute(CMD_VALIGN_MIDDLE, ValignAttribute, "middle"),
    attribute(CMD_VALIGN_BOTTOM, ValignAttribute, "bottom"),
    attribute(CMD_VALIGN_BASELINE, ValignAttribute, "baseline"),
    attribute(CMD_SCROLL, BehaviorAttribute, "scroll"),
    attribute(CMD_SLIDE, BehaviorAttribute, "slide"),
    attribute(CMD_ALTERNATE, BehaviorAttribute, "alternate"),
    attribute(CMD_MARQUEE_DIRECTION_LEFT, DirectionAttribute, "left"),
    attribute(CMD_MARQUEE_DIRECTION_RIGHT, DirectionAttribute, "right"),
    attribute(CMD_VOID, FrameAttribute, "void"),
    attribute(CMD_ABOVE, FrameAttribute, "above"),
    attribute(CMD_BELOW, FrameAttribute, "below"),
    attribute(CMD_HORIZONTAL_SIDES, FrameAttribute, "hsides"),
    attribute(CMD_LEFT_HAND_SIDE, FrameAttribute, "lhs"),
    attribute(CMD_RIGHT_HAND_SIDE, FrameAttribute, "rhs"),
    attribute(CMD_VERTICAL_SIDES, FrameAttribute, "vsides"),
    attribute(CMD_BOX, FrameAttribute, "box"),
    attribute(CMD_RULES_NONE, RulesAttribute, "none"),
    attribute(CMD_RULES_BASIC, RulesAttribute, "basic"),
    attribute(CMD_RULES_ROWS, RulesAttribute, "rows"),
    attribute(CMD_RULES_COLUMNS, RulesAttribute, "cols"),
    attribute(CMD_RULES_ALL, RulesAttribute, "all"),

    // Colours.
    colour(CMD_TEXT_COLOUR, "TEXT"),
    colour(CMD_LINK, "LINK"),
    colour(CMD_VLINK, "VLINK"),
    colour(CMD_ALINK, "ALINK"),
    colour(CMD_BACKGROUND_COLOUR, "BGCOLOR"),
    colour(CMD_BORDER_COLOR, "BORDERCOLOR"),
    colour(CMD_BORDER_DARK_COLOR, "BORDERCOLORDARK"),
    colour(CMD_BORDER_LIGHT_COLOR, "BORDERCOLORLIGHT"),
    colour(CMD_COLOR, "COLOR"),
    own(CMD_INSERT_CUSTOM_COLOUR, insertCustomColour),

    // Entities, accents and characters by value.
    entity(CMD_LESS_THAN_SIGN, "lt"),
    entity(CMD_GREATER_THAN_SIGN, "gt"),
    entity(CMD_AMPERSAND_SIGN, "amp"),
    entity(CMD_DOUBLE_QUOTE_SIGN, "quot"),
    entity(CMD_NON_BREAKING_SPACE, "nbsp"),
    entity(CMD_COPYRIGHT, "copy"),
    entity(CMD_REGISTERED, "reg"),
    entity(CMD_POUND, "#163"),
    entity(CMD_YEN, "#165"),
    entity(CMD_A_RING, "aring"),
    entity(CMD_AE_LIGATURE, "aelig"),
    entity(CMD_O_SLASH, "oslash"),
    entity(CMD_THORN, "thorn"),
    entity(CMD_CAPITAL_A_RING, "Aring"),
    entity(CMD_CAPITAL_AE_LIGATURE, "AElig"),
    entity(CMD_CAPITAL_ETH, "ETH"),
    entity(CMD_CAPITAL_O_SLASH, "Oslash"),
    entity(CMD_CAPITAL_THORN, "THORN"),
    entity(CMD_SHARP_S, "szlig"),
    accent(CMD_MAKE_ACUTE, "acute"),
    accent(CMD_MAKE_CIRCUMFLEX, "circ"),
    accent(CMD_MAKE_GRAVE, "grave"),
    accent(CMD_MAKE_UMLAUT, "uml"),
    accent(CMD_MAKE_TILDE, "tilde"),
    accent(CMD_MAKE_CEDILLA, "cedil"),
    own(CMD_ASCII_BY_VALUE, asciiByValue),

    // Remove HTML, font sizes, the horizontal rule and the name/value pair.
    own(CMD_REMOVE_HTML, removeHtml),
    own(CMD_FONT_SIZE, fontSize),
    own(CMD_FONT_CURVE, fontCurve),
    own(CMD_BASE_FONT, baseFont),
    own(CMD_HR_SPECIAL, specialRule),
    own(CMD_NAME_VALUE_PARAMETERS, nameValue),

    // Prompted text attributes.
    textPrompt(CMD_FORM_NAME, "Name", "name for item", HIDDEN),
    textPrompt(CMD_FORM_VALUE, "Value", "form value", HIDDEN),
    textPrompt(CMD_ALTERNATIVE_TEXT, "Alt", "alternative text", HIDDEN),
    textPrompt(CMD_USE_MAP, "USEMAP", "name of map to use", HIDDEN),
    textPrompt(CMD_BACKGROUND_IMAGE, "Background", "background image", SHOWN),
    textPrompt(CMD_SOURCE_FILE, "Src", "source document", SHOWN),
    textPrompt(CMD_SOURCE_CODE, "Code", "code source", SHOWN),
    textPrompt(CMD_INLINE_VIDEO_AVI, "DynSrc", "video image", SHOWN),
    textPrompt(CMD_OBJECT_DATA, "DATA", "source for data of object", SHOWN),
    textPrompt(CMD_OBJECT_TYPE, "TYPE", "type of data object", SHOWN),
    textPrompt(CMD_CLASS_ID, "CLASSID", "class id for object (useful for java)", SHOWN),
    textPrompt(CMD_CODE_TYPE, "CODETYPE", "code type of object", SHOWN),
    textPrompt(CMD_OBJECT_ID, "ID", "id for object", SHOWN),
    textPrompt(CMD_CODE_BASE, "CODEBASE", "code base of  object", SHOWN),
    textPrompt(CMD_STANDBY_STRING, "STANDBY", "standby string while object loads", SHOWN),
    textPrompt(CMD_PARAM_NAME, "NAME", "parameter name", SHOWN),
    textPrompt(CMD_PARAM_VALUE, "VALUE", "parameter value (dependent on type)", SHOWN),
    textPrompt(CMD_FACE, "FACE", "alternative fonts (delimited by commas)", SHOWN),
    textPrompt(CMD_FONT_PARAMETERS_SIZE, "SIZE", "size to alter font from base font", SHOWN),
    textPrompt(CMD_AREA_CO_ORDINATES, "COORDS", "area co-ordinates eg 0,0,120,60", SHOWN),

    // Prompted source tags.
    sourcePrompt(CMD_FRAME, "frame", "HTML source for frame"),
    sourcePrompt(CMD_EMBED, "embed", "document to be embedded"),
    sourcePrompt(CMD_OVERLAY, "overlay", "image to become an overlay"),
    sourcePrompt(CMD_FIGURE, "fig", "figure"),
    sourcePrompt(CMD_BACKGROUND_SOUND, "BGSound", "background sound"),

    // Prompted numbers.
    numberPrompt(CMD_FORM_SIZE, "Size"),
    numberPrompt(CMD_BORDER, "Border"),
    numberPrompt(CMD_IMAGE_VSPACE, "VSpace"),
    numberPrompt(CMD_IMAGE_HSPACE, "HSpace"),
    numberPrompt(CMD_MARGIN_WIDTH, "MarginWidth"),
    numberPrompt(CMD_MARGIN_HEIGHT, "MarginHeight"),
    numberPrompt(CMD_X_CO_ORDINATE, "X"),
    numberPrompt(CMD_Y_CO_ORDINATE, "Y"),
    numberPrompt(CMD_SCROLL_AMOUNT, "ScrollAmount"),
    numberPrompt(CMD_SCROLL_DELAY, "ScrollDelay"),
    numberPrompt(CMD_NUMBER_OF_LOOPS, "Loop"),
    numberPrompt(CMD_TOP_MARGIN, "TopMargin"),
    numberPrompt(CMD_LEFT_MARGIN, "LeftMargin"),
    numberPrompt(CMD_IMAGE_WIDTH, "Width"),
    numberPrompt(CMD_IMAGE_HEIGHT, "Height"),
    numberPrompt(CMD_FORM_ROWS, "Rows"),
    numberPrompt(CMD_FORM_COLS, "Cols"),
    numberPrompt(CMD_TABLE_WIDTH, "Width"),
    numberPrompt(CMD_CELL_PADDING, "CellPadding"),
    numberPrompt(CMD_CELL_SPACING, "CellSpacing"),

    // Event handlers, the applet and Goto line.
    event(CMD_ONLOAD, "onLoad", "load"),
    event(CMD_ONCLICK, "onClick", "click"),
    event(CMD_ONFOCUS, "onFocus", "focus"),
    event(CMD_ONBLUR, "onBlur", "blur"),
    event(CMD_ONMOUSEOVER, "onMouseOver", "mouse over"),
    event(CMD_ONSUBMIT, "onSubmit", "submit"),
    own(CMD_JAVA_APPLET, javaApplet),
    own(CMD_GOTO_LINE, gotoLine),

    // Dialogs.
    own(CMD_ANCHOR_HREF, anchorHref),
    own(CMD_ANCHOR_NAME, anchorName),
    own(CMD_INSERT_HREF, insertHref),
    own(CMD_INSERT_NAME, insertName),
    own(CMD_IMAGE, image),
    own(CMD_FORM, form),
    own(CMD_INSERT_BLANK_TABLE, blankTable),
    own(CMD_OWNER_DETAILS, ownerDetails),

    // Named headings and the table of contents.
    own(CMD_NAME_HEADINGS, nameHeadings),
    own(CMD_TABLE_OF_CONTENTS, tableOfContents),

    // Tables from delimited files.
    own(CMD_INSERT_COMMA_DELIMITED_TABLE, commaTable),
    own(CMD_INSERT_TAB_DELIMITED_TABLE, tabTable),
};

// Compares each row with the rows after it, so no row is compared with itself and each pair is
// looked at once. The work grows with the square of the table's length, but it is done by the
// compiler for the assertion below and costs nothing at run time.
constexpr bool numbersUnique() {
    for (std::size_t i = 0; i < std::size(MARKUP_COMMANDS); ++i)
        for (std::size_t k = i + 1; k < std::size(MARKUP_COMMANDS); ++k)
            if (MARKUP_COMMANDS[i].number == MARKUP_COMMANDS[k].number) return false;
    return true;
}
// Without this check a repeated number would compile, and find would stop at the earlier row,
// leaving the later command out of reach. It also catches two differently named constants that
// have the same value.
static_assert(numbersUnique(), "a command number stands twice in the markup command table");

// Scans from the start until the number matches. The pointer leads into the constant table, so it
// stays valid for the whole run and the caller has nothing to free; an unknown number gives null.
const MarkupCommand* find(int number) {
    const auto it = std::find_if(std::begin(MARKUP_COMMANDS), std::end(MARKUP_COMMANDS),
                                 [&](const MarkupCommand& c) { return c.number == number; });
    // The end position must not be dereferenced, so it is turned into null before the row's
    // address is taken.
    return it == std::end(MARKUP_COMMANDS) ? nullptr : &*it;
}

}   // namespace

// Answers from the table alone. It does not look at the edit window, so it is true even when
// RunMarkupCommand would have nothing to work on.
bool HasMarkupCommand(int command) { return find(command) != nullptr; }

// The result tells whether the number belongs to this table, not whether the text changed: a
// command that was cancelled or refused still gives true.
bool RunMarkupCommand(int command) {
    const MarkupCommand* c = find(command);
    // Tested before the edit window, so that an unknown number gives false whether or not a window
    // exists.
    if (!c) return false;
    EditControl* edit = base::app().editWindow;
    // The number is known, so the command counts as handled although there is no text to change.
    // Leaving here also keeps the lines below from dereferencing a null pointer.
    if (!edit) return true;
    // Lives until the function returns, so that everything the handler does to the text falls
    // inside one group. It has to be made before the handler is called, and as a named object,
    // since a temporary would end at once.
    platform::UndoGroup oneStep(*edit);
    // The row is passed to its own function, which is how the fixed arguments reach it. The
    // Outcome that comes back is not kept.
    c->run(*edit, *c);
    return true;
}

}   // namespace markup
