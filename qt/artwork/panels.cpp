// The grey gradient of the host caption and message panels, and the green telephone of the friend panel.
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>

#include "forms/palette.h"
#include "paint_kit.h"

namespace art {
namespace {

// The friend panel's own colour, behind the telephone.
const QColor friendPanel(qzr::palette::kLightOrange.r, qzr::palette::kLightOrange.g, qzr::palette::kLightOrange.b);

QLinearGradient greenBody(qreal top, qreal bottom) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, QColor(150, 236, 140));
    g.setColorAt(0.35, QColor(40, 168, 56));
    g.setColorAt(1, QColor(8, 92, 28));
    return g;
}

// The handset resting in its cradle, in the telephone's design box.
QPainterPath restingHandset() {
    QPainterPath grip;
    grip.moveTo(22, 38);
    grip.cubicTo(28, 14, 72, 14, 78, 38);
    QPainterPath handset = QPainterPathStroker(QPen(Qt::black, 11, Qt::SolidLine, Qt::RoundCap)).createStroke(grip);
    for (qreal x : {20.0, 80.0}) {
        QPainterPath cup;
        cup.addRoundedRect(QRectF(x - 13, 33, 26, 13), 6, 6);
        handset = handset.united(cup);
    }
    return handset.simplified();
}

} // namespace

void drawGreyPanel(QPainter& p, QSizeF size) {
    // Drawn at its real size: the two panels that show it have very different shapes, and the bevel
    // should stay a fine line in both.
    const QRectF r(QPointF(0, 0), size);
    const qreal u = std::max(std::min(size.width(), size.height()) / 93.0, 0.25);
    QLinearGradient body(0, 0, 0, size.height());
    body.setColorAt(0, QColor(124, 124, 132));
    body.setColorAt(0.08, QColor(96, 96, 104));
    body.setColorAt(0.5, QColor(58, 58, 64));
    body.setColorAt(1, QColor(26, 26, 30));
    p.fillRect(r, QBrush(body));

    QLinearGradient sheen(0, 0, 0, size.height() * 0.45);
    sheen.setColorAt(0, QColor(255, 255, 255, 46));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    const QRectF top(0, 0, size.width(), size.height() * 0.45);
    p.fillRect(top, QBrush(sheen));

    p.setBrush(Qt::NoBrush);
    const qreal line = std::max(1.5 * u, 0.5);
    p.setPen(QPen(QColor(14, 14, 16), line));
    p.drawRect(r.adjusted(line / 2, line / 2, -line / 2, -line / 2));
    p.setPen(QPen(QColor(200, 200, 210, 150), line * 0.7));
    const qreal in = line * 1.6;
    p.drawRect(r.adjusted(in, in, -in, -in));
}

void drawGreenTelephone(QPainter& p, QSizeF size) {
    p.fillRect(QRectF(QPointF(0, 0), size), friendPanel);
    fitInto(p, QSizeF(100, 100), size);
    const QColor outline(0, 64, 20);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 60, 10, 70));
    p.drawEllipse(QRectF(10, 84, 80, 10));

    // The body of a desk telephone, wider at the foot.
    QPainterPath base;
    base.moveTo(14, 82);
    base.cubicTo(14, 90, 86, 90, 86, 82);
    base.lineTo(77, 50);
    base.cubicTo(74, 44, 26, 44, 23, 50);
    base.closeSubpath();
    p.setPen(QPen(outline, 2.2));
    p.setBrush(QBrush(greenBody(44, 90)));
    p.drawPath(base);

    // The rotary dial.
    const QPointF dial(50, 68);
    QRadialGradient face(dial - QPointF(4, 4), 18);
    face.setColorAt(0, QColor(250, 255, 246));
    face.setColorAt(1, QColor(176, 226, 176));
    p.setBrush(QBrush(face));
    p.setPen(QPen(outline, 1.6));
    p.drawEllipse(dial, 14, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 100, 40));
    for (int i = 0; i < 10; ++i) {
        const qreal a = qDegreesToRadians(-60.0 + i * 28.0);
        p.drawEllipse(dial + QPointF(qCos(a), qSin(a)) * 9.6, 2.3, 2.3);
    }
    p.setBrush(QColor(40, 150, 60));
    p.drawEllipse(dial, 4, 4);

    static const KeptPath handset(restingHandset());
    p.setPen(QPen(outline, 2.2));
    const QPainterPath handsetPath = handset.path();
    p.setBrush(QBrush(greenBody(14, 46)));
    p.drawPath(handsetPath);

    // A highlight along the grip.
    QPainterPath shine;
    shine.moveTo(32, 24);
    shine.cubicTo(40, 17, 60, 17, 68, 24);
    p.setPen(QPen(QColor(230, 255, 226, 190), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shine);
}

} // namespace art
