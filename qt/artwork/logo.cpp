// The crore picture: the show's round glowing logo, gold rings around a night-blue disc, on the theme ground.
#include <QConicalGradient>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

#include "paint_kit.h"

namespace art {
namespace {

const QSizeF logoBox(282, 259);
const QPointF centre(141, 129.5);

QPainterPath ring(qreal outer, qreal inner) {
    QPainterPath p;
    p.addEllipse(centre, outer, outer);
    p.addEllipse(centre, inner, inner);
    p.setFillRule(Qt::OddEvenFill);
    return p;
}

QConicalGradient goldMetal() {
    QConicalGradient g(centre, 60);
    const QColor light(255, 240, 170), dark(168, 110, 16), mid(232, 184, 64);
    for (int i = 0; i <= 8; ++i) g.setColorAt(i / 8.0, i % 2 ? dark : (i % 4 ? mid : light));
    return g;
}

QPainterPath sparkle(QPointF c, qreal r) {
    QPainterPath s;
    s.moveTo(c.x(), c.y() - r);
    s.quadTo(c, QPointF(c.x() + r, c.y()));
    s.quadTo(c, QPointF(c.x(), c.y() + r));
    s.quadTo(c, QPointF(c.x() - r, c.y()));
    s.quadTo(c, QPointF(c.x(), c.y() - r));
    return s;
}

void drawRays(QPainter& p) {
    p.setPen(Qt::NoPen);
    QRadialGradient fade(centre, 128);
    fade.setColorAt(0.7, QColor(255, 214, 110, 200));
    fade.setColorAt(1.0, QColor(255, 214, 110, 0));
    p.setBrush(QBrush(fade));
    const int rays = 32;
    for (int i = 0; i < rays; ++i) {
        const qreal a = 2 * M_PI * i / rays;
        const qreal half = (i % 2 ? 0.022 : 0.045);
        const qreal reach = i % 2 ? 116 : 128;
        QPainterPath ray;
        ray.moveTo(centre + QPointF(qCos(a - half), qSin(a - half)) * 96);
        ray.lineTo(centre + QPointF(qCos(a), qSin(a)) * reach);
        ray.lineTo(centre + QPointF(qCos(a + half), qSin(a + half)) * 96);
        ray.closeSubpath();
        p.drawPath(ray);
    }
}

void drawDisc(QPainter& p) {
    QRadialGradient night(centre + QPointF(0, -22), 100);
    night.setColorAt(0, QColor(92, 64, 196));
    night.setColorAt(0.55, QColor(30, 18, 104));
    night.setColorAt(1, QColor(6, 4, 36));
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(night));
    p.drawEllipse(centre, 90, 90);

    // Faint orbits of light crossing the disc.
    p.save();
    QPainterPath disc;
    disc.addEllipse(centre, 90, 90);
    p.setClipPath(disc);
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 3; ++k) {
        p.save();
        p.translate(centre);
        p.rotate(-30 + 30 * k);
        p.setPen(QPen(QColor(140, 190, 255, 70), 2.2));
        p.drawEllipse(QPointF(0, 0), 84, 30);
        p.restore();
    }
    p.restore();

    // The fifteen rungs of the ladder as beads around the disc, the top one larger.
    for (int i = 0; i < 15; ++i) {
        const qreal a = -M_PI / 2 + 2 * M_PI * i / 15;
        const QPointF c = centre + QPointF(qCos(a), qSin(a)) * 80;
        const qreal r = i == 0 ? 4.2 : 2.6;
        QRadialGradient bead(c - QPointF(r * 0.4, r * 0.4), r * 1.4);
        bead.setColorAt(0, QColor(255, 250, 220));
        bead.setColorAt(1, QColor(214, 150, 30));
        p.setBrush(QBrush(bead));
        p.drawEllipse(c, r, r);
    }
}

void drawLegend(QPainter& p) {
    static const KeptPath words([] {
        QPainterPath all = textPath(QStringLiteral("\u20B91"), 74, QPointF(141, 114));
        all.addPath(textPath(QStringLiteral("CRORE"), 24, QPointF(141, 168)));
        return all;
    }());
    const QPainterPath all = words.path();
    p.setBrush(QColor(0, 0, 20, 170));
    p.setPen(Qt::NoPen);
    p.drawPath(all.translated(2.2, 3));
    QLinearGradient gold(0, 76, 0, 180);
    gold.setColorAt(0, QColor(255, 250, 210));
    gold.setColorAt(0.35, QColor(255, 204, 60));
    gold.setColorAt(0.62, QColor(196, 126, 12));
    gold.setColorAt(0.66, QColor(255, 214, 90));
    gold.setColorAt(1, QColor(176, 110, 10));
    p.setBrush(QBrush(gold));
    p.setPen(QPen(QColor(90, 50, 0), 1.2));
    p.drawPath(all);
}

} // namespace

void drawLogo(QPainter& p, QSizeF size, Ground ground) {
    p.fillRect(QRectF(QPointF(0, 0), size), groundColour(ground));
    fitInto(p, logoBox, size);

    glow(p, centre, 129, QColor(255, 200, 90, 150));
    drawRays(p);

    // Outer gold ring with a dark groove, then the disc inside.
    p.setPen(Qt::NoPen);
    const QPainterPath gold = ring(104, 90);
    p.setBrush(QBrush(goldMetal()));
    p.drawPath(gold);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 52, 0, 180), 1.4));
    p.drawEllipse(centre, 104, 104);
    p.drawEllipse(centre, 97, 97);
    p.setPen(QPen(QColor(255, 246, 200, 160), 1));
    p.drawEllipse(centre, 102.5, 102.5);
    drawDisc(p);
    p.setPen(QPen(QColor(255, 214, 100), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 70, 70);
    drawLegend(p);

    // A sheen over the top of the disc and two glints on the ring.
    QLinearGradient sheen(0, 40, 0, 126);
    sheen.setColorAt(0, QColor(255, 255, 255, 70));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(sheen));
    p.drawEllipse(QRectF(76, 42, 130, 76));
    p.setBrush(QColor(255, 255, 240));
    p.drawPath(sparkle(QPointF(214, 62), 13));
    p.drawPath(sparkle(QPointF(62, 200), 8));
}

} // namespace art
