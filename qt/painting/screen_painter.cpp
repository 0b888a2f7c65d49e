// Painting in stacking order with repaints limited to what changed.
#include "painting/screen_painter.h"

#include <algorithm>
#include <vector>

#include "painting/caption_layout.h"
#include "painting/stock_pictures.h"
#include "painting/units.h"

namespace qzr::gui {

namespace {
// How far a label's shadow lies below and to the right of its text.
double shadowLift(const QFont& font) { return std::max(1.0, font.pixelSize() / 14.0); }
} // namespace

double ScreenPainter::px(double twips) const { return toPixels(twips, dpi_); }

QRectF ScreenPainter::pixels(const Bounds& b) const { return QRectF(px(b.left), px(b.top), px(b.width), px(b.height)); }

QRectF ScreenPainter::pixelsOf(const Control& c) const {
    if (c.kind() == Kind::Line) {
        double left, top;
        c.containerOrigin(left, top);
        const QRectF line = QRectF(QPointF(px(c.x1), px(c.y1)), QPointF(px(c.x2), px(c.y2))).normalized();
        return line.translated(px(left), px(top)).adjusted(-1, -1, 1, 1);
    }
    return pixels(c.windowBounds());
}

QRect ScreenPainter::dirtyArea(const Change& c, const QRect& window) const {
    if (!c.control) return window;          // the window's colour: everything
    if (c.prop == Prop::Enabled) return {}; // whether a control takes clicks shows nowhere on the screen
    const Control& control = *c.control;
    if (c.prop != Prop::Visible && !control.shown()) return {}; // hidden before and after
    double left, top;
    control.containerOrigin(left, top);
    const Bounds before{c.before.left + left, c.before.top + top, c.before.width, c.before.height};
    const QRectF box = pixelsOf(control);
    if (c.prop == Prop::Caption && control.kind() == Kind::Label && pixels(before) == box)
        if (const std::optional<QRect> glyphs = captionChange(control, box)) return *glyphs;
    // Every control paints inside its box, text and shadow included.
    return box.united(pixels(before)).toAlignedRect();
}

std::optional<QRect> ScreenPainter::captionChange(const Control& c, const QRectF& box) const {
    if (!layoutPainter_) layoutPainter_.emplace(&layoutDevice_);
    QPainter& p = *layoutPainter_;
    p.setFont(pixelFontOf(c, dpi_));
    const std::optional<QRectF> ink = captions_.inkChanged(c, CaptionStyle::Wrapped, p, box.size(), c.caption());
    if (!ink || ink->isNull()) return ink ? std::optional<QRect>(QRect()) : std::nullopt;
    // The shadow too, and a margin for the edges' smoothing; never outside the box, which clips the caption.
    const double lift = shadowLift(p.font());
    const QRectF both = ink->united(ink->translated(lift, lift)).adjusted(-2, -2, 2, 2).translated(box.topLeft());
    return both.toAlignedRect() & box.toAlignedRect();
}

void ScreenPainter::paint(QPainter& p, const QRegion& region, const QRect& window) const {
    // Rectangle by rectangle: a control is drawn only where a rectangle meets it, and a plain rectangular clip
    // keeps Qt's fills on this thread (a clip of many rectangles makes it hand them to worker threads).
    const QRegion area = region & window;
    const QRectF bound(area.boundingRect());
    std::vector<std::pair<const Control*, QRectF>> reaching; // the shown controls in stacking order
    for (const Control* c : form_.controls()) {
        if (!c->shown()) continue;
        const QRectF box = pixelsOf(*c);
        if (box.intersects(bound)) reaching.emplace_back(c, box);
    }
    // The bands that play redraws: those under the captions that change at every question and at the host's
    // commentary, the bars that turn gold and back, the host under a celebration. Packed, the bars and panels
    // fit in a thirty-second of the window's bytes; the least recently drawn go first.
    pictures_.setBudget(qint64(window.width()) * window.height() / 8);
    const QColor back = toQColor(form_.backColor());
    for (const QRect& rect : area) {
        p.setClipRect(rect);
        p.fillRect(rect, back);
        const QRectF box(rect);
        for (const auto& [c, controlBox] : reaching)
            if (controlBox.intersects(box)) paintControl(p, *c);
    }
}

void ScreenPainter::paintImage(QPainter& p, const Control& c, const QRectF& r) const {
    if (c.picture().empty() || (drawImage && drawImage(p, c, r))) return;
    const QString name = QString::fromStdString(c.picture());
    const QRect target = r.toAlignedRect();
    if (target.isEmpty()) return;
    if (p.device() && p.device()->devicePixelRatioF() != 1.0) return drawPicture(p, name, r);
    const QRect clip = p.hasClipping() ? p.clipBoundingRect().toAlignedRect() : target;
    if (!pictures_.draw(p, name, target, clip)) drawPicture(p, name, r); // a name the stock does not know
}

void ScreenPainter::paintControl(QPainter& p, const Control& c) const {
    const QRectF r = pixelsOf(c);
    p.save();
    // Nothing leaves a control's box (a caption too long for its label is cut), so repainting the box is enough.
    p.setClipRect(r.toAlignedRect(), Qt::IntersectClip);
    if (c.container) p.setClipRect(pixelsOf(*c.container), Qt::IntersectClip);
    switch (c.kind()) {
    case Kind::Label: paintLabel(p, c, r); break;
    case Kind::Image: paintImage(p, c, r); break;
    case Kind::Button: paintButton(p, c, r); break;
    case Kind::Frame:
    case Kind::Shape: p.fillRect(r, toQColor(c.backColor())); break;
    case Kind::Line: {
        double left, top;
        c.containerOrigin(left, top);
        const QPointF origin(px(left), px(top));
        p.setPen(QPen(toQColor(c.foreColor()), 1));
        p.drawLine(QPointF(px(c.x1), px(c.y1)) + origin, QPointF(px(c.x2), px(c.y2)) + origin);
        break;
    }
    }
    p.restore();
}

void ScreenPainter::paintLabel(QPainter& p, const Control& c, const QRectF& r) const {
    if (!c.transparent) p.fillRect(r, toQColor(c.backColor()));
    if (c.caption().empty()) return;
    if (textsLeftOut) return void(*textsLeftOut += r.toAlignedRect());
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(pixelFontOf(c, dpi_));
    const CaptionLayout& caption = captions_.layout(c, CaptionStyle::Wrapped, p, r.size(), c.caption());
    // A dark shadow keeps light text readable on the yellow and orange bars and on the red window.
    const double lift = shadowLift(p.font());
    const Color fore = c.foreColor();
    if (c.transparent && fore.r * 299 + fore.g * 587 + fore.b * 114 > 128000) { // light text only
        p.setPen(QColor(0, 0, 0, 220));
        caption.draw(p, r.translated(lift, lift));
    }
    p.setPen(toQColor(c.foreColor()));
    caption.draw(p, r);
}

void ScreenPainter::paintButton(QPainter& p, const Control& c, const QRectF& r) const {
    p.setRenderHint(QPainter::Antialiasing);
    QColor face = toQColor(c.backColor());
    p.fillRect(r, face);
    const QRectF edge = r.adjusted(0.5, 0.5, -0.5, -0.5); // the pixels just inside the box
    p.setPen(face.lighter(170));
    p.drawLine(edge.topLeft(), edge.topRight());
    p.drawLine(edge.topLeft(), edge.bottomLeft());
    p.setPen(face.darker(200));
    p.drawLine(edge.bottomLeft(), edge.bottomRight());
    p.drawLine(edge.topRight(), edge.bottomRight());
    if (textsLeftOut) return void(*textsLeftOut += r.toAlignedRect());
    p.setFont(pixelFontOf(c, dpi_));
    p.setPen(toQColor(c.foreColor()));
    captions_.layout(c, CaptionStyle::Centred, p, r.size(), c.caption()).draw(p, r);
}

} // namespace qzr::gui
