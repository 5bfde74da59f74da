// The editor font: section Font read when the window is made, the font chooser, and the keys
// written after it.
#include <gtest/gtest.h>

#include "base/app_state.h"
#include "base/commands.h"
#include "base/editor_font.h"
#include "base/utf8.h"
#include "tests/core/harness.h"

using base::FontDescription;
using testing_support::Harness;

// At 96 dots per inch a point is 96/72 pixels, and the height is the rounded result made negative.
// 10 points are 13.33 pixels and give -13, 11 are 14.67 and give -15, and 10.5 are exactly 14.
TEST(EditorFont, HeightsAndPointsAt96DotsPerInch) {
    const std::pair<double, int> stored[] = {{10, -13}, {11, -15},   {12, -16}, {9, -12},
                                             {8, -11},  {10.5, -14}, {72, -96}};
    for (const auto& [points, height] : stored) EXPECT_EQ(base::HeightOfPoints(points), height) << points;
    // The way back multiplies by 72/96 and rounds to whole points: 13 pixels are 9.75 and show as
    // 10, 15 are 11.25 and show as 11. One pixel is 0.75 points and shows as 1, not 0.
    const std::pair<int, int> shown[] = {{-13, 10}, {-15, 11}, {-16, 12}, {-12, 9}, {-11, 8}, {-96, 72}, {-1, 1}};
    for (const auto& [height, points] : shown) EXPECT_EQ(base::PointsOfHeight(height), points) << height;
}

TEST(EditorFont, ReadWhenTheWindowIsMade) {
    struct Case {
        const char* rule;
        const char* settings;
        FontDescription expected;
    };
    // A description with nothing filled in stands for the system's fixed-width font. The empty
    // face name in the next one means the same font, but at a set height.
    const FontDescription system;
    const FontDescription tenPoints{"", base::TEN_POINTS};
    const std::string longFace = "Courier New" + std::string(30, 'x');
    // The table below keeps only a pointer into this string, so it has to be a named variable that
    // outlives the table. The face in it has 11 + 30 = 41 bytes.
    const std::string longFaceSettings = "[Font]\r\nTextFaceName=" + longFace + "\r\nTextHeight=-13\r\n";
    // Two of the numbers wrap. TextItalics=256 has only zeros in its low 8 bits and reads as 0.
    // TextHeight=99999 becomes 99999 - 65536 = 34463, which as a signed 16-bit number is -31073,
    // far beyond the 500 pixels allowed. Members left out of an expected description keep their
    // defaults.
    const Case cases[] = {
        {"a fresh file gives the system's fixed-width font", "", system},
        {"every key read",
         "[Font]\r\nTextHeight=-15\r\nTextWidth=7\r\nTextBold=700\r\nTextItalics=1\r\nTextFaceName=Courier New\r\n",
         {"Courier New", -15, 7, 700, 1}},
        {"keys without a face name give the system font",
         "[Font]\r\nTextHeight=-15\r\nTextWidth=7\r\nTextBold=700\r\nTextItalics=1\r\n", system},
        {"an empty face name gives the system font", "[Font]\r\nTextFaceName=\r\nTextHeight=-15\r\n", system},
        {"keys left out keep the system font's values; italics keep their low 8 bits",
         "[font]\r\ntextfacename=courier new\r\nTextHeight=-13\r\nTextItalics=256\r\n",
         {"courier new", -13, 0, base::FONT_NORMAL, 0}},
        {"a positive height is a cell height",
         "[Font]\r\nTextFaceName=Courier New\r\nTextHeight=20\r\n",
         {"Courier New", 20}},
        {"a face that is not installed: the system font at 10 points",
         "[Font]\r\nTextFaceName=No Such Face\r\nTextHeight=-20\r\nTextBold=700\r\n", tenPoints},
        {"a height of 0: the system font at 10 points", "[Font]\r\nTextFaceName=Courier New\r\nTextHeight=0\r\n",
         tenPoints},
        {"a missing height is 0 too", "[Font]\r\nTextFaceName=Courier New\r\n", tenPoints},
        {"more than 500 pixels: the system font at 10 points",
         "[Font]\r\nTextFaceName=Courier New\r\nTextHeight=-501\r\n", tenPoints},
        {"garbage in the numbers reads as 0",
         "[Font]\r\nTextFaceName=Courier New\r\nTextHeight=-13\r\nTextBold=\xff\xfe\r\n",
         {"Courier New", -13, 0, 0, 0}},
        {"a height beyond 16 bits wraps, and is then absurd",
         "[Font]\r\nTextFaceName=Courier New\r\nTextHeight=99999\r\n", tenPoints},
        {"a face name longer than 31 bytes is cut, and then not installed", longFaceSettings.c_str(), tenPoints},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // The font is read while the window is made, so each case needs a window of its own.
        Harness h("", c.settings);
        EXPECT_EQ(h.edit().font(), c.expected);
        // The control and the application state must name the same font, because the chooser and
        // the control would otherwise disagree about what is shown.
        EXPECT_EQ(base::app().editorFont, c.expected);
    }
}

TEST(EditorFont, FaceNamesAreCutWhole) {
    struct Case {
        const char* rule;
        std::string face, cut;
    };
    // In the third case the two bytes of the accented letter are bytes 31 and 32. A cut at 31
    // would leave half a character, so the result goes back to 30 bytes. In the fourth case
    // \xE9\xE9 is no UTF-8 character, so the full 31 bytes stay.
    const Case cases[] = {
        {"31 bytes stay", std::string(31, 'a'), std::string(31, 'a')},
        {"the 32nd byte goes", std::string(32, 'a'), std::string(31, 'a')},
        {"a UTF-8 character across the cut goes whole", std::string(30, 'a') + "\xC3\xA9z", std::string(30, 'a')},
        {"bytes that are no UTF-8 are cut where they fall", std::string(30, 'a') + "\xE9\xE9",
         std::string(30, 'a') + "\xE9"},
    };
    for (const Case& c : cases) EXPECT_EQ(base::cutWhole(c.face, base::FACE_NAME_LENGTH), c.cut) << c.rule;
}

TEST(EditorFont, TheChosenFontIsShownAndStored) {
    Harness h;
    // The 1 after the italics value is the underline. The control has to show it, but the settings
    // have no key for it.
    h.platform.fontAnswers.push_back(FontDescription{"Courier New", -13, 0, 700, 0, 1, 0});
    h.command(base::CMD_FONT);
    ASSERT_EQ(h.platform.fontRequests.size(), 1u);
    // The chooser opens with the font in use, which with empty settings is the default
    // description.
    EXPECT_EQ(h.platform.fontRequests[0], FontDescription{});
    EXPECT_EQ(h.edit().font(), (FontDescription{"Courier New", -13, 0, 700, 0, 1, 0}));
    EXPECT_EQ(
        h.settings(),
        "[Font]\r\nTextHeight=-13\r\nTextWidth=0\r\nTextBold=700\r\nTextItalics=0\r\nTextFaceName=Courier New\r\n");

    // The next start shows the stored font, without the underline of the last run.
    Harness next("", h.settings());
    EXPECT_EQ(next.edit().font(), (FontDescription{"Courier New", -13, 0, 700, 0}));
    next.platform.fontAnswers.push_back(FontDescription{"DejaVu Sans Mono", -15, 0, 400, 1});
    next.command(base::CMD_FONT);
    // The chooser now starts from the font read back from the settings, not from the system font.
    EXPECT_EQ(next.platform.fontRequests[0], (FontDescription{"Courier New", -13, 0, 700, 0}));
    // The second choice replaces the values in place; a second section or a repeated key would
    // make this comparison fail.
    EXPECT_EQ(next.settings(),
              "[Font]\r\nTextHeight=-15\r\nTextWidth=0\r\nTextBold=400\r\nTextItalics=1\r\n"
              "TextFaceName=DejaVu Sans Mono\r\n");
}

TEST(EditorFont, CancelChangesAndWritesNothing) {
    // Size is not among the keys the font command writes, and three of its own keys are left out
    // here. Comparing the text as a whole shows that nothing is dropped, added or reordered.
    const std::string settings = "[Font]\r\nTextFaceName=Courier New\r\nTextHeight=-15\r\nSize=3\r\n";
    Harness h("", settings);
    // No answer is queued for the chooser, and the headless backend then acts as if the user had
    // cancelled.
    h.command(base::CMD_FONT);
    EXPECT_EQ(h.platform.fontRequests.size(), 1u);
    EXPECT_EQ(h.edit().font(), (FontDescription{"Courier New", -15}));
    EXPECT_EQ(h.settings(), settings);
}
