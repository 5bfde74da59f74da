// One name for every command number: the menu, the accelerator table, the command tables and
// the tests all use these.
#pragma once

namespace base {

// File menu.
inline constexpr int CMD_NEW_DOCUMENT = 10;
// 104 lies outside the 10 to 16 that the rest of the File menu uses, so a range test on the number
// cannot tell which menu a command belongs to. The values in this header are all distinct, across
// menus too, and a new one has to be checked against every section, not just its own.
inline constexpr int CMD_NEW_WINDOW = 104;
inline constexpr int CMD_OPEN = 11;
inline constexpr int CMD_SAVE = 12;
inline constexpr int CMD_SAVE_AS = 13;
inline constexpr int CMD_INSERT_FILE = 16;
inline constexpr int CMD_PRINT = 14;
inline constexpr int CMD_EXIT = 15;

// Edit menu.
inline constexpr int CMD_UNDO = 20;
// Numbered one below Undo, so the Edit commands start at 19, not at 20.
inline constexpr int CMD_REDO = 19;   // takes back the last undo
inline constexpr int CMD_CUT = 21;
inline constexpr int CMD_COPY = 22;
inline constexpr int CMD_PASTE = 23;
inline constexpr int CMD_DELETE = 24;
inline constexpr int CMD_SELECT_ALL = 25;
inline constexpr int CMD_TIME_DATE = 26;
inline constexpr int CMD_FONT = 40;
inline constexpr int CMD_WORD_WRAP = 27;
// The state behind it is AppState::StatusBar, which starts at 1, while AppState::LineNumbers for
// the next command starts at 0: a fresh state shows the bar but no margin.
inline constexpr int CMD_STATUS_BAR = 28;     // the status bar below the edit control, on or off
inline constexpr int CMD_LINE_NUMBERS = 29;   // the edit control's line-number margin, on or off
inline constexpr int CMD_FIND = 30;
// Can work with no dialog open, since AppState keeps findWhat, findMatchCase and findWholeWord
// apart from the dialog's own pointer.
inline constexpr int CMD_FIND_NEXT = 31;
inline constexpr int CMD_FIND_PREVIOUS = 33;   // Find Next, searching up
inline constexpr int CMD_REPLACE = 32;
inline constexpr int CMD_OPTIONS = 271;
inline constexpr int CMD_GO_TO_MATCHING_TAG = 281;   // the caret into the partner of the tag it is on
inline constexpr int CMD_SELECT_ELEMENT = 282;       // the element at the caret, then its parent
inline constexpr int CMD_COMPLETE_NAME = 283;        // the names that fit at the caret, as a list

// HTML menu.
inline constexpr int CMD_ANCHOR_HREF = 501;
inline constexpr int CMD_ANCHOR_NAME = 502;
inline constexpr int CMD_INSERT_HREF = 503;
inline constexpr int CMD_INSERT_NAME = 504;
// 53, 50 and 54 are HTML commands, but 51 and 52 between them belong to the Tools menu
// (CMD_OWNER_DETAILS and CMD_TABLE_OF_CONTENTS).
inline constexpr int CMD_PARAGRAPH = 53;
inline constexpr int CMD_IMAGE = 50;
// The image's parts take the image's number, 50, with two more digits: 5001 to 5005. Such a prefix
// is only a habit of some groups and cannot be used to compute a parent, as the table numbers
// show.
inline constexpr int CMD_SOURCE_FILE = 5001;
inline constexpr int CMD_IMAGE_WIDTH = 5002;
inline constexpr int CMD_IMAGE_HEIGHT = 5003;
inline constexpr int CMD_ALTERNATIVE_TEXT = 5004;
inline constexpr int CMD_ISMAP = 5005;
// The six levels run without a gap, so level n is 510 + n and H4 is 514. The run has to be taken
// as ending at 516: 517 and 518 are the two title commands, not further levels.
inline constexpr int CMD_H1 = 511;
inline constexpr int CMD_H2 = 512;
inline constexpr int CMD_H3 = 513;
inline constexpr int CMD_H4 = 514;
inline constexpr int CMD_H5 = 515;
inline constexpr int CMD_H6 = 516;
inline constexpr int CMD_TITLE = 518;
inline constexpr int CMD_HEADING_TITLE = 517;
// The alignments run from 531 to 539 and then go on at 5391 to 5393, so a test for 531 to 539
// misses the last four digits' worth: absolute bottom and the two bleeds.
inline constexpr int CMD_ALIGNMENT_LEFT = 531;
inline constexpr int CMD_ALIGNMENT_CENTER = 532;
inline constexpr int CMD_ALIGNMENT_RIGHT = 533;
inline constexpr int CMD_ALIGNMENT_TOP = 534;
inline constexpr int CMD_ALIGNMENT_MIDDLE = 535;
inline constexpr int CMD_ALIGNMENT_BOTTOM = 536;
inline constexpr int CMD_TEXT_TOP = 537;
inline constexpr int CMD_ALIGNMENT_BASELINE = 538;
inline constexpr int CMD_ABSOLUTE_MIDDLE = 539;
inline constexpr int CMD_ABSOLUTE_BOTTOM = 5391;
inline constexpr int CMD_BLEED_LEFT = 5392;
inline constexpr int CMD_BLEED_RIGHT = 5393;
// 5307 to 5309 are numerically below the 5391 group, though declared after it; the two groups do
// not touch.
inline constexpr int CMD_CLEAR_LEFT = 5307;
inline constexpr int CMD_CLEAR_RIGHT = 5308;
inline constexpr int CMD_CLEAR_ALL = 5309;
inline constexpr int CMD_HORIZONTAL_RULE = 54;
inline constexpr int CMD_HR_SPECIAL = 542;
inline constexpr int CMD_LINE_BREAK = 541;
inline constexpr int CMD_HTML = 550;
inline constexpr int CMD_HEAD = 551;
inline constexpr int CMD_BODY = 552;
inline constexpr int CMD_COMMENT = 560;
inline constexpr int CMD_REMOVE_HTML = 561;

// Styles menu.
inline constexpr int CMD_BOLD = 601;
inline constexpr int CMD_ITALICS = 602;
inline constexpr int CMD_UNDERLINE = 612;
inline constexpr int CMD_STRIKETHROUGH = 615;
inline constexpr int CMD_BOLD_AND_ITALICS = 607;
inline constexpr int CMD_STRONG = 610;
inline constexpr int CMD_CITATION = 604;
inline constexpr int CMD_CODE = 605;
inline constexpr int CMD_SAMPLE = 611;
inline constexpr int CMD_EMPHASIS = 606;
inline constexpr int CMD_FIXED_WIDTH = 608;
inline constexpr int CMD_VARIABLE = 609;
inline constexpr int CMD_KEYBOARD = 618;
inline constexpr int CMD_LISTING = 617;
inline constexpr int CMD_PLAIN_TEXT = 616;
inline constexpr int CMD_ADDRESS = 603;
inline constexpr int CMD_PREFORMATTED = 613;
inline constexpr int CMD_BLOCKQUOTE = 614;
// 699 stands apart from the other styles, which fill 601 to 618 without a gap; 619 is the next
// free number after them.
inline constexpr int CMD_BLINK = 699;

// List menu.
inline constexpr int CMD_UNORDERED = 710;
inline constexpr int CMD_UNORDERED_INDENT = 711;
inline constexpr int CMD_ORDERED = 712;
inline constexpr int CMD_ORDERED_INDENT = 713;
inline constexpr int CMD_MENU = 720;
inline constexpr int CMD_DIRECTORY = 730;
inline constexpr int CMD_DEFINITION_LIST = 750;
// Declared from the highest number down, 768 to 761, so the order of these lines is the reverse of
// the numeric order. Code that walks the range upwards meets the circle first and the upper-case A
// last.
inline constexpr int CMD_LIST_TYPE_UPPER_A = 768;
inline constexpr int CMD_LIST_TYPE_LOWER_A = 767;
inline constexpr int CMD_LIST_TYPE_UPPER_I = 766;
inline constexpr int CMD_LIST_TYPE_LOWER_I = 765;
inline constexpr int CMD_LIST_TYPE_1 = 764;
inline constexpr int CMD_LIST_TYPE_DISK = 763;
inline constexpr int CMD_LIST_TYPE_SQUARE = 762;
inline constexpr int CMD_LIST_TYPE_CIRCLE = 761;
inline constexpr int CMD_COMPACT = 740;
inline constexpr int CMD_PLAIN = 742;
inline constexpr int CMD_LIST_ITEM = 741;

// Forms menu.
inline constexpr int CMD_FORM = 758;
// The kinds of input fill 7571 to 7578. CMD_FORM_VALUE has the next number, 7579, without being a
// kind of input, so a range test for inputs has to stop at 7578.
inline constexpr int CMD_CHECKBOX = 7571;
inline constexpr int CMD_HIDDEN = 7572;
inline constexpr int CMD_INPUT_IMAGE = 7573;
inline constexpr int CMD_PASSWORD = 7574;
inline constexpr int CMD_RADIO = 7575;
inline constexpr int CMD_RESET = 7576;
inline constexpr int CMD_SUBMIT = 7577;
inline constexpr int CMD_INPUT_TEXT = 7578;
inline constexpr int CMD_SELECT = 752;
inline constexpr int CMD_OPTION = 754;
inline constexpr int CMD_FORM_NAME = 755;
inline constexpr int CMD_FORM_SIZE = 756;
inline constexpr int CMD_FORM_VALUE = 7579;
inline constexpr int CMD_TEXT_AREA = 753;
// Rows and columns extend the text area's own number, 753, by one digit.
inline constexpr int CMD_FORM_ROWS = 7531;
inline constexpr int CMD_FORM_COLS = 7532;

// Tables menu.
inline constexpr int CMD_TABLE = 857;
inline constexpr int CMD_BORDER = 858;
inline constexpr int CMD_CAPTION = 859;
inline constexpr int CMD_TABLE_ROW = 860;
inline constexpr int CMD_TABLE_HEAD = 861;
inline constexpr int CMD_TABLE_DATA = 862;
// Here the leading digits mislead: 8720 to 8722 are table commands, yet 872 is CMD_IMAGE_VSPACE.
// In the same way 873, 874 and 875 are an image and two frame commands, while the numbers that
// begin with them below belong to tables.
inline constexpr int CMD_CELL_SPACING = 8722;
inline constexpr int CMD_CELL_PADDING = 8721;
inline constexpr int CMD_TABLE_WIDTH = 8720;
// The numeric order differs from the order of these lines: counted from 8710 it is top, baseline,
// bottom, middle. A table indexed by the number less 8710 therefore needs middle at 3, not at 1.
inline constexpr int CMD_VALIGN_TOP = 8710;
inline constexpr int CMD_VALIGN_MIDDLE = 8713;
inline constexpr int CMD_VALIGN_BOTTOM = 8712;
inline constexpr int CMD_VALIGN_BASELINE = 8711;
// The blank table is 8691, although 869 itself is the tab-delimited table and not a parent of it.
inline constexpr int CMD_INSERT_BLANK_TABLE = 8691;
inline constexpr int CMD_INSERT_COMMA_DELIMITED_TABLE = 868;
inline constexpr int CMD_INSERT_TAB_DELIMITED_TABLE = 869;
// Numbered backwards, foot 8730, body 8731, head 8732, so sorting by number reverses the order the
// sections are listed in.
inline constexpr int CMD_THEAD = 8732;
inline constexpr int CMD_TBODY = 8731;
inline constexpr int CMD_TFOOT = 8730;
// The eight frame sides run from 8740 to 8747 in the order of these lines, and the five rules
// after them from 8750 to 8754; 8748 and 8749 are free between them.
inline constexpr int CMD_VOID = 8740;
inline constexpr int CMD_ABOVE = 8741;
inline constexpr int CMD_BELOW = 8742;
inline constexpr int CMD_HORIZONTAL_SIDES = 8743;
inline constexpr int CMD_LEFT_HAND_SIDE = 8744;
inline constexpr int CMD_RIGHT_HAND_SIDE = 8745;
inline constexpr int CMD_VERTICAL_SIDES = 8746;
inline constexpr int CMD_BOX = 8747;
inline constexpr int CMD_RULES_NONE = 8750;
inline constexpr int CMD_RULES_BASIC = 8751;
inline constexpr int CMD_RULES_ROWS = 8752;
inline constexpr int CMD_RULES_COLUMNS = 8753;
inline constexpr int CMD_RULES_ALL = 8754;

// Character menu.
inline constexpr int CMD_LESS_THAN_SIGN = 167;
inline constexpr int CMD_GREATER_THAN_SIGN = 168;
inline constexpr int CMD_AMPERSAND_SIGN = 169;
inline constexpr int CMD_DOUBLE_QUOTE_SIGN = 170;
inline constexpr int CMD_NON_BREAKING_SPACE = 262;
inline constexpr int CMD_ASCII_BY_VALUE = 261;
inline constexpr int CMD_A_RING = 1611;
inline constexpr int CMD_AE_LIGATURE = 1612;
inline constexpr int CMD_O_SLASH = 1613;
inline constexpr int CMD_THORN = 1614;
inline constexpr int CMD_CAPITAL_A_RING = 1615;
inline constexpr int CMD_CAPITAL_AE_LIGATURE = 1616;
inline constexpr int CMD_CAPITAL_ETH = 1617;
inline constexpr int CMD_CAPITAL_O_SLASH = 1618;
inline constexpr int CMD_CAPITAL_THORN = 1619;
inline constexpr int CMD_SHARP_S = 1620;
// The accents are 1601 to 1606. Yen and pound follow directly at 1607 and 1608, so a range test
// for accents must end at the cedilla.
inline constexpr int CMD_MAKE_ACUTE = 1601;
inline constexpr int CMD_MAKE_CIRCUMFLEX = 1602;
inline constexpr int CMD_MAKE_GRAVE = 1603;
inline constexpr int CMD_MAKE_UMLAUT = 1604;
inline constexpr int CMD_MAKE_TILDE = 1605;
inline constexpr int CMD_MAKE_CEDILLA = 1606;
inline constexpr int CMD_COPYRIGHT = 191;
inline constexpr int CMD_REGISTERED = 192;
inline constexpr int CMD_POUND = 1608;
inline constexpr int CMD_YEN = 1607;

// HTML3 menu.
inline constexpr int CMD_BANNER = 2000;
inline constexpr int CMD_FIGURE = 2002;
inline constexpr int CMD_OVERLAY = 2001;
inline constexpr int CMD_X_CO_ORDINATE = 2018;
inline constexpr int CMD_Y_CO_ORDINATE = 2019;
inline constexpr int CMD_OBJECT = 2020;
inline constexpr int CMD_OBJECT_DATA = 2021;
inline constexpr int CMD_OBJECT_TYPE = 2022;
inline constexpr int CMD_OBJECT_ID = 2025;
inline constexpr int CMD_CLASS_ID = 2023;
inline constexpr int CMD_CODE_TYPE = 2024;
inline constexpr int CMD_CODE_BASE = 2026;
inline constexpr int CMD_STANDBY_STRING = 2027;
inline constexpr int CMD_DECLARE = 2028;
inline constexpr int CMD_PARAM = 2029;
inline constexpr int CMD_PARAM_NAME = 2034;
inline constexpr int CMD_PARAM_VALUE = 2035;
inline constexpr int CMD_VALUE_TYPE_DATA = 2031;
inline constexpr int CMD_REFERENCE = 2032;
inline constexpr int CMD_VALUE_TYPE_OBJECT = 2033;
// 2030 falls between CMD_PARAM, 2029, and the value types, 2031 to 2033. A range meant for the
// parameter commands would take this one in as well.
inline constexpr int CMD_BODYTEXT = 2030;
// From here the numbers count down one by one, 2017 to 2003. The run cannot be continued below
// CMD_CREDIT, because 2002 is already CMD_FIGURE; the free numbers after this menu are 2036 to
// 2050.
inline constexpr int CMD_BIG = 2017;
inline constexpr int CMD_SMALL = 2016;
inline constexpr int CMD_SUBSCRIPT = 2015;
inline constexpr int CMD_SUPERSCRIPT = 2014;
inline constexpr int CMD_SHORT_QUOTATION = 2013;
inline constexpr int CMD_BLOCK_QUOTATION = 2012;
inline constexpr int CMD_DEFINITION = 2011;
inline constexpr int CMD_INSERTION = 2010;
inline constexpr int CMD_DELETION = 2009;
inline constexpr int CMD_FOOTNOTE = 2008;
inline constexpr int CMD_NOTE = 2007;
inline constexpr int CMD_ABBREVIATION = 2006;
inline constexpr int CMD_ACRONYM = 2005;
inline constexpr int CMD_AUTHOR = 2004;
inline constexpr int CMD_CREDIT = 2003;

// Netscape menu.
inline constexpr int CMD_BACKGROUND_IMAGE = 850;
inline constexpr int CMD_BACKGROUND_COLOUR = 854;
inline constexpr int CMD_TEXT_COLOUR = 851;
inline constexpr int CMD_LINK = 852;
inline constexpr int CMD_VLINK = 853;
inline constexpr int CMD_ALINK = 855;
inline constexpr int CMD_FRAME_SET = 874;
inline constexpr int CMD_FRAME = 875;
// The four frame names are 8781 to 8784, in the order of these lines.
inline constexpr int CMD_FRAME_NAME_BLANK = 8781;
inline constexpr int CMD_FRAME_NAME_SELF = 8782;
inline constexpr int CMD_FRAME_NAME_PARENT = 8783;
inline constexpr int CMD_FRAME_NAME_TOP = 8784;
inline constexpr int CMD_MARGIN_WIDTH = 876;
inline constexpr int CMD_MARGIN_HEIGHT = 877;
inline constexpr int CMD_SCROLLING_YES = 8790;
inline constexpr int CMD_SCROLLING_NO = 8791;
inline constexpr int CMD_SCROLLING_AUTO = 8792;
inline constexpr int CMD_NO_RESIZE = 8793;
inline constexpr int CMD_NO_FRAMES = 8794;
inline constexpr int CMD_MAP = 880;
inline constexpr int CMD_USE_MAP = 881;
// Its coordinates extend 883 to 8831, but the three shapes are numbered 8820 to 8822, under 882,
// which no command uses.
inline constexpr int CMD_AREA = 883;
inline constexpr int CMD_AREA_CO_ORDINATES = 8831;
inline constexpr int CMD_RECTANGLE = 8820;
inline constexpr int CMD_AREA_SHAPES_CIRCLE = 8821;
inline constexpr int CMD_POLYGON = 8822;
inline constexpr int CMD_FONT_SIZE = 863;
inline constexpr int CMD_FONT_CURVE = 864;
inline constexpr int CMD_BASE_FONT = 865;
inline constexpr int CMD_EMBED = 885;
inline constexpr int CMD_NO_EMBED = 886;
inline constexpr int CMD_IMAGE_VSPACE = 872;
inline constexpr int CMD_IMAGE_HSPACE = 873;
// Not the same command as CMD_ALIGNMENT_CENTER, 532: a handler or table entry for one does not
// cover the other.
inline constexpr int CMD_NETSCAPE_CENTER = 870;

// IExplorer menu.
inline constexpr int CMD_BACKGROUND_SOUND = 2063;
inline constexpr int CMD_INFINITELY_LOOP_SOUND = 2064;
inline constexpr int CMD_NUMBER_OF_LOOPS = 2068;
inline constexpr int CMD_WATERMARK_BGPROPERTIES = 2072;
inline constexpr int CMD_LEFT_MARGIN = 2071;
inline constexpr int CMD_TOP_MARGIN = 2070;
// Its parts lie on both sides of it, face 2073 and color 2074 below, size 2077 above. CMD_FONT,
// 40, in the Edit menu and CMD_FONT_SIZE, 863, in the Netscape menu are separate commands.
inline constexpr int CMD_IEXPLORER_FONT = 2076;
inline constexpr int CMD_FACE = 2073;
inline constexpr int CMD_COLOR = 2074;
inline constexpr int CMD_FONT_PARAMETERS_SIZE = 2077;
inline constexpr int CMD_INLINE_VIDEO_AVI = 2065;
inline constexpr int CMD_VIDEO_CONTROLS = 2066;
inline constexpr int CMD_MARQUEE = 2067;
// Scroll, slide and alternate are 2051 to 2053, and the two directions follow at once at 2054 and
// 2055, so each group needs its own bounds.
inline constexpr int CMD_SCROLL = 2051;
inline constexpr int CMD_SLIDE = 2052;
inline constexpr int CMD_ALTERNATE = 2053;
inline constexpr int CMD_MARQUEE_DIRECTION_LEFT = 2054;
inline constexpr int CMD_MARQUEE_DIRECTION_RIGHT = 2055;
inline constexpr int CMD_SCROLL_AMOUNT = 2056;
inline constexpr int CMD_SCROLL_DELAY = 2057;
inline constexpr int CMD_BORDER_COLOR = 2060;
inline constexpr int CMD_BORDER_DARK_COLOR = 2061;
inline constexpr int CMD_BORDER_LIGHT_COLOR = 2062;

// Java menu.
inline constexpr int CMD_JAVA_APPLET = 884;
inline constexpr int CMD_NAME_VALUE_PARAMETERS = 8901;
inline constexpr int CMD_SOURCE_CODE = 8840;
inline constexpr int CMD_JAVASCRIPT = 8902;
inline constexpr int CMD_FUNCTION_STUB = 8903;
// The six event commands run from 8920 to 8925 in the order of these lines; 8925 is also the
// highest number in this header.
inline constexpr int CMD_ONLOAD = 8920;
inline constexpr int CMD_ONCLICK = 8921;
inline constexpr int CMD_ONFOCUS = 8922;
inline constexpr int CMD_ONBLUR = 8923;
inline constexpr int CMD_ONMOUSEOVER = 8924;
inline constexpr int CMD_ONSUBMIT = 8925;
inline constexpr int CMD_GOTO_LINE = 8904;

// Tools menu.
inline constexpr int CMD_TEST_PAGE = 801;
inline constexpr int CMD_BROWSERS_SETUP = 802;
inline constexpr int CMD_OWNER_DETAILS = 51;
inline constexpr int CMD_NAME_HEADINGS = 521;
inline constexpr int CMD_TABLE_OF_CONTENTS = 52;
inline constexpr int CMD_INSERT_CUSTOM_COLOUR = 93;
// Options::AccessChecks, 0 by default, decides whether the check includes the accessibility
// checks, so the same number can give a longer or shorter list of findings.
inline constexpr int CMD_CHECK_PAGE = 1100;
inline constexpr int CMD_TIDY_PAGE = 1101;
// The findings list of Check Page: the next and previous finding (F4, Shift+F4), a row activated
// (lParam: the row) and the list closed.
inline constexpr int CMD_NEXT_FINDING = 1102;
inline constexpr int CMD_PREVIOUS_FINDING = 1103;
// The number alone does not say which finding is meant: the sender has to put the row in lParam,
// unlike for the two stepping commands above.
inline constexpr int CMD_GO_TO_FINDING = 1104;
inline constexpr int CMD_CLOSE_FINDINGS = 1105;

// Help menu.
inline constexpr int CMD_HELP = 90;
inline constexpr int CMD_ABOUT = 91;

// Not in the menu resource: the recent-files items, added at run time, and the browser reload.
inline constexpr int CMD_OPEN_RECENT = 160;
// First and last give five items, 161 to 165, so the item at index i is 161 + i and the fourth,
// index 3, is 164. The value 160 just below is CMD_OPEN_RECENT and no item, so an index must be
// taken from this constant.
inline constexpr int CMD_RECENT_FIRST = 161;
inline constexpr int CMD_RECENT_LAST = 165;
// Continues the Tools menu's 801 and 802 in number only, so 803 is taken when that menu needs a
// new one.
inline constexpr int CMD_BROWSER_RELOAD = 803;

}   // namespace base
