// Sizes: a negative height is the character height, the whole points of |height| x 72 / 96; a
// positive one is the cell height (ascent and descent), scaled by the face's own proportion of
// cell to character height. A width other than 0 is an average character width in pixels at
// 96 dots per inch, shown as the face stretched to it. Weights are the same 1 to 1000 scale.
#include "platform/qt/qt_font.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/qt/qt_text.h"

namespace platform::qt {

namespace {

constexpr double DOTS_PER_INCH = 96.0;
constexpr double POINTS_PER_INCH = 72.0;
constexpr int LARGEST_STRETCH = 4000;
constexpr int LARGEST_WEIGHT = 1000;

// The face at a character height of the given pixels.
QFont atPixels(QFont font, double pixels) {
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    return font;
}

// The character height in pixels at 96 dots per inch that a description's height stands for.
double characterPixels(const QFont& face, int height) {
    if (height < 0) return base::PointsOfHeight(height) * DOTS_PER_INCH / POINTS_PER_INCH;
    const QFontMetricsF metrics(atPixels(face, height));
    return metrics.height() > 0 ? height * height / metrics.height() : height;
}

double averageWidth(const QFont& face, double pixels) {
    return QFontMetricsF(atPixels(face, pixels)).averageCharWidth();
}

}   // namespace

QFont fontOf(const base::FontDescription& description) {
    QFont font = description.faceName.empty() ? QFontDatabase::systemFont(QFontDatabase::FixedFont)
                                              : QFont(toQString(description.faceName));
    font.setStretch(QFont::AnyStretch);
    double pixels = font.pointSizeF() * DOTS_PER_INCH / POINTS_PER_INCH;
    if (description.height != 0) {
        pixels = characterPixels(font, description.height);
        font.setPointSize(std::max(1, static_cast<int>(std::lround(pixels * POINTS_PER_INCH / DOTS_PER_INCH))));
    }
    if (description.width != 0) {
        const double natural = averageWidth(font, pixels);
        if (natural > 0)
            font.setStretch(std::clamp(static_cast<int>(std::lround(std::abs(description.width) * 100.0 / natural)), 1,
                                       LARGEST_STRETCH));
    }
    font.setWeight(static_cast<QFont::Weight>(description.weight <= 0 ? base::FONT_NORMAL
                                                                      : std::min(description.weight, LARGEST_WEIGHT)));
    font.setItalic(description.italic != 0);
    font.setUnderline(description.underline != 0);
    font.setStrikeOut(description.strikeOut != 0);
    return font;
}

base::FontDescription descriptionOf(const QFont& font) {
    base::FontDescription description;
    description.faceName = toBytes(font.family());
    const double points =
        font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * POINTS_PER_INCH / DOTS_PER_INCH;
    description.height = base::HeightOfPoints(points);
    const int stretch = font.stretch();
    if (stretch != QFont::AnyStretch && stretch != QFont::Unstretched) {
        QFont natural = font;
        natural.setStretch(QFont::AnyStretch);
        description.width =
            static_cast<int>(std::lround(averageWidth(natural, std::abs(description.height)) * stretch / 100.0));
    }
    description.weight = font.weight();
    description.italic = font.italic() ? 1 : 0;
    description.underline = font.underline() ? 1 : 0;
    description.strikeOut = font.strikeOut() ? 1 : 0;
    return description;
}

}   // namespace platform::qt
