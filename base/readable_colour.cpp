// Luminance after the sRGB definition; lightness moves in the HSL model, which keeps the hue.
#include "base/readable_colour.h"

#include <algorithm>
#include <cmath>

namespace base {

namespace {

// Measures the contrast between two colours and shifts a colour's lightness until that contrast is
// enough. Packed colours go through toHsl, only the lightness is changed there, and toRgb rounds
// them back to whole bytes. ContrastRatio works on the packed form, so the loop in ReadableOn
// judges the very colour it returns.
struct Hsl {
    double hue, saturation, lightness;   // hue in turns (0 to 1)
};

double channel(Rgb colour, int shift) { return static_cast<double>((colour >> shift) & 0xFF) / 255.0; }

double linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double luminance(Rgb colour) {
    return 0.2126 * linear(channel(colour, 16)) + 0.7152 * linear(channel(colour, 8)) +
           0.0722 * linear(channel(colour, 0));
}

Hsl toHsl(Rgb colour) {
    const double r = channel(colour, 16), g = channel(colour, 8), b = channel(colour, 0);
    const double high = std::max({r, g, b}), low = std::min({r, g, b});
    const double lightness = (high + low) / 2;
    const double span = high - low;
    if (span == 0) return {0, 0, lightness};
    // The divisor is 0 only for black and white, and those have left with the greys above.
    const double saturation = span / (1 - std::abs(2 * lightness - 1));
    double hue;
    // With red highest, g - b may be negative, hence the 6 added before the remainder: 0xFF0080
    // gives -0.502 + 6 = 5.498 sixths of a turn.
    if (high == r)
        hue = std::fmod((g - b) / span + 6, 6);
    else if (high == g)
        hue = (b - r) / span + 2;
    else
        hue = (r - g) / span + 4;
    return {hue / 6, saturation, lightness};
}

Rgb toRgb(const Hsl& hsl) {
    const double chroma = (1 - std::abs(2 * hsl.lightness - 1)) * hsl.saturation;
    const double sector = hsl.hue * 6;
    const double second = chroma * (1 - std::abs(std::fmod(sector, 2) - 1));
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(sector) % 6) {
    case 0: r = chroma, g = second; break;
    case 1: r = second, g = chroma; break;
    case 2: g = chroma, b = second; break;
    case 3: g = second, b = chroma; break;
    case 4: r = second, b = chroma; break;
    default: r = chroma, b = second; break;
    }
    const double lift = hsl.lightness - chroma / 2;
    const auto byte = [lift](double c) {
        return static_cast<Rgb>(std::clamp(std::lround((c + lift) * 255), 0L, 255L));
    };
    return byte(r) << 16 | byte(g) << 8 | byte(b);
}

}   // namespace

// The 0.05 keeps the divisor above zero for black: white on black gives 1.05 / 0.05 = 21. The
// order of the arguments does not matter.
double ContrastRatio(Rgb a, Rgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDarkBackground(Rgb background, Rgb text) { return luminance(background) < luminance(text); }

Rgb MirroredLightness(Rgb colour) {
    Hsl hsl = toHsl(colour);
    hsl.lightness = 1 - hsl.lightness;
    return toRgb(hsl);
}

Rgb ReadableOn(Rgb colour, Rgb background, double ratio) {
    // Chosen once, so the steps never turn back. On 0x808080 white reaches about 3.9 and black
    // 5.3, so the colour is darkened.
    const bool lighter = ContrastRatio(0xFFFFFF, background) >= ContrastRatio(0x000000, background);
    Hsl hsl = toHsl(colour);
    Rgb moved = colour;
    // A hundred small steps reach white or black, which read best on the background.
    for (int step = 0; step < 100 && ContrastRatio(moved, background) < ratio; ++step) {
        // Steps from the unrounded value, not from the rounded colour, so rounding errors do not
        // add up and shift the hue.
        hsl.lightness = std::clamp(hsl.lightness + (lighter ? 0.01 : -0.01), 0.0, 1.0);
        moved = toRgb(hsl);
    }
    return moved;
}

}   // namespace base
