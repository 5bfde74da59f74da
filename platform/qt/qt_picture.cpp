// Drawing the steps of a picture with QPainter, on its grid scaled to the box.
#include "platform/qt/qt_picture.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>

#include <map>
#include <tuple>
#include <utility>

namespace platform::qt {

namespace {

// BUTTON_TEXT is tested before the value is read as RGB, and its ink is returned as it is: lookOf
// has already taken it from the disabled palette group when the picture is greyed.
QColor inkOr(std::int32_t colour, const PictureLook& look) {
    if (colour == BUTTON_TEXT) return look.ink;
    const QColor own = QColor::fromRgb(static_cast<QRgb>(colour));
    if (!look.greyed) return own;
    // A greyed picture: each colour's grey, half-way to the button's face.
    const int grey = qGray(own.rgb());
    // With a face of 240, 240, 240, pure red has a grey of 87 and comes out as 163 in each
    // channel.
    const QColor face = look.face;
    return QColor((grey + face.red()) / 2, (grey + face.green()) / 2, (grey + face.blue()) / 2);
}

// The width is in grid units, since the painter's scale applies to it as well.
QPen penOf(std::int32_t colour, std::int32_t width, const PictureLook& look) {
    if (colour == NO_COLOUR) return Qt::NoPen;
    return QPen(inkOr(colour, look), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

QBrush brushOf(std::int32_t colour, const PictureLook& look) {
    if (colour == NO_COLOUR) return Qt::NoBrush;
    return inkOr(colour, look);
}

// The look of the application's palette now, for a button in the mode.
PictureLook lookOf(QIcon::Mode mode) {
    const QPalette palette = QGuiApplication::palette();
    const bool greyed = mode == QIcon::Disabled;
    const QPalette::ColorGroup group = greyed ? QPalette::Disabled : QPalette::Active;
    return {palette.color(group, QPalette::ButtonText), palette.color(group, QPalette::Button), greyed};
}

// The first four values are left, top, width and height, not two corners.
QRectF boxOf(const DrawStep& step) { return QRectF(step.v[0], step.v[1], step.v[2], step.v[3]); }

class PictureEngine final : public QIconEngine {
public:
    PictureEngine(PaintInBox paint, QList<QSize> sizes) : paint_(std::move(paint)), sizes_(std::move(sizes)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        // The pixmap is made in device pixels: a 16 x 16 rect at a ratio of 2 asks for 32 x 32,
        // which then covers the same 16 x 16 rect without being stretched.
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap drawn = pixmap(rect.size() * scale, mode, state);
        drawn.setDevicePixelRatio(scale);
        painter->drawPixmap(rect, drawn);
    }

    // Drawn again when the palette has changed since.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const PictureLook look = lookOf(mode);
        // The colours are part of the key, so a changed palette misses the old entry and draws
        // anew. Modes other than Disabled share one entry.
        const auto key = std::make_tuple(size.width(), size.height(), look.greyed, look.ink.rgb(), look.face.rgb());
        if (const auto it = drawn_.find(key); it != drawn_.end()) return it->second;
        QPixmap& made = drawn_[key];
        made = draw(size, look);
        return made;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return sizes_; }
    // The copy starts with no pixmaps and draws its own as they are asked for.
    QIconEngine* clone() const override { return new PictureEngine(paint_, sizes_); }

private:
    QPixmap draw(const QSize& size, const PictureLook& look) const {
        QPixmap drawn(size);
        // A new pixmap's contents are undefined until filled, and the steps may leave parts of it
        // bare.
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        paint_(painter, QRectF(QPointF(0, 0), size), look);
        return drawn;
    }

    PaintInBox paint_;
    QList<QSize> sizes_;
    // Drawn once for each size and look.
    std::map<std::tuple<int, int, bool, QRgb, QRgb>, QPixmap> drawn_;
};

}   // namespace

void paintPicture(QPainter& painter, const QRectF& box, Picture picture, const PictureLook& look) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.topLeft());
    painter.scale(box.width() / PICTURE_GRID, box.height() / PICTURE_GRID);
    // Move, Line and ArcTo only gather the path; Close or Stroke draws it with the pen and brush
    // set by then and starts an empty one. Steps gathered after the last of these are not drawn.
    QPainterPath path;
    for (const DrawStep& step : picture) {
        const QPointF point(step.v[0], step.v[1]);
        switch (step.draw) {
        case Draw::Pen: painter.setPen(penOf(step.v[0], step.v[1], look)); break;
        case Draw::Fill: painter.setBrush(brushOf(step.v[0], look)); break;
        case Draw::Move: path.moveTo(point); break;
        case Draw::Line: path.lineTo(point); break;
        case Draw::Close:
            // Close fills the shape as well as outlining it, while Stroke leaves the brush out.
            path.closeSubpath();
            painter.drawPath(path);
            path = QPainterPath();
            break;
        case Draw::Stroke:
            painter.strokePath(path, painter.pen());
            path = QPainterPath();
            break;
        case Draw::Rect: painter.drawRect(boxOf(step)); break;
        case Draw::Ellipse: painter.drawEllipse(boxOf(step)); break;
        // drawArc counts in sixteenths of a degree, so 90 becomes 1440; arcTo below takes whole
        // degrees and joins the arc to the path's current point with a line.
        case Draw::Arc: painter.drawArc(boxOf(step), step.v[4] * 16, step.v[5] * 16); break;
        case Draw::ArcTo: path.arcTo(boxOf(step), step.v[4], step.v[5]); break;
        }
    }
    painter.restore();
}

QIcon iconOf(Picture picture) {
    // The picture is captured by value, because the icon calls this long after iconOf has
    // returned.
    return drawnIcon([picture](QPainter& painter, const QRectF& box,
                               const PictureLook& look) { paintPicture(painter, box, picture, look); },
                     {QSize(16, 16), QSize(32, 32)});
}

QIcon drawnIcon(PaintInBox paint, QList<QSize> sizes) {
    // The icon takes ownership of the engine.
    return QIcon(new PictureEngine(std::move(paint), std::move(sizes)));
}

}   // namespace platform::qt
