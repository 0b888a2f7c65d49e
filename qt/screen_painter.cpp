// Painting in stacking order with repaints limited to what changed.
#include "screen_painter.h"

#include <QFontMetricsF>

#include "painting.h"
#include "units.h"

namespace qzr::gui {

namespace {
void drawCaption(QPainter& p, const QRectF& r, const QString& text) {
    // A label one line tall keeps its caption on that line even where the text runs past its box
    // (the thumbnail preview shrinks boxes more than fonts); taller labels wrap their words inside the box.
    if (r.height() < 2 * QFontMetricsF(p.font()).lineSpacing()) {
        p.drawText(QPointF(r.left(), r.top() + QFontMetricsF(p.font()).ascent()), text);
        return;
    }
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    p.restore();
}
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

QRectF ScreenPainter::reach(const QRectF& box, const Control& c, int windowWidth) const {
    // A one-line label may draw past its right edge: its row up to the window's edge is its own.
    if (c.kind() != Kind::Label) return box;
    return QRectF(box.left(), box.top(), std::max(box.width(), windowWidth - box.left()), box.height());
}

QRect ScreenPainter::dirtyArea(const Change& c, int windowWidth) const {
    if (!c.control) return QRect(0, 0, windowWidth, 1 << 20); // the window's colour: everything
    const Control& control = *c.control;
    double left, top;
    control.containerOrigin(left, top);
    const Bounds before{c.before.left + left, c.before.top + top, c.before.width, c.before.height};
    const QRectF now = reach(pixelsOf(control), control, windowWidth);
    const QRectF then = reach(pixels(before), control, windowWidth);
    return now.united(then).toAlignedRect().adjusted(-2, -2, 5, 5); // with the text shadow
}

void ScreenPainter::paint(QPainter& p, const QRegion& region, const QRect& window) const {
    p.setClipRegion(region);
    p.fillRect(window, toQColor(form_.backColor()));
    const QRectF area = QRectF(region.boundingRect());
    for (const Control* c : form_.controls())
        if (c->shown() && reach(pixelsOf(*c), *c, window.width()).intersects(area)) paintControl(p, *c);
}

void ScreenPainter::paintControl(QPainter& p, const Control& c) const {
    const QRectF r = pixelsOf(c);
    p.save();
    if (c.container) p.setClipRect(pixelsOf(*c.container), Qt::IntersectClip);
    switch (c.kind()) {
    case Kind::Label: paintLabel(p, c, r); break;
    case Kind::Image:
        if (!c.picture().empty()) drawPicture(p, QString::fromStdString(c.picture()), r);
        break;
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
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(pixelFontOf(c, dpi_));
    const QString text = QString::fromStdString(c.caption());
    // A soft dark shadow keeps light text readable on the yellow and orange bars.
    const double lift = std::max(1.0, p.font().pixelSize() / 14.0);
    const Color fore = c.foreColor();
    if (c.transparent && fore.r * 299 + fore.g * 587 + fore.b * 114 > 128000) { // light text only
        p.setPen(QColor(0, 0, 0, 150));
        drawCaption(p, r.translated(lift, lift), text);
    }
    p.setPen(toQColor(c.foreColor()));
    drawCaption(p, r, text);
}

void ScreenPainter::paintButton(QPainter& p, const Control& c, const QRectF& r) const {
    p.setRenderHint(QPainter::Antialiasing);
    QColor face = toQColor(c.backColor());
    p.fillRect(r, face);
    p.setPen(face.lighter(170));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(face.darker(200));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setFont(pixelFontOf(c, dpi_));
    p.setPen(toQColor(c.foreColor()));
    p.drawText(r, Qt::AlignCenter, QString::fromStdString(c.caption()));
}

} // namespace qzr::gui
