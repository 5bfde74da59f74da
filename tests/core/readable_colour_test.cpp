// The colour rule of the page on light and dark palettes: contrast as measured, and colours
// moved only as far as they must to read.
#include <gtest/gtest.h>

#include "base/readable_colour.h"

using base::ContrastRatio;
using base::Rgb;

namespace {

int red(Rgb c) { return static_cast<int>(c >> 16 & 0xFF); }
int green(Rgb c) { return static_cast<int>(c >> 8 & 0xFF); }
int blue(Rgb c) { return static_cast<int>(c & 0xFF); }

}   // namespace

TEST(ReadableColour, ContrastAsMeasured) {
    EXPECT_DOUBLE_EQ(ContrastRatio(0x000000, 0xFFFFFF), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(0xFFFFFF, 0x000000), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(0x808080, 0x808080), 1.0);
    EXPECT_NEAR(ContrastRatio(0x767676, 0xFFFFFF), 4.54, 0.01);   // the lightest grey that reads on white
    EXPECT_TRUE(base::IsDarkBackground(0x2A2A2A, 0xFFFFFF));
    EXPECT_FALSE(base::IsDarkBackground(0xEFEFEF, 0x000000));
}

TEST(ReadableColour, MirroringKeepsTheHue) {
    EXPECT_EQ(base::MirroredLightness(0x000000), 0xFFFFFFu);
    EXPECT_EQ(base::MirroredLightness(0xFFFFFF), 0x000000u);
    const Rgb navy = base::MirroredLightness(0x000080);
    EXPECT_EQ(navy, 0x7F7FFFu);   // navy becomes a light blue
}

TEST(ReadableColour, MovesAColourOnlyUntilItReads) {
    struct Case {
        const char* rule;
        Rgb colour, background;
        bool unchanged;
    };
    const Case cases[] = {
        {"navy reads on white", 0x000080, 0xFFFFFF, true},
        {"black on dark grey becomes light", 0x000000, 0x2A2A2A, false},
        {"navy on a dark page becomes lighter blue", 0x000080, 0x1E1E1E, false},
        {"red is a little too light for white", 0xFF0000, 0xFFFFFF, false},
        {"olive is a little too light for white", 0x808000, 0xFFFFFF, false},
        {"a light blue reads on a dark page", 0x8080FF, 0x202020, true},
        {"teal on a mid-dark page", 0x008080, 0x3C3F41, false},
        {"on mid grey, black or white is the only choice", 0x808080, 0x777777, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        const Rgb moved = base::ReadableOn(c.colour, c.background);
        EXPECT_GE(ContrastRatio(moved, c.background), base::READABLE_CONTRAST);
        if (c.unchanged) {
            EXPECT_EQ(moved, c.colour);
            continue;
        }
        EXPECT_NE(moved, c.colour);
        // The hue stays: the strongest channel of a coloured colour is still the strongest.
        const int r = red(c.colour), g = green(c.colour), b = blue(c.colour);
        if (b > r && b > g) {
            EXPECT_TRUE(blue(moved) >= red(moved) && blue(moved) >= green(moved));
        }
        if (r > g && r > b) {
            EXPECT_TRUE(red(moved) >= green(moved) && red(moved) >= blue(moved));
        }
    }
}
