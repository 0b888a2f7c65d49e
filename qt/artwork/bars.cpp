// The question bar and the answer bars: glossy hexagons with a light-blue rim, plain or filled, on the theme ground.
#include <QLinearGradient>
#include <algorithm>

#include "paint_kit.h"

namespace art {
namespace {

// The bars are drawn at their real size, not stretched from a fixed design: the controls that show them
// are far wider than the pictures were once drawn (and wider still on a wide screen), and a stretched
// hexagon would flatten its points and squash the diamond. So every length below follows the height,
// and only the placement along the bar follows the width.
struct BarGeometry {
    qreal w, h, u;     // size and height unit (one pixel at a 60-pixel tall bar)
    qreal left, right; // tips of the hexagon
    qreal top, bottom; // long edges
    qreal depth;       // horizontal run from a tip to the nearest corner
    QPainterPath hexagon() const {
        QPainterPath path;
        const qreal cy = h / 2;
        path.moveTo(left, cy);
        path.lineTo(left + depth, top);
        path.lineTo(right - depth, top);
        path.lineTo(right, cy);
        path.lineTo(right - depth, bottom);
        path.lineTo(left + depth, bottom);
        path.closeSubpath();
        return path;
    }
};

BarGeometry layout(QSizeF size, qreal depthPerHeight) {
    BarGeometry g;
    g.w = size.width();
    g.h = size.height();
    g.u = g.h / 60.0;
    g.top = 6 * g.u;
    g.bottom = g.h - 6 * g.u;
    g.left = g.w * 0.012 + 3 * g.u;
    g.right = g.w - g.left;
    g.depth = std::min(depthPerHeight * g.h, (g.right - g.left) * 0.2);
    return g;
}

struct FillTones {
    QColor rim, upper, deep, lower;
};

FillTones tonesOf(BarFill fill) {
    switch (fill) {
    case BarFill::Yellow:
        return {QColor(255, 246, 180), QColor(246, 204, 40), QColor(146, 106, 0), QColor(236, 192, 48)};
    case BarFill::Orange:
        return {QColor(255, 214, 160), QColor(250, 142, 24), QColor(136, 46, 0), QColor(238, 128, 36)};
    case BarFill::Green: return {QColor(196, 255, 176), QColor(64, 196, 56), QColor(0, 88, 20), QColor(56, 176, 56)};
    case BarFill::Plain: break;
    }
    // The plain bar: near black with a hint of night blue, so a blue or red window shows it as a dark slot.
    return {QColor(52, 70, 120), QColor(14, 20, 44), QColor(2, 2, 10), QColor(20, 30, 66)};
}

void drawConnectors(QPainter& p, const BarGeometry& g) {
    // The thin line that runs out of both tips to the picture's edges, so neighbouring bars join up.
    const qreal cy = g.h / 2;
    p.save();
    QPen halo(QColor(120, 180, 255, 70), std::max(5 * g.u, 1.0), Qt::SolidLine, Qt::FlatCap);
    QPen line(QColor(176, 214, 255), std::max(1.6 * g.u, 0.6), Qt::SolidLine, Qt::FlatCap);
    for (const QPen& pen : {halo, line}) {
        p.setPen(pen);
        p.drawLine(QPointF(0, cy), QPointF(g.left, cy));
        p.drawLine(QPointF(g.right, cy), QPointF(g.w, cy));
    }
    p.restore();
}

void drawBody(QPainter& p, const BarGeometry& g, BarFill fill) {
    const QPainterPath hex = g.hexagon();
    const FillTones t = tonesOf(fill);
    QLinearGradient body(0, g.top, 0, g.bottom);
    body.setColorAt(0.0, t.rim);
    body.setColorAt(0.14, t.upper);
    body.setColorAt(0.4, t.deep);
    body.setColorAt(0.76, t.deep);
    body.setColorAt(1.0, t.lower);
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(body));
    p.drawPath(hex);

    // Gloss: a soft sheet of light over the upper third, clipped to the bar.
    p.save();
    p.setClipPath(hex);
    QLinearGradient gloss(0, g.top, 0, g.top + (g.bottom - g.top) * 0.42);
    const qreal strength = fill == BarFill::Plain ? 0.16 : 0.38;
    gloss.setColorAt(0, QColor::fromRgbF(1, 1, 1, float(strength)));
    gloss.setColorAt(1, QColor::fromRgbF(1, 1, 1, 0));
    QPainterPath sheet;
    sheet.addRoundedRect(
        QRectF(g.left + g.depth * 0.5, g.top + 2 * g.u, g.right - g.left - g.depth, (g.bottom - g.top) * 0.4), 8 * g.u,
        8 * g.u);
    p.setBrush(QBrush(gloss));
    p.drawPath(sheet);
    p.restore();
}

void drawRim(QPainter& p, const BarGeometry& g) {
    const QPainterPath hex = g.hexagon();
    p.save();
    p.setBrush(Qt::NoBrush);
    // Outer glow, the light-blue metal rim, and a fine bright line on top of it.
    p.setPen(QPen(QColor(110, 170, 255, 80), std::max(6 * g.u, 1.2), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(hex);
    QLinearGradient metal(0, g.top, 0, g.bottom);
    metal.setColorAt(0, QColor(236, 246, 255));
    metal.setColorAt(0.5, QColor(108, 162, 236));
    metal.setColorAt(1, QColor(196, 224, 255));
    const qreal width = std::max(3 * g.u, 0.8); // mitred corners reach out as far as the pen is wide
    p.setPen(QPen(QBrush(metal), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(hex);
    p.setPen(QPen(QColor(240, 250, 255, 200), std::max(0.8 * g.u, 0.3), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(hex);
    p.restore();
}

void drawDiamond(QPainter& p, const BarGeometry& g) {
    // Sits in the left point of the bar, ahead of the letter, which the screen places at a tenth of the width.
    const qreal half = 7 * g.u;
    const qreal cx = std::max(g.left + g.depth * 0.8 + half, g.w * 0.065);
    const qreal cy = g.h / 2;
    QPainterPath d;
    d.moveTo(cx, cy - half);
    d.lineTo(cx + half * 0.8, cy);
    d.lineTo(cx, cy + half);
    d.lineTo(cx - half * 0.8, cy);
    d.closeSubpath();
    QLinearGradient fill(cx, cy - half, cx, cy + half);
    fill.setColorAt(0, QColor(255, 214, 110));
    fill.setColorAt(0.5, QColor(255, 140, 0));
    fill.setColorAt(1, QColor(196, 80, 0));
    p.save();
    p.setPen(QPen(QColor(40, 16, 0, 200), std::max(0.9 * g.u, 0.3)));
    p.setBrush(QBrush(fill));
    p.drawPath(d);
    p.restore();
}

void drawBar(QPainter& p, QSizeF size, Ground ground, BarFill fill, bool diamond, qreal depthPerHeight) {
    p.fillRect(QRectF(QPointF(0, 0), size), groundColour(ground));
    const BarGeometry g = layout(size, depthPerHeight);
    drawConnectors(p, g);
    drawBody(p, g, fill);
    drawRim(p, g);
    if (diamond) drawDiamond(p, g);
}

} // namespace

void drawQuestionBar(QPainter& p, QSizeF size, Ground g) { drawBar(p, size, g, BarFill::Plain, false, 0.36); }

void drawAnswerBar(QPainter& p, QSizeF size, Ground g, BarFill fill) { drawBar(p, size, g, fill, true, 0.38); }

} // namespace art
