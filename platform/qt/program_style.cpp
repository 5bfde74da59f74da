// The application's style, with the toolbar extension button's picture deferred.
#include "platform/qt/program_style.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

#include <optional>

namespace platform::qt {

namespace {

class ProgramStyle final : public QProxyStyle {
public:
    explicit ProgramStyle(QStyle* base) : QProxyStyle(base) {}
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override;
};

// The application style's picture, asked for the first time any of it is needed. The style is
// asked then, not kept, since the application may have changed its style in between.
class DeferredIconEngine final : public QIconEngine {
public:
    DeferredIconEngine(QStyle::StandardPixmap which, const QStyleOption& option) : which_(which), option_(option) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icon().pixmap(size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon& icon() {
        if (!icon_) {
            QStyle* style = QApplication::style();
            if (auto* program = dynamic_cast<ProgramStyle*>(style)) style = program->baseStyle();
            icon_ = style->standardIcon(which_, &option_);
        }
        return *icon_;
    }

    QStyle::StandardPixmap which_;
    QStyleOption option_;   // the direction and look the picture was asked for
    std::optional<QIcon> icon_;
};

QIcon ProgramStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const {
    if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(which, option, widget);
    QStyleOption asked;
    if (option) asked = *option;
    return QIcon(new DeferredIconEngine(which, asked));
}

}   // namespace

void useProgramStyle(QStyle* base) {
    if (!qApp->styleSheet().isEmpty()) {
        if (base) QApplication::setStyle(base);
        return;
    }
    if (!base && dynamic_cast<ProgramStyle*>(QApplication::style())) return;
    QApplication::setStyle(new ProgramStyle(base ? base : QApplication::style()));
}

}   // namespace platform::qt
