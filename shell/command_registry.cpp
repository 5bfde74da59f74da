// The command registry: one row for each command number, naming its handler and the fixed
// arguments the handler is given.
//
// To add a command: give its number a name in base/commands.h, then add one row to COMMANDS
// below, naming the handler and its fixed arguments after the number:
//     {CMD_SAVE, SaveCommand},                 std::intptr_t SaveCommand(std::intptr_t lParam)
//     {CMD_H1, WrapTag, "H1", InlineBreaks},   Outcome WrapTag(EditControl&, std::string_view, int)
// A window command is given the WM_COMMAND's lParam and its result is the message's. An edit
// command runs on the edit control as one undo step. A handler whose parameters Handler does not
// list yet gets its EditCall (or WindowCall) added there.
#include "shell/command_registry.h"

#include <algorithm>
#include <string_view>
#include <tuple>
#include <variant>

#include "base/app_state.h"
#include "base/commands.h"
#include "dialogs/about_dialog.h"
#include "document/delimited_table.h"
#include "markup/attributes.h"
#include "markup/blank_table.h"
#include "markup/colours.h"
#include "markup/completion.h"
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
#include "markup/tag_commands.h"
#include "markup/wrap_tags.h"
#include "platform/platform.h"
#include "settings/browsers.h"
#include "settings/editor_font.h"
#include "settings/options.h"
#include "shell/browser_commands.h"
#include "shell/edit_commands.h"
#include "shell/file_commands.h"
#include "shell/find_dialog.h"
#include "shell/page_check.h"
#include "shell/view_commands.h"
#include "shell/wndproc.h"

namespace shell {
namespace {

using namespace base;
using namespace markup;
using platform::EditControl;

// A handler of the main window, called with fixed arguments.
template <typename... Args>
struct WindowCall {
    // A plain function pointer, so that a row can be a compile-time constant. The result type
    // std::intptr_t is what tells the Command constructors that the handler belongs to the window
    // and not to the edit control.
    std::intptr_t (*run)(Args...);
    // Held in the handler's own parameter types, not in the types written in the row: for
    // SendCommand that is an int and a std::intptr_t, even where the row says plain 1.
    std::tuple<Args...> args;
};

// A handler of the edit control's text, called with the control and fixed arguments.
template <typename... Args>
struct EditCall {
    // The control is a parameter of the function but not part of args, because the table is
    // constant while the control is known only when the command runs. Run supplies it at the call.
    Outcome (*run)(EditControl&, Args...);
    // A std::string_view here points at the string literal of the row and copies nothing. Literals
    // live as long as the program, so the view stays valid; text with a shorter life must not be
    // put in a row.
    std::tuple<Args...> args;
};

using Handler =
    std::variant<std::intptr_t (*)(std::intptr_t lParam),   // given the message's lParam
                 WindowCall<int, std::intptr_t>,            // a command that sends another
                 EditCall<>, EditCall<int>, EditCall<char>, EditCall<std::string_view>, EditCall<std::string_view, int>,
                 EditCall<std::string_view, std::string_view>, EditCall<std::string_view, std::string_view, int>,
                 EditCall<std::string_view, std::string_view, Browse>>;

// One row of the table. The constructors look at the handler's signature and wrap it in the
// matching alternative of Handler, so a row only lists the number, the function and its fixed
// arguments. A wrong row fails to compile rather than at run time: too few or too many arguments
// do not fit the tuple, and a parameter list that Handler does not name has no alternative to go
// into.
struct Command {
    int number;
    // Which alternative is held decides how Run calls the function: with the message's lParam,
    // with fixed arguments alone, or with the edit control in front of the fixed arguments.
    Handler handler;

    // Takes rows such as {CMD_SAVE, SaveCommand}. The template below would match the same function
    // with Args as one std::intptr_t and no given arguments, but on an equal match C++ prefers the
    // constructor that is no template. That keeps these handlers on the path that passes lParam
    // on.
    constexpr Command(int n, std::intptr_t (*run)(std::intptr_t)) : number(n), handler(run) {}
    // Args is deduced from the handler's parameters and Given from what the row lists after it, so
    // the two may differ in type and the tuple converts each value. For {CMD_RECENT_FIRST,
    // SendCommand, CMD_OPEN_RECENT, 1} Args is int, std::intptr_t, and the plain 1 is stored as a
    // std::intptr_t.
    template <typename... Args, typename... Given>
    constexpr Command(int n, std::intptr_t (*run)(Args...), Given... given)
        : number(n), handler(WindowCall<Args...>{run, std::tuple<Args...>(given...)}) {}
    // Chosen by the leading EditControl& and the Outcome result; Args is only what follows the
    // control. For {CMD_H1, WrapTag, "H1", InlineBreaks} Args is std::string_view, int: "H1"
    // arrives as a const char* and is stored as a view, InlineBreaks as an int. A handler with
    // nothing after the control gets an empty tuple and becomes EditCall<>.
    template <typename... Args, typename... Given>
    constexpr Command(int n, Outcome (*run)(EditControl&, Args...), Given... given)
        : number(n), handler(EditCall<Args...>{run, std::tuple<Args...>(given...)}) {}
};

// Built at compile time, so it can be searched without any set-up call. Each number should stand
// in one row only: find stops at the first match, and a later row with the same number would never
// run. Otherwise the order matters only to CommandNumbers. The recent-file rows share one handler
// and differ in the last argument, counting from 1: CMD_RECENT_FIRST + 2 sends CMD_OPEN_RECENT
// with 3. Where rows share a text, the last argument sets them apart, as with "LEFT" for
// AlignAttribute and for ClearAttribute; the case of list types "A" and "a" is significant too.
constexpr Command COMMANDS[] = {
    // File menu, and the recent files appended to it.
    {CMD_NEW_DOCUMENT, NewDocumentCommand},
    {CMD_NEW_WINDOW, NewWindowCommand},
    {CMD_OPEN, OpenCommand},
    {CMD_SAVE, SaveCommand},
    {CMD_SAVE_AS, SaveAsCommand},
    {CMD_INSERT_FILE, InsertFileCommand},
    {CMD_PRINT, PrintCommand},
    {CMD_EXIT, ExitCommand},
    {CMD_OPEN_RECENT, OpenRecentCommand},
    {CMD_RECENT_FIRST, SendCommand, CMD_OPEN_RECENT, 1},
    {CMD_RECENT_FIRST + 1, SendCommand, CMD_OPEN_RECENT, 2},
    {CMD_RECENT_FIRST + 2, SendCommand, CMD_OPEN_RECENT, 3},
    {CMD_RECENT_FIRST + 3, SendCommand, CMD_OPEN_RECENT, 4},
    {CMD_RECENT_LAST, SendCommand, CMD_OPEN_RECENT, 5},

    // Edit menu and its Search submenu.
    {CMD_UNDO, UndoCommand},
    {CMD_REDO, RedoCommand},
    {CMD_CUT, CutCommand},
    {CMD_COPY, CopyCommand},
    {CMD_PASTE, PasteCommand},
    {CMD_DELETE, DeleteCommand},
    {CMD_SELECT_ALL, SelectAllCommand},
    {CMD_TIME_DATE, TimeDateCommand},
    {CMD_WORD_WRAP, WordWrapCommand},
    {CMD_STATUS_BAR, StatusBarCommand},
    {CMD_LINE_NUMBERS, LineNumbersCommand},
    {CMD_FONT, settings::FontCommand},
    {CMD_OPTIONS, settings::OptionsCommand},
    {CMD_GO_TO_MATCHING_TAG, GoToMatchingTag},
    {CMD_SELECT_ELEMENT, SelectElement},
    {CMD_COMPLETE_NAME, CompleteName},
    {CMD_FIND, FindCommand},
    {CMD_FIND_NEXT, FindNextCommand},
    {CMD_FIND_PREVIOUS, FindPreviousCommand},
    {CMD_REPLACE, ReplaceCommand},

    // Tools and Help menus, and the browser's reload.
    {CMD_TEST_PAGE, TestPage},
    {CMD_BROWSERS_SETUP, settings::BrowsersSetup},
    {CMD_BROWSER_RELOAD, ReloadBrowser},
    {CMD_CHECK_PAGE, CheckPageCommand},
    {CMD_TIDY_PAGE, TidyPageCommand},
    {CMD_NEXT_FINDING, NextFindingCommand},
    {CMD_PREVIOUS_FINDING, PreviousFindingCommand},
    {CMD_GO_TO_FINDING, GoToFindingCommand},
    {CMD_CLOSE_FINDINGS, CloseFindingsCommand},
    {CMD_HELP, HelpCommand},
    {CMD_ABOUT, dialogs::AboutCommand},

    // Tag pairs.
    {CMD_PARAGRAPH, WrapTag, "P", InlineBreaks},
    {CMD_H1, WrapTag, "H1", InlineBreaks},
    {CMD_H2, WrapTag, "H2", InlineBreaks},
    {CMD_H3, WrapTag, "H3", InlineBreaks},
    {CMD_H4, WrapTag, "H4", InlineBreaks},
    {CMD_H5, WrapTag, "H5", InlineBreaks},
    {CMD_H6, WrapTag, "H6", InlineBreaks},
    {CMD_TITLE, WrapTag, "TITLE", InlineBreaks},
    {CMD_BOLD, WrapTag, "B", InlineBreaks},
    {CMD_ITALICS, WrapTag, "I", InlineBreaks},
    {CMD_CITATION, WrapTag, "CITE", InlineBreaks},
    {CMD_CODE, WrapTag, "CODE", InlineBreaks},
    {CMD_EMPHASIS, WrapTag, "EM", InlineBreaks},
    {CMD_FIXED_WIDTH, WrapTag, "TT", InlineBreaks},
    {CMD_VARIABLE, WrapTag, "VAR", InlineBreaks},
    {CMD_STRONG, WrapTag, "STRONG", InlineBreaks},
    {CMD_SAMPLE, WrapTag, "SAMP", InlineBreaks},
    {CMD_UNDERLINE, WrapTag, "U", InlineBreaks},
    {CMD_STRIKETHROUGH, WrapTag, "S", InlineBreaks},
    {CMD_PLAIN_TEXT, WrapTag, "PLAINTEXT", InlineBreaks},
    {CMD_LISTING, WrapTag, "LISTING", InlineBreaks},
    {CMD_KEYBOARD, WrapTag, "KBD", InlineBreaks},
    {CMD_BLINK, WrapTag, "BLINK", InlineBreaks},
    {CMD_LIST_ITEM, WrapTag, "LI", InlineBreaks},
    {CMD_CAPTION, WrapTag, "CAPTION", InlineBreaks},
    {CMD_TABLE_ROW, WrapTag, "TR", InlineBreaks},
    {CMD_TABLE_HEAD, WrapTag, "TH", InlineBreaks},
    {CMD_TABLE_DATA, WrapTag, "TD", InlineBreaks},
    {CMD_THEAD, WrapTag, "THEAD", InlineBreaks},
    {CMD_TBODY, WrapTag, "TBODY", InlineBreaks},
    {CMD_TFOOT, WrapTag, "TFOOT", InlineBreaks},
    {CMD_NO_EMBED, WrapTag, "NOEMBED", InlineBreaks},
    {CMD_NO_FRAMES, WrapTag, "NOFRAMES", InlineBreaks},
    {CMD_CREDIT, WrapTag, "CREDIT", InlineBreaks},
    {CMD_AUTHOR, WrapTag, "AU", InlineBreaks},
    {CMD_ACRONYM, WrapTag, "ACRONYM", InlineBreaks},
    {CMD_ABBREVIATION, WrapTag, "ABBREV", InlineBreaks},
    {CMD_NOTE, WrapTag, "NOTE", InlineBreaks},
    {CMD_FOOTNOTE, WrapTag, "FN", InlineBreaks},
    {CMD_DELETION, WrapTag, "DEL", InlineBreaks},
    {CMD_INSERTION, WrapTag, "INS", InlineBreaks},
    {CMD_DEFINITION, WrapTag, "DFN", InlineBreaks},
    {CMD_BLOCK_QUOTATION, WrapTag, "BQ", InlineBreaks},
    {CMD_SHORT_QUOTATION, WrapTag, "Q", InlineBreaks},
    {CMD_SUPERSCRIPT, WrapTag, "SUP", InlineBreaks},
    {CMD_SUBSCRIPT, WrapTag, "SUB", InlineBreaks},
    {CMD_SMALL, WrapTag, "SMALL", InlineBreaks},
    {CMD_BIG, WrapTag, "BIG", InlineBreaks},
    {CMD_IEXPLORER_FONT, WrapTag, "FONT", InlineBreaks},
    {CMD_ADDRESS, WrapTag, "ADDRESS", BlockBreaks},
    {CMD_PREFORMATTED, WrapTag, "PRE", BlockBreaks},
    {CMD_BLOCKQUOTE, WrapTag, "BLOCKQUOTE", BlockBreaks},
    {CMD_UNORDERED_INDENT, WrapTag, "UL", BlockBreaks},
    {CMD_ORDERED_INDENT, WrapTag, "OL", BlockBreaks},
    {CMD_TABLE, WrapTag, "TABLE", BlockBreaks},
    {CMD_NETSCAPE_CENTER, WrapTag, "CENTER", BlockBreaks},
    {CMD_HTML, WrapTag, "HTML", ContainerBreaks},
    {CMD_HEAD, WrapTag, "HEAD", ContainerBreaks},
    {CMD_BODY, WrapTag, "BODY", ContainerBreaks},
    {CMD_SELECT, WrapTag, "SELECT", ContainerBreaks},
    {CMD_TEXT_AREA, WrapTag, "TEXTAREA", ContainerBreaks},
    {CMD_FRAME_SET, WrapTag, "FRAMESET", ContainerBreaks},
    {CMD_MAP, WrapTag, "MAP", ContainerBreaks},
    {CMD_BANNER, WrapTag, "BANNER", ContainerBreaks},
    {CMD_OBJECT, WrapTag, "OBJECT", ContainerBreaks},
    {CMD_MARQUEE, WrapTag, "MARQUEE", ContainerBreaks},
    {CMD_BOLD_AND_ITALICS, WrapTagPair, "B", "I", InlineBreaks},
    {CMD_JAVASCRIPT, WrapTagWithAttributes, "SCRIPT", "LANGUAGE=\"JAVASCRIPT\"", ContainerBreaks},
    {CMD_COMMENT, WrapComment},
    {CMD_HEADING_TITLE, InsertTitleHeading},

    // Lists.
    {CMD_UNORDERED, MakeList, UnorderedList},
    {CMD_ORDERED, MakeList, OrderedList},
    {CMD_DEFINITION_LIST, MakeList, DefinitionList},
    {CMD_MENU, MakeList, MenuList},
    {CMD_DIRECTORY, MakeList, DirectoryList},

    // Fixed texts and keywords.
    {CMD_HORIZONTAL_RULE, InsertCased, "<HR>"},
    {CMD_LINE_BREAK, InsertCased, "<BR>"},
    {CMD_OPTION, InsertCased, "<OPTION>"},
    {CMD_CHECKBOX, InsertCased, "<INPUT TYPE=CHECKBOX>"},
    {CMD_HIDDEN, InsertCased, "<INPUT TYPE=HIDDEN>"},
    {CMD_INPUT_IMAGE, InsertCased, "<INPUT TYPE=IMAGE>"},
    {CMD_PASSWORD, InsertCased, "<INPUT TYPE=PASSWORD>"},
    {CMD_RADIO, InsertCased, "<INPUT TYPE=RADIO>"},
    {CMD_RESET, InsertCased, "<INPUT TYPE=RESET>"},
    {CMD_SUBMIT, InsertCased, "<INPUT TYPE=SUBMIT>"},
    {CMD_INPUT_TEXT, InsertCased, "<INPUT TYPE=TEXT>"},
    {CMD_PARAM, InsertCased, "<PARAM>"},
    {CMD_BODYTEXT, InsertCased, "<BODYTEXT>"},
    {CMD_FUNCTION_STUB, InsertCased, "function myfunc() {}"},
    {CMD_ISMAP, InsertSpaced, "ISMAP"},
    {CMD_COMPACT, InsertSpaced, "COMPACT"},
    {CMD_PLAIN, InsertSpaced, "PLAIN"},
    {CMD_AREA, InsertSpaced, "<AREA>"},
    {CMD_NO_RESIZE, InsertSpaced, "NORESIZE"},
    {CMD_DECLARE, InsertSpaced, "DECLARE"},
    {CMD_VALUE_TYPE_DATA, InsertSpaced, "DATA"},
    {CMD_REFERENCE, InsertSpaced, "REF"},
    {CMD_VALUE_TYPE_OBJECT, InsertSpaced, "OBJECT"},
    {CMD_INFINITELY_LOOP_SOUND, InsertSpaced, "LOOP=INFINITE"},
    {CMD_VIDEO_CONTROLS, InsertSpaced, "CONTROLS"},
    {CMD_WATERMARK_BGPROPERTIES, InsertSpaced, "BGPROPERTIES=fixed"},

    // Attribute choices.
    {CMD_ALIGNMENT_LEFT, InsertAttribute, "LEFT", AlignAttribute},
    {CMD_ALIGNMENT_CENTER, InsertAttribute, "CENTER", AlignAttribute},
    {CMD_ALIGNMENT_RIGHT, InsertAttribute, "RIGHT", AlignAttribute},
    {CMD_ALIGNMENT_TOP, InsertAttribute, "TOP", AlignAttribute},
    {CMD_ALIGNMENT_MIDDLE, InsertAttribute, "MIDDLE", AlignAttribute},
    {CMD_ALIGNMENT_BOTTOM, InsertAttribute, "BOTTOM", AlignAttribute},
    {CMD_TEXT_TOP, InsertAttribute, "TEXTOP", AlignAttribute},
    {CMD_ALIGNMENT_BASELINE, InsertAttribute, "BASELINE", AlignAttribute},
    {CMD_ABSOLUTE_MIDDLE, InsertAttribute, "ABSMIDDLE", AlignAttribute},
    {CMD_ABSOLUTE_BOTTOM, InsertAttribute, "ABSBOTTOM", AlignAttribute},
    {CMD_BLEED_LEFT, InsertAttribute, "BLEEDLEFT", AlignAttribute},
    {CMD_BLEED_RIGHT, InsertAttribute, "BLEEDRIGHT", AlignAttribute},
    {CMD_CLEAR_LEFT, InsertAttribute, "LEFT", ClearAttribute},
    {CMD_CLEAR_RIGHT, InsertAttribute, "RIGHT", ClearAttribute},
    {CMD_CLEAR_ALL, InsertAttribute, "ALL", ClearAttribute},
    {CMD_LIST_TYPE_UPPER_A, InsertAttribute, "A", TypeAttribute},
    {CMD_LIST_TYPE_LOWER_A, InsertAttribute, "a", TypeAttribute},
    {CMD_LIST_TYPE_UPPER_I, InsertAttribute, "I", TypeAttribute},
    {CMD_LIST_TYPE_LOWER_I, InsertAttribute, "i", TypeAttribute},
    {CMD_LIST_TYPE_1, InsertAttribute, "1", TypeAttribute},
    {CMD_LIST_TYPE_DISK, InsertAttribute, "disk", TypeAttribute},
    {CMD_LIST_TYPE_SQUARE, InsertAttribute, "square", TypeAttribute},
    {CMD_LIST_TYPE_CIRCLE, InsertAttribute, "circle", TypeAttribute},
    {CMD_FRAME_NAME_BLANK, InsertAttribute, "_blank", NameAttribute},
    {CMD_FRAME_NAME_SELF, InsertAttribute, "_self", NameAttribute},
    {CMD_FRAME_NAME_PARENT, InsertAttribute, "_parent", NameAttribute},
    {CMD_FRAME_NAME_TOP, InsertAttribute, "_top", NameAttribute},
    {CMD_SCROLLING_YES, InsertAttribute, "yes", ScrollAttribute},
    {CMD_SCROLLING_NO, InsertAttribute, "no", ScrollAttribute},
    {CMD_SCROLLING_AUTO, InsertAttribute, "auto", ScrollAttribute},
    {CMD_RECTANGLE, InsertAttribute, "rect", ShapeAttribute},
    {CMD_AREA_SHAPES_CIRCLE, InsertAttribute, "circle", ShapeAttribute},
    {CMD_POLYGON, InsertAttribute, "polygon", ShapeAttribute},
    {CMD_VALIGN_TOP, InsertAttribute, "top", ValignAttribute},
    {CMD_VALIGN_MIDDLE, InsertAttribute, "middle", ValignAttribute},
    {CMD_VALIGN_BOTTOM, InsertAttribute, "bottom", ValignAttribute},
    {CMD_VALIGN_BASELINE, InsertAttribute, "baseline", ValignAttribute},
    {CMD_SCROLL, InsertAttribute, "scroll", BehaviorAttribute},
    {CMD_SLIDE, InsertAttribute, "slide", BehaviorAttribute},
    {CMD_ALTERNATE, InsertAttribute, "alternate", BehaviorAttribute},
    {CMD_MARQUEE_DIRECTION_LEFT, InsertAttribute, "left", DirectionAttribute},
    {CMD_MARQUEE_DIRECTION_RIGHT, InsertAttribute, "right", DirectionAttribute},
    {CMD_VOID, InsertAttribute, "void", FrameAttribute},
    {CMD_ABOVE, InsertAttribute, "above", FrameAttribute},
    {CMD_BELOW, InsertAttribute, "below", FrameAttribute},
    {CMD_HORIZONTAL_SIDES, InsertAttribute, "hsides", FrameAttribute},
    {CMD_LEFT_HAND_SIDE, InsertAttribute, "lhs", FrameAttribute},
    {CMD_RIGHT_HAND_SIDE, InsertAttribute, "rhs", FrameAttribute},
    {CMD_VERTICAL_SIDES, InsertAttribute, "vsides", FrameAttribute},
    {CMD_BOX, InsertAttribute, "box", FrameAttribute},
    {CMD_RULES_NONE, InsertAttribute, "none", RulesAttribute},
    {CMD_RULES_BASIC, InsertAttribute, "basic", RulesAttribute},
    {CMD_RULES_ROWS, InsertAttribute, "rows", RulesAttribute},
    {CMD_RULES_COLUMNS, InsertAttribute, "cols", RulesAttribute},
    {CMD_RULES_ALL, InsertAttribute, "all", RulesAttribute},

    // Colours.
    {CMD_TEXT_COLOUR, InsertColourAttribute, "TEXT"},
    {CMD_LINK, InsertColourAttribute, "LINK"},
    {CMD_VLINK, InsertColourAttribute, "VLINK"},
    {CMD_ALINK, InsertColourAttribute, "ALINK"},
    {CMD_BACKGROUND_COLOUR, InsertColourAttribute, "BGCOLOR"},
    {CMD_BORDER_COLOR, InsertColourAttribute, "BORDERCOLOR"},
    {CMD_BORDER_DARK_COLOR, InsertColourAttribute, "BORDERCOLORDARK"},
    {CMD_BORDER_LIGHT_COLOR, InsertColourAttribute, "BORDERCOLORLIGHT"},
    {CMD_COLOR, InsertColourAttribute, "COLOR"},
    {CMD_INSERT_CUSTOM_COLOUR, InsertCustomColour},

    // Entities, accents and characters by value.
    {CMD_LESS_THAN_SIGN, InsertEntity, "lt"},
    {CMD_GREATER_THAN_SIGN, InsertEntity, "gt"},
    {CMD_AMPERSAND_SIGN, InsertEntity, "amp"},
    {CMD_DOUBLE_QUOTE_SIGN, InsertEntity, "quot"},
    {CMD_NON_BREAKING_SPACE, InsertEntity, "nbsp"},
    {CMD_COPYRIGHT, InsertEntity, "copy"},
    {CMD_REGISTERED, InsertEntity, "reg"},
    {CMD_POUND, InsertEntity, "#163"},
    {CMD_YEN, InsertEntity, "#165"},
    {CMD_A_RING, InsertEntity, "aring"},
    {CMD_AE_LIGATURE, InsertEntity, "aelig"},
    {CMD_O_SLASH, InsertEntity, "oslash"},
    {CMD_THORN, InsertEntity, "thorn"},
    {CMD_CAPITAL_A_RING, InsertEntity, "Aring"},
    {CMD_CAPITAL_AE_LIGATURE, InsertEntity, "AElig"},
    {CMD_CAPITAL_ETH, InsertEntity, "ETH"},
    {CMD_CAPITAL_O_SLASH, InsertEntity, "Oslash"},
    {CMD_CAPITAL_THORN, InsertEntity, "THORN"},
    {CMD_SHARP_S, InsertEntity, "szlig"},
    {CMD_MAKE_ACUTE, MakeAccent, "acute"},
    {CMD_MAKE_CIRCUMFLEX, MakeAccent, "circ"},
    {CMD_MAKE_GRAVE, MakeAccent, "grave"},
    {CMD_MAKE_UMLAUT, MakeAccent, "uml"},
    {CMD_MAKE_TILDE, MakeAccent, "tilde"},
    {CMD_MAKE_CEDILLA, MakeAccent, "cedil"},
    {CMD_ASCII_BY_VALUE, AsciiByValue},

    // Remove HTML, font sizes, the horizontal rule and the name/value pair.
    {CMD_REMOVE_HTML, RemoveHTML},
    {CMD_FONT_SIZE, FontSizeCommand},
    {CMD_FONT_CURVE, FontCurveCommand},
    {CMD_BASE_FONT, BaseFontCommand},
    {CMD_HR_SPECIAL, SpecialRuleCommand},
    {CMD_NAME_VALUE_PARAMETERS, NameValueCommand},

    // Prompted text attributes.
    {CMD_FORM_NAME, TextAttributeCommand, "Name", "name for item", Browse::Hidden},
    {CMD_FORM_VALUE, TextAttributeCommand, "Value", "form value", Browse::Hidden},
    {CMD_ALTERNATIVE_TEXT, TextAttributeCommand, "Alt", "alternative text", Browse::Hidden},
    {CMD_USE_MAP, TextAttributeCommand, "USEMAP", "name of map to use", Browse::Hidden},
    {CMD_BACKGROUND_IMAGE, TextAttributeCommand, "Background", "background image", Browse::Shown},
    {CMD_SOURCE_FILE, TextAttributeCommand, "Src", "source document", Browse::Shown},
    {CMD_SOURCE_CODE, TextAttributeCommand, "Code", "code source", Browse::Shown},
    {CMD_INLINE_VIDEO_AVI, TextAttributeCommand, "DynSrc", "video image", Browse::Shown},
    {CMD_OBJECT_DATA, TextAttributeCommand, "DATA", "source for data of object", Browse::Shown},
    {CMD_OBJECT_TYPE, TextAttributeCommand, "TYPE", "type of data object", Browse::Shown},
    {CMD_CLASS_ID, TextAttributeCommand, "CLASSID", "class id for object (useful for java)", Browse::Shown},
    {CMD_CODE_TYPE, TextAttributeCommand, "CODETYPE", "code type of object", Browse::Shown},
    {CMD_OBJECT_ID, TextAttributeCommand, "ID", "id for object", Browse::Shown},
    {CMD_CODE_BASE, TextAttributeCommand, "CODEBASE", "code base of  object", Browse::Shown},
    {CMD_STANDBY_STRING, TextAttributeCommand, "STANDBY", "standby string while object loads", Browse::Shown},
    {CMD_PARAM_NAME, TextAttributeCommand, "NAME", "parameter name", Browse::Shown},
    {CMD_PARAM_VALUE, TextAttributeCommand, "VALUE", "parameter value (dependent on type)", Browse::Shown},
    {CMD_FACE, TextAttributeCommand, "FACE", "alternative fonts (delimited by commas)", Browse::Shown},
    {CMD_FONT_PARAMETERS_SIZE, TextAttributeCommand, "SIZE", "size to alter font from base font", Browse::Shown},
    {CMD_AREA_CO_ORDINATES, TextAttributeCommand, "COORDS", "area co-ordinates eg 0,0,120,60", Browse::Shown},

    // Prompted source tags.
    {CMD_FRAME, SourceTagCommand, "frame", "HTML source for frame"},
    {CMD_EMBED, SourceTagCommand, "embed", "document to be embedded"},
    {CMD_OVERLAY, SourceTagCommand, "overlay", "image to become an overlay"},
    {CMD_FIGURE, SourceTagCommand, "fig", "figure"},
    {CMD_BACKGROUND_SOUND, SourceTagCommand, "BGSound", "background sound"},

    // Prompted numbers.
    {CMD_FORM_SIZE, NumberAttributeCommand, "Size"},
    {CMD_BORDER, NumberAttributeCommand, "Border"},
    {CMD_IMAGE_VSPACE, NumberAttributeCommand, "VSpace"},
    {CMD_IMAGE_HSPACE, NumberAttributeCommand, "HSpace"},
    {CMD_MARGIN_WIDTH, NumberAttributeCommand, "MarginWidth"},
    {CMD_MARGIN_HEIGHT, NumberAttributeCommand, "MarginHeight"},
    {CMD_X_CO_ORDINATE, NumberAttributeCommand, "X"},
    {CMD_Y_CO_ORDINATE, NumberAttributeCommand, "Y"},
    {CMD_SCROLL_AMOUNT, NumberAttributeCommand, "ScrollAmount"},
    {CMD_SCROLL_DELAY, NumberAttributeCommand, "ScrollDelay"},
    {CMD_NUMBER_OF_LOOPS, NumberAttributeCommand, "Loop"},
    {CMD_TOP_MARGIN, NumberAttributeCommand, "TopMargin"},
    {CMD_LEFT_MARGIN, NumberAttributeCommand, "LeftMargin"},
    {CMD_IMAGE_WIDTH, NumberAttributeCommand, "Width"},
    {CMD_IMAGE_HEIGHT, NumberAttributeCommand, "Height"},
    {CMD_FORM_ROWS, NumberAttributeCommand, "Rows"},
    {CMD_FORM_COLS, NumberAttributeCommand, "Cols"},
    {CMD_TABLE_WIDTH, NumberAttributeCommand, "Width"},
    {CMD_CELL_PADDING, NumberAttributeCommand, "CellPadding"},
    {CMD_CELL_SPACING, NumberAttributeCommand, "CellSpacing"},

    // Event handlers, the applet and Goto line.
    {CMD_ONLOAD, EventHandlerCommand, "onLoad", "load"},
    {CMD_ONCLICK, EventHandlerCommand, "onClick", "click"},
    {CMD_ONFOCUS, EventHandlerCommand, "onFocus", "focus"},
    {CMD_ONBLUR, EventHandlerCommand, "onBlur", "blur"},
    {CMD_ONMOUSEOVER, EventHandlerCommand, "onMouseOver", "mouse over"},
    {CMD_ONSUBMIT, EventHandlerCommand, "onSubmit", "submit"},
    {CMD_JAVA_APPLET, JavaAppletCommand},
    {CMD_GOTO_LINE, GotoLineCommand},

    // Dialogs.
    {CMD_ANCHOR_HREF, MakeAnchorHref},
    {CMD_ANCHOR_NAME, MakeAnchorName},
    {CMD_INSERT_HREF, InsertHrefAttribute},
    {CMD_INSERT_NAME, InsertNameAttribute},
    {CMD_IMAGE, InsertImage},
    {CMD_FORM, InsertForm},
    {CMD_INSERT_BLANK_TABLE, InsertBlankTable},
    {CMD_OWNER_DETAILS, OwnerDetailsCommand},

    // Named headings and the table of contents.
    {CMD_NAME_HEADINGS, NameHeadings},
    {CMD_TABLE_OF_CONTENTS, InsertTableOfContents},

    // Tables from delimited files.
    {CMD_INSERT_COMMA_DELIMITED_TABLE, DelimitedTableCommand, document::COMMA_DELIMITER},
    {CMD_INSERT_TAB_DELIMITED_TABLE, DelimitedTableCommand, document::TAB_DELIMITER},
};

// The one lookup behind both RunCommand and HasCommand, so the two cannot disagree about which
// numbers exist. The pointer leads into the constant table and stays valid for the whole run;
// nobody has to free it.
const Command* find(int number) {
    // A plain scan from the top, which asks nothing of the order of the rows. A new row can
    // therefore go into the group where it belongs instead of being sorted in by number.
    const auto it =
        std::find_if(std::begin(COMMANDS), std::end(COMMANDS), [&](const Command& c) { return c.number == number; });
    // The end position is no row and must not be dereferenced, so it becomes nullptr, which the
    // callers test for.
    return it == std::end(COMMANDS) ? nullptr : &*it;
}

// Calls a row's handler with its fixed arguments.
struct Run {
    // Reaches only the handlers held as plain functions; the two templates below ignore it, since
    // their arguments are fixed in the row.
    std::intptr_t lParam;

    // std::visit picks among these three overloads by the alternative the row holds. Each must
    // return the same type, std::intptr_t, or the visit does not compile.
    std::intptr_t operator()(std::intptr_t (*run)(std::intptr_t)) const { return run(lParam); }
    // One template serves all WindowCall alternatives, so adding another parameter list to Handler
    // needs no change here; the same holds for the EditCall overload.
    template <typename... Args>
    std::intptr_t operator()(const WindowCall<Args...>& call) const {
        // Spreads the tuple into separate arguments: the row for CMD_RECENT_LAST becomes
        // SendCommand(CMD_OPEN_RECENT, 5). Unlike an edit command's outcome, the result is handed
        // back to the caller.
        return std::apply(call.run, call.args);
    }
    // The edit command's outcome matters only inside it: the window's message gets 0.
    template <typename... Args>
    std::intptr_t operator()(const EditCall<Args...>& call) const {
        // Fetched from the state at each call, not kept, so the command works on the control that
        // is current at that moment.
        EditControl* edit = app().editWindow;
        // With no edit control the handler is not called at all, so edit handlers may rely on a
        // real control and need no test of their own. The caller gets the same 0 as after a
        // command that ran.
        if (!edit) return 0;
        // The group must be a named variable: it then lasts until the function returns and
        // encloses the whole handler call below. An unnamed temporary would be destroyed at the
        // end of its own statement, before the handler had changed anything.
        platform::UndoGroup oneStep(*edit);
        // The lambda puts the control in front of the unpacked arguments: the row for CMD_H1
        // becomes WrapTag(*edit, "H1", InlineBreaks). The arguments are taken by const reference
        // from the constant row, so a handler cannot change them for the next call.
        std::apply([&](const Args&... args) { call.run(*edit, args...); }, call.args);
        return 0;
    }
};

}   // namespace

// The way from a number to its handler: find gives the row, std::visit looks at the kind of
// handler in it, and Run makes the call. The lParam travels inside Run, because the visitor is
// otherwise given only the handler. The call is direct, so the handler has finished when this
// returns.
std::intptr_t RunCommand(int number, std::intptr_t lParam) {
    const Command* c = find(number);
    // A 0 has several meanings: the number is unknown, an edit command ran, there was no edit
    // control, or a window handler returned 0 itself. A caller that must know whether the number
    // exists asks HasCommand.
    return c ? std::visit(Run{lParam}, c->handler) : 0;
}

// Tells only that a row exists; it runs nothing and does not look at whether an edit control is
// there for the command to work on.
bool HasCommand(int number) { return find(number) != nullptr; }

// Builds a new vector on each call, which the caller owns and may sort or change without touching
// the table. The numbers come from the rows themselves, so a new row shows up here without a
// second list to keep in step.
std::vector<int> CommandNumbers() {
    std::vector<int> numbers;
    // Numbers are taken as they stand, neither sorted nor checked for repeats. Each recent-file
    // row counts by itself, so those five numbers appear beside CMD_OPEN_RECENT.
    for (const Command& c : COMMANDS) numbers.push_back(c.number);
    return numbers;
}

}   // namespace shell
