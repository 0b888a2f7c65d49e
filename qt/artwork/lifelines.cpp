// The lifeline buttons: glossy ovals with 50:50, a telephone receiver or three people, fresh or crossed out in red.
#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>

#include "paint_kit.h"

namespace art {
namespace {

// The symbol on an oval is designed in this box and fitted into the oval at one scale.
const QSizeF symbolBox(60, 32);

// A white-to-pale-blue symbol over its own dark shadow, so it stands off the oval; the gradient
// runs from `top` to `bottom` of the symbol box.
void drawRaised(QPainter& p, const QPainterPath& symbol, qreal top, qreal bottom) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 30, 150));
    p.drawPath(symbol.translated(0.9, 1.1));
    QLinearGradient face(0, top, 0, bottom);
    face.setColorAt(0, QColor(255, 255, 255));
    face.setColorAt(1, QColor(190, 214, 255));
    p.setBrush(QBrush(face));
    p.drawPath(symbol);
}

void drawFiftyFifty(QPainter& p) {
    static const KeptPath text(textPath(QStringLiteral("50:50"), 19, QPointF(30, 16)));
    drawRaised(p, text.path(), 6, 26);
}

QPainterPath receiver() {
    // A handset seen from the side and held slanting: the grip is a quarter circle around a point at the
    // top right, and the ear and mouth pieces swell inwards at its two ends.
    const QPointF c(30, 0);
    const qreal r = 24;
    QPainterPath grip;
    grip.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 180);
    grip.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 180, 90);
    QPainterPath shape = QPainterPathStroker(QPen(Qt::black, 8, Qt::SolidLine, Qt::FlatCap)).createStroke(grip);
    for (qreal angle : {176.0, 274.0}) {
        QPainterPath pad;
        pad.addRoundedRect(QRectF(r - 9.5, -6.5, 14, 13), 4.5, 4.5);
        shape = shape.united(QTransform().translate(c.x(), c.y()).rotate(-angle).map(pad));
    }
    shape = shape.simplified();
    // Fit into the symbol box, tipped a little further for a livelier look.
    const QRectF box = shape.boundingRect();
    const qreal k = 28.0 / std::max(box.width(), box.height());
    shape = QTransform()
                .translate(30, 16)
                .rotate(-10)
                .scale(k, k)
                .translate(-box.center().x(), -box.center().y())
                .map(shape);
    return shape;
}

void drawReceiver(QPainter& p) {
    static const KeptPath shape(receiver());
    drawRaised(p, shape.path(), 4, 30);
}

QPainterPath person(QPointF headCentre, qreal headRadius) {
    QPainterPath body;
    const qreal r = headRadius;
    body.addEllipse(headCentre, r, r);
    QPainterPath torso;
    const qreal top = headCentre.y() + r * 1.15;
    torso.moveTo(headCentre.x() - r * 1.9, top + r * 2.1);
    torso.cubicTo(headCentre.x() - r * 1.9, top, headCentre.x() - r * 0.9, top, headCentre.x(), top);
    torso.cubicTo(headCentre.x() + r * 0.9, top, headCentre.x() + r * 1.9, top, headCentre.x() + r * 1.9,
                  top + r * 2.1);
    torso.closeSubpath();
    return body.united(torso);
}

void drawAudience(QPainter& p) {
    p.setPen(QPen(QColor(10, 16, 50), 1.2));
    // The two behind first, a little dimmer, then the one in front.
    static const KeptPath left(person(QPointF(16, 11.5), 4.6)), right(person(QPointF(44, 11.5), 4.6)),
        front(person(QPointF(30, 12), 5.6));
    p.setBrush(QColor(170, 196, 240));
    p.drawPath(left.path());
    p.drawPath(right.path());
    QLinearGradient face(0, 6, 0, 30);
    face.setColorAt(0, QColor(255, 255, 255));
    face.setColorAt(1, QColor(200, 222, 255));
    const QPainterPath figure = front.path();
    p.setBrush(QBrush(face));
    p.drawPath(figure);
}

void drawCross(QPainter& p, const QRectF& oval) {
    const QRectF box =
        oval.adjusted(oval.width() * 0.2, oval.height() * 0.16, -oval.width() * 0.2, -oval.height() * 0.16);
    const qreal width = std::max(oval.height() * 0.11, 1.0);
    p.save();
    p.setBrush(Qt::NoBrush);
    for (const QPen& pen : {QPen(QColor(60, 0, 0, 190), width * 1.5, Qt::SolidLine, Qt::RoundCap),
                            QPen(QColor(232, 16, 16), width, Qt::SolidLine, Qt::RoundCap)}) {
        p.setPen(pen);
        p.drawLine(box.topLeft(), box.bottomRight());
        p.drawLine(box.topRight(), box.bottomLeft());
    }
    p.restore();
}

} // namespace

void drawLifeline(QPainter& p, QSizeF size, Ground ground, Lifeline which, bool used) {
    p.fillRect(QRectF(QPointF(0, 0), size), groundColour(ground));
    const qreal m = std::min(size.width(), size.height()) * 0.07;
    const QRectF oval(m, m, size.width() - 2 * m, size.height() - 2 * m);
    const qreal u = oval.height() / 40.0;

    // Halo, body, gloss, rim.
    p.setPen(QPen(QColor(110, 170, 255, 90), std::max(4 * u, 1.0)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(oval);

    QRadialGradient body(oval.center() + QPointF(0, oval.height() * 0.15), oval.width() * 0.55);
    body.setColorAt(0, used ? QColor(40, 46, 80) : QColor(44, 72, 168));
    body.setColorAt(0.7, used ? QColor(16, 18, 36) : QColor(14, 24, 80));
    body.setColorAt(1, used ? QColor(6, 6, 14) : QColor(4, 8, 36));
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(body));
    p.drawEllipse(oval);

    QLinearGradient gloss(0, oval.top(), 0, oval.center().y());
    gloss.setColorAt(0, QColor(255, 255, 255, used ? 50 : 90));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    const QRectF sheet(oval.left() + oval.width() * 0.12, oval.top() + oval.height() * 0.05, oval.width() * 0.76,
                       oval.height() * 0.48);
    p.setBrush(QBrush(gloss));
    p.drawEllipse(sheet);

    QLinearGradient metal(0, oval.top(), 0, oval.bottom());
    metal.setColorAt(0, QColor(236, 246, 255));
    metal.setColorAt(0.5, QColor(108, 162, 236));
    metal.setColorAt(1, QColor(196, 224, 255));
    const qreal rim = std::max(2.4 * u, 0.7);
    p.setPen(QPen(QBrush(metal), rim));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(oval);

    p.save();
    const QRectF inner =
        oval.adjusted(oval.width() * 0.15, oval.height() * 0.14, -oval.width() * 0.15, -oval.height() * 0.14);
    p.translate(inner.topLeft());
    fitInto(p, symbolBox, inner.size());
    if (used) p.setOpacity(0.55);
    switch (which) {
    case Lifeline::FiftyFifty: drawFiftyFifty(p); break;
    case Lifeline::Phone: drawReceiver(p); break;
    case Lifeline::Audience: drawAudience(p); break;
    }
    p.restore();

    if (used) drawCross(p, oval);
}

} // namespace art
