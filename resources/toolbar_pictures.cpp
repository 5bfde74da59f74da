// The toolbar's button pictures, drawn for this program on a 32 x 32 grid. Outlines are 2 units
// wide on odd coordinates, so that they fall on whole pixels at 16 x 16 and at 32 x 32.
#include "resources/toolbar_pictures.h"

namespace resources {

namespace {

using platform::Draw;
using platform::DrawStep;
using platform::NO_COLOUR;

// Builds the toolbar's pictures as constant lists of drawing steps and hands them out through one
// function. Small helpers make the steps, each picture is an array of them, and PICTURES gathers
// the arrays in the order of TOOLBAR_BUTTONS. Steps run in sequence, so later shapes cover earlier
// ones, and a pen or fill holds until the next one replaces it. Each picture therefore begins by
// setting both. INK comes from the platform's button text colour, while the other colours are
// fixed as 0xRRGGBB.
constexpr std::int32_t INK = platform::BUTTON_TEXT;
constexpr std::int32_t PAPER = 0xFFFFFF;
constexpr std::int32_t BLUE = 0x2A62C9;
constexpr std::int32_t PALE_BLUE = 0xC9DDF7;
constexpr std::int32_t SKY = 0xBFE0FF;
constexpr std::int32_t GREEN = 0x3C9A48;
constexpr std::int32_t YELLOW = 0xF6CF57;
constexpr std::int32_t DARK_YELLOW = 0xD19B22;
constexpr std::int32_t RED = 0xC93A3A;
constexpr std::int32_t GREY = 0x7A7F87;
constexpr std::int32_t LIGHT_GREY = 0xD5D8DC;
constexpr std::int32_t BROWN = 0xA8743A;

// The default width of 2 suits odd coordinates: a line at x = 7 covers 6 to 8, which is exactly
// pixel 3 at 16 x 16. At x = 8 it would cover 7 to 9 and straddle two pixels.
constexpr DrawStep pen(std::int32_t colour, std::int32_t width = 2) { return {Draw::Pen, {colour, width}}; }
constexpr DrawStep fill(std::int32_t colour) { return {Draw::Fill, {colour}}; }
constexpr DrawStep move(std::int32_t x, std::int32_t y) { return {Draw::Move, {x, y}}; }
constexpr DrawStep line(std::int32_t x, std::int32_t y) { return {Draw::Line, {x, y}}; }
// Ends a path by joining it to its start, for shapes with an inside; strokePath ends one that
// stays open. A path begun with move needs one of the two, while rect, ellipse and arc stand
// alone.
constexpr DrawStep closePath() { return {Draw::Close}; }
constexpr DrawStep strokePath() { return {Draw::Stroke}; }
constexpr DrawStep rect(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
    return {Draw::Rect, {x, y, w, h}};
}
constexpr DrawStep ellipse(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
    return {Draw::Ellipse, {x, y, w, h}};
}
// Angles are in degrees, counted anticlockwise from three o'clock, and a negative span runs
// clockwise. The box is that of the whole ellipse, not of the visible piece.
constexpr DrawStep arc(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::int32_t start,
                       std::int32_t span) {
    return {Draw::Arc, {x, y, w, h, start, span}};
}
// Unlike arc, this continues the current path, so the point before it should be where the arc
// starts.
constexpr DrawStep arcTo(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::int32_t start,
                         std::int32_t span) {
    return {Draw::ArcTo, {x, y, w, h, start, span}};
}

// One line for each shape, as the picture is drawn.
// clang-format off
constexpr DrawStep NEW_PAGE[] = {
    fill(PAPER), pen(INK), move(7, 3), line(19, 3), line(25, 9), line(25, 29), line(7, 29), closePath(),
    fill(LIGHT_GREY), move(19, 3), line(19, 9), line(25, 9), closePath(),
};
// The back comes first and the front flap covers it; both share the corners at (3, 27) and (25,
// 27).
constexpr DrawStep OPEN[] = {
    fill(DARK_YELLOW), pen(INK), move(3, 7), line(11, 7), line(14, 10), line(25, 10), line(25, 27), line(3, 27), closePath(),
    fill(YELLOW), move(3, 27), line(8, 15), line(30, 15), line(25, 27), closePath(),
};
// The pen is switched off for the small slot, so that it gets no outline, and has to be set again
// for the label.
constexpr DrawStep SAVE[] = {
    fill(BLUE), pen(INK), move(3, 3), line(25, 3), line(29, 7), line(29, 29), line(3, 29), closePath(),
    fill(LIGHT_GREY), rect(9, 3, 14, 9),
    fill(BLUE), pen(NO_COLOUR), rect(17, 5, 4, 5),
    fill(PAPER), pen(INK), rect(7, 17, 18, 12),
};
// The picture is symmetrical about x = 16: the blades cross there, and the rings span 3 to 13 and
// 19 to 29.
constexpr DrawStep CUT[] = {
    fill(NO_COLOUR), pen(GREY, 3), move(12, 20), line(23, 3), strokePath(), move(20, 20), line(9, 3), strokePath(),
    pen(RED), ellipse(3, 19, 10, 10), ellipse(19, 19, 10, 10),
};
// The second sheet is the first moved by (10, 6) and hides part of it, so the text lines are
// placed on the second.
constexpr DrawStep COPY[] = {
    fill(PAPER), pen(INK), rect(3, 3, 16, 20), rect(13, 9, 16, 20),
    pen(GREY), move(17, 15), line(25, 15), strokePath(), move(17, 19), line(25, 19), strokePath(), move(17, 23), line(23, 23), strokePath(),
};
constexpr DrawStep PASTE[] = {
    fill(BROWN), pen(INK), rect(5, 5, 20, 25),
    fill(LIGHT_GREY), rect(11, 3, 8, 5),
    fill(PAPER), rect(15, 13, 14, 17),
    pen(GREY), move(18, 19), line(26, 19), strokePath(), move(18, 23), line(25, 23), strokePath(),
};
// The hills keep to x 4 to 28 and end at y = 26, the inner edges of the frame's 2-unit outline, so
// they do not paint over it.
constexpr DrawStep PICTURE[] = {
    fill(SKY), pen(INK), rect(3, 5, 26, 22),
    fill(YELLOW), pen(NO_COLOUR), ellipse(20, 9, 6, 6),
    fill(GREEN), move(4, 26), line(12, 14), line(18, 21), line(22, 17), line(28, 26), closePath(),
};
// The links overlap from x = 14 to 18; without a fill, both outlines show there.
constexpr DrawStep LINK[] = {
    fill(NO_COLOUR), pen(BLUE, 3), ellipse(2, 10, 16, 12), ellipse(14, 10, 16, 12),
};
// The arc starts at (5, 20), passes the bottom at (16, 29), where the shank ends, and stops at
// (27, 20). The barbs have their points at those same two ends.
constexpr DrawStep ANCHOR[] = {
    fill(NO_COLOUR), pen(BLUE), ellipse(13, 2, 6, 6),
    move(16, 8), line(16, 29), strokePath(), move(10, 13), line(22, 13), strokePath(),
    arc(5, 11, 22, 18, 180, 180),
    move(3, 17), line(5, 20), line(8, 18), strokePath(), move(29, 17), line(27, 20), line(24, 18), strokePath(),
};
// Each bowl is a clockwise half circle that starts where the line before it stops: the upper box
// has its centre at (17, 10), so the arc runs from (17, 5) to (17, 15).
constexpr DrawStep BOLD[] = {
    fill(NO_COLOUR), pen(INK, 4),
    move(10, 5), line(17, 5), arcTo(12, 5, 10, 10, 90, -180), line(10, 15), closePath(),
    move(10, 15), line(18, 15), arcTo(12, 15, 12, 12, 90, -180), line(10, 27), closePath(),
};
constexpr DrawStep ITALICS[] = {
    fill(NO_COLOUR), pen(INK, 4), move(19, 6), line(13, 26), strokePath(),
    pen(INK), move(14, 5), line(24, 5), strokePath(), move(8, 27), line(18, 27), strokePath(),
};
constexpr DrawStep PARAGRAPH[] = {
    fill(INK), pen(NO_COLOUR), ellipse(6, 5, 12, 12), rect(12, 5, 14, 3), rect(15, 5, 3, 23), rect(22, 5, 3, 23),
};
// The three heading pictures repeat the same steps for the letter, so a change to it has to be
// made in all three. Its stems are 4 wide on even coordinates: x = 4 covers 2 to 6, whole pixels
// at both sizes.
constexpr DrawStep HEADING_1[] = {
    fill(NO_COLOUR), pen(INK, 4), move(4, 5), line(4, 27), strokePath(), move(16, 5), line(16, 27), strokePath(),
    move(4, 16), line(16, 16), strokePath(),
    pen(BLUE), move(23, 17), line(26, 15), line(26, 29), strokePath(),
};
constexpr DrawStep HEADING_2[] = {
    fill(NO_COLOUR), pen(INK, 4), move(4, 5), line(4, 27), strokePath(), move(16, 5), line(16, 27), strokePath(),
    move(4, 16), line(16, 16), strokePath(),
    pen(BLUE), move(21, 15), line(28, 15), line(28, 22), line(21, 22), line(21, 29), line(28, 29), strokePath(),
};
constexpr DrawStep HEADING_3[] = {
    fill(NO_COLOUR), pen(INK, 4), move(4, 5), line(4, 27), strokePath(), move(16, 5), line(16, 27), strokePath(),
    move(4, 16), line(16, 16), strokePath(),
    pen(BLUE), move(21, 15), line(28, 15), line(28, 29), line(21, 29), strokePath(), move(22, 22), line(28, 22), strokePath(),
};
constexpr DrawStep RULE[] = {
    fill(NO_COLOUR), pen(GREY), move(5, 7), line(27, 7), strokePath(), move(5, 25), line(21, 25), strokePath(),
    fill(INK), pen(NO_COLOUR), rect(2, 14, 28, 4),
};
// The shaft stops at x = 9, inside the arrowhead that reaches back to 11, so no gap shows between
// them.
constexpr DrawStep LINE_BREAK[] = {
    fill(NO_COLOUR), pen(BLUE, 3), move(25, 5), line(25, 19), line(9, 19), strokePath(),
    fill(BLUE), pen(NO_COLOUR), move(3, 19), line(11, 12), line(11, 26), closePath(),
};
constexpr DrawStep ALIGN_LEFT[] = {
    fill(NO_COLOUR), pen(INK), move(3, 5), line(29, 5), strokePath(), move(3, 11), line(21, 11), strokePath(),
    move(3, 17), line(27, 17), strokePath(), move(3, 23), line(17, 23), strokePath(), move(3, 29), line(25, 29), strokePath(),
};
// The ends of each row add up to 32, as in 7 + 25 and 9 + 23, which centres it on the grid.
constexpr DrawStep ALIGN_CENTRE[] = {
    fill(NO_COLOUR), pen(INK), move(3, 5), line(29, 5), strokePath(), move(7, 11), line(25, 11), strokePath(),
    move(5, 17), line(27, 17), strokePath(), move(9, 23), line(23, 23), strokePath(), move(6, 29), line(26, 29), strokePath(),
};
// This is ALIGN_LEFT mirrored about x = 16: a row ending at 21 there starts at 11 here.
constexpr DrawStep ALIGN_RIGHT[] = {
    fill(NO_COLOUR), pen(INK), move(3, 5), line(29, 5), strokePath(), move(11, 11), line(29, 11), strokePath(),
    move(5, 17), line(29, 17), strokePath(), move(15, 23), line(29, 23), strokePath(), move(7, 29), line(29, 29), strokePath(),
};
constexpr DrawStep BULLETED_LIST[] = {
    fill(BLUE), pen(NO_COLOUR), ellipse(3, 4, 7, 7), ellipse(3, 13, 7, 7), ellipse(3, 22, 7, 7),
    fill(NO_COLOUR), pen(INK), move(13, 7), line(29, 7), strokePath(), move(13, 17), line(29, 17), strokePath(),
    move(13, 25), line(27, 25), strokePath(),
};
// The digits are open paths in three bands, and each text line runs at the odd coordinate near the
// middle of its digit.
constexpr DrawStep NUMBERED_LIST[] = {
    fill(NO_COLOUR), pen(BLUE),
    move(4, 3), line(6, 2), line(6, 9), strokePath(),
    move(3, 12), line(8, 12), line(8, 15), line(3, 15), line(3, 19), line(8, 19), strokePath(),
    move(3, 23), line(8, 23), line(8, 30), line(3, 30), strokePath(), move(4, 27), line(8, 27), strokePath(),
    pen(INK), move(13, 5), line(29, 5), strokePath(), move(13, 15), line(29, 15), strokePath(),
    move(13, 27), line(27, 27), strokePath(),
};
// The grid lines come last, since the fills of the page and heading row would cover them.
constexpr DrawStep TABLE[] = {
    fill(PAPER), pen(INK), rect(3, 5, 26, 22),
    fill(PALE_BLUE), rect(3, 5, 26, 6),
    fill(NO_COLOUR), move(3, 19), line(29, 19), strokePath(), move(11, 5), line(11, 27), strokePath(), move(21, 5), line(21, 27), strokePath(),
};
// The coloured band, y 11 to 19, is the middle row of TABLE's grid; the column lines follow it so
// that they stay visible across it.
constexpr DrawStep TABLE_ROW[] = {
    fill(PAPER), pen(INK), rect(3, 5, 26, 22),
    fill(BLUE), rect(3, 11, 26, 8),
    fill(NO_COLOUR), move(11, 5), line(11, 27), strokePath(), move(21, 5), line(21, 27), strokePath(),
};
constexpr DrawStep TABLE_HEADING[] = {
    fill(PALE_BLUE), pen(INK), rect(3, 7, 26, 18),
    fill(NO_COLOUR), pen(BLUE), move(7, 11), line(15, 11), strokePath(), move(11, 11), line(11, 21), strokePath(),
    move(18, 11), line(18, 21), strokePath(), move(25, 11), line(25, 21), strokePath(), move(18, 16), line(25, 16), strokePath(),
};
constexpr DrawStep TABLE_DATA[] = {
    fill(PAPER), pen(INK), rect(3, 7, 26, 18),
    fill(NO_COLOUR), move(7, 11), line(15, 11), strokePath(), move(11, 11), line(11, 21), strokePath(),
    move(18, 11), line(22, 11), line(25, 14), line(25, 18), line(22, 21), line(18, 21), closePath(),
};
constexpr DrawStep BROWSER[] = {
    fill(SKY), pen(BLUE), ellipse(3, 3, 26, 26),
    fill(NO_COLOUR), ellipse(10, 3, 12, 26),
    move(3, 16), line(29, 16), strokePath(), move(5, 10), line(27, 10), strokePath(), move(5, 22), line(27, 22), strokePath(),
};

// clang-format on

constexpr platform::Picture PICTURES[] = {
    NEW_PAGE,      OPEN,   SAVE,       CUT,           COPY,         PASTE,       PICTURE,
    LINK,          ANCHOR, BOLD,       ITALICS,       PARAGRAPH,    HEADING_1,   HEADING_2,
    HEADING_3,     RULE,   LINE_BREAK, ALIGN_LEFT,    ALIGN_CENTRE, ALIGN_RIGHT, BULLETED_LIST,
    NUMBERED_LIST, TABLE,  TABLE_ROW,  TABLE_HEADING, TABLE_DATA,   BROWSER,
};

}   // namespace

// The span refers to a constant array that lives as long as the program, so callers may keep it. A
// picture's index is its button's index in TOOLBAR_BUTTONS, not its slot.
std::span<const platform::Picture> toolbarPictures() { return PICTURES; }

}   // namespace resources
