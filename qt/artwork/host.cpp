// The quiz host: an invented figure in a suit under a spotlight, and the ten celebration frames built around him.
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>

#include "paint_kit.h"

namespace art {
namespace {

// ---- The figure -------------------------------------------------------------------------------
// Drawn in its own units: x = 0 is the middle of the body, y = 0 the bottom edge of the picture
// (the figure is cut at the waist), the top of the hair at about y = -232.

const QColor skin(230, 180, 142);
const QColor skinShade(196, 140, 104);
const QColor hair(48, 30, 22);
const QColor suitLight(56, 62, 98);
const QColor suitDark(16, 18, 34);
const QColor shirt(238, 242, 252);
const QColor tie(176, 20, 44);

QPointF lerp(QPointF a, QPointF b, qreal t) { return a + (b - a) * t; }

// raise 0: elbows bent, hands together in front holding cue cards; raise 1: both arms up in a V.
void drawArm(QPainter& p, int side, qreal raise) {
    const QPointF shoulder(62 * side, -122);
    const QPointF elbow = lerp(QPointF(80 * side, -58), QPointF(104 * side, -168), raise);
    const QPointF hand = lerp(QPointF(16 * side, -50), QPointF(112 * side, -238), raise);
    QPainterPath sleeve;
    sleeve.moveTo(shoulder);
    sleeve.lineTo(elbow);
    sleeve.lineTo(hand);
    QLinearGradient cloth(-110, -240, 110, 0);
    cloth.setColorAt(0, suitLight);
    cloth.setColorAt(1, suitDark);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(6, 6, 14), 30, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(sleeve);
    p.setPen(QPen(QBrush(cloth), 26, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(sleeve);
    // Cuff and hand, a little beyond the end of the sleeve.
    const QPointF dir = (hand - elbow) / std::max(1.0, std::hypot(hand.x() - elbow.x(), hand.y() - elbow.y()));
    p.setPen(Qt::NoPen);
    p.setBrush(shirt);
    p.drawEllipse(hand + dir * 6, 9, 9);
    QRadialGradient palm(hand + dir * 14 - QPointF(3, 3), 14);
    palm.setColorAt(0, skin);
    palm.setColorAt(1, skinShade);
    const QPointF palmCentre = hand + dir * 15;
    p.setBrush(QBrush(palm));
    p.setPen(QPen(QColor(120, 70, 50), 1.2));
    p.drawEllipse(palmCentre, 10.5, 10.5);
}

void drawCueCards(QPainter& p) {
    p.save();
    p.translate(0, -58);
    p.rotate(-8);
    p.setPen(QPen(QColor(150, 150, 170), 1));
    p.setBrush(QColor(250, 246, 232));
    p.drawRoundedRect(QRectF(-24, -22, 48, 32), 3, 3);
    p.setPen(QPen(QColor(60, 80, 160, 170), 1.6));
    for (int i = 0; i < 3; ++i) p.drawLine(QPointF(-16, -13 + 8 * i), QPointF(14 - 6 * (i % 2), -13 + 8 * i));
    p.restore();
}

void drawTorso(QPainter& p) {
    QPainterPath jacket;
    jacket.moveTo(-74, 2);
    jacket.lineTo(-76, -112);
    jacket.cubicTo(-75, -134, -60, -142, -36, -146);
    jacket.lineTo(36, -146);
    jacket.cubicTo(60, -142, 75, -134, 76, -112);
    jacket.lineTo(74, 2);
    jacket.closeSubpath();
    QLinearGradient cloth(-60, -150, 40, 0);
    cloth.setColorAt(0, suitLight);
    cloth.setColorAt(1, suitDark);
    p.setPen(QPen(QColor(6, 6, 14), 2));
    p.setBrush(QBrush(cloth));
    p.drawPath(jacket);

    // Shirt and tie in the opening of the jacket.
    QPainterPath opening;
    opening.moveTo(-24, -146);
    opening.lineTo(24, -146);
    opening.lineTo(0, -66);
    opening.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(shirt);
    p.drawPath(opening);
    QPainterPath knot;
    knot.moveTo(-7, -146);
    knot.lineTo(7, -146);
    knot.lineTo(4, -134);
    knot.lineTo(-4, -134);
    knot.closeSubpath();
    QPainterPath blade;
    blade.moveTo(-4, -134);
    blade.lineTo(4, -134);
    blade.lineTo(9, -92);
    blade.lineTo(0, -80);
    blade.lineTo(-9, -92);
    blade.closeSubpath();
    QLinearGradient silk(-8, 0, 8, 0);
    silk.setColorAt(0, tie.lighter(130));
    silk.setColorAt(1, tie.darker(140));
    p.setBrush(QBrush(silk));
    p.drawPath(knot);
    p.drawPath(blade);

    // Lapels, buttons and a pocket square.
    for (int side : {-1, 1}) {
        QPainterPath lapel;
        lapel.moveTo(24 * side, -146);
        lapel.lineTo(40 * side, -124);
        lapel.lineTo(30 * side, -116);
        lapel.lineTo(2 * side, -64);
        lapel.lineTo(0, -66);
        lapel.closeSubpath();
        p.setPen(QPen(QColor(6, 6, 14, 200), 1.4));
        p.setBrush(QColor(34, 38, 66));
        p.drawPath(lapel);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 10, 20));
    p.drawEllipse(QPointF(0, -46), 3.2, 3.2);
    p.drawEllipse(QPointF(0, -24), 3.2, 3.2);
    QPainterPath square;
    square.moveTo(40, -104);
    square.lineTo(57, -104);
    square.lineTo(55, -110);
    square.lineTo(49, -114);
    square.lineTo(43, -110);
    square.closeSubpath();
    p.setBrush(QColor(250, 214, 90));
    p.drawPath(square);
}

void drawHead(QPainter& p, qreal cheer) {
    // Neck.
    p.setPen(Qt::NoPen);
    p.setBrush(skinShade);
    p.drawRoundedRect(QRectF(-13, -170, 26, 30), 6, 6);
    // Collar points over the neck.
    p.setBrush(shirt);
    for (int side : {-1, 1}) {
        QPainterPath collar;
        collar.moveTo(14 * side, -152);
        collar.lineTo(0, -140);
        collar.lineTo(22 * side, -134);
        collar.lineTo(24 * side, -148);
        collar.closeSubpath();
        p.drawPath(collar);
    }
    // Ears, face.
    QRadialGradient face(QPointF(-8, -200), 44);
    face.setColorAt(0, skin.lighter(106));
    face.setColorAt(1, skinShade);
    p.setBrush(QBrush(face)); // both ears and the face
    p.setPen(QPen(QColor(120, 70, 50), 1.2));
    p.drawEllipse(QPointF(-27, -188), 6, 9);
    p.drawEllipse(QPointF(27, -188), 6, 9);
    p.drawEllipse(QPointF(0, -192), 27, 33);
    // Hair: a short cut with a side parting and a lift at the front.
    QPainterPath cut;
    cut.moveTo(-28, -186);
    cut.cubicTo(-34, -222, -10, -236, 6, -232);
    cut.cubicTo(26, -230, 34, -214, 28, -186);
    cut.cubicTo(26, -200, 22, -208, 14, -210);
    cut.cubicTo(2, -212, -14, -206, -20, -214);
    cut.cubicTo(-22, -206, -24, -196, -28, -186);
    cut.closeSubpath();
    QLinearGradient shine(0, -236, 0, -190);
    shine.setColorAt(0, hair.lighter(170));
    shine.setColorAt(1, hair);
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(shine));
    p.drawPath(cut);
    // Brows, eyes, a friendly smile that widens when he cheers.
    p.setPen(QPen(hair, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(-15, -203 - cheer * 3), QPointF(-5, -205 - cheer * 3));
    p.drawLine(QPointF(5, -205 - cheer * 3), QPointF(15, -203 - cheer * 3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 24, 30));
    p.drawEllipse(QPointF(-10, -194), 2.8, 3.4);
    p.drawEllipse(QPointF(10, -194), 2.8, 3.4);
    p.setPen(QPen(QColor(170, 110, 84), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, -190), QPointF(-2, -181));
    QPainterPath smile;
    smile.moveTo(-11, -173);
    smile.quadTo(0, -164 + cheer * 2, 11, -173);
    if (cheer > 0.5) {
        smile.quadTo(0, -158, -11, -173);
        p.setPen(QPen(QColor(110, 40, 40), 1.4));
        p.setBrush(QColor(120, 30, 40));
    } else {
        p.setPen(QPen(QColor(130, 60, 50), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
    }
    p.drawPath(smile);
}

void drawFigure(QPainter& p, qreal raise, qreal cheer) {
    p.save();
    if (raise > 0.5) {
        // Arms up: behind the head's outline but over the jacket.
        drawTorso(p);
        drawArm(p, -1, raise);
        drawArm(p, 1, raise);
        drawHead(p, cheer);
    } else {
        drawTorso(p);
        drawHead(p, cheer);
        drawArm(p, -1, raise);
        drawArm(p, 1, raise);
        if (raise < 0.2) drawCueCards(p);
    }
    p.restore();
}

// ---- The studio -------------------------------------------------------------------------------

void drawStudio(QPainter& p, QSizeF box, qreal beamSwing) {
    const qreal w = box.width(), h = box.height();
    QLinearGradient night(0, 0, 0, h);
    night.setColorAt(0, QColor(8, 6, 40));
    night.setColorAt(0.6, QColor(34, 16, 86));
    night.setColorAt(1, QColor(10, 6, 30));
    const QRectF all(0, 0, w, h);
    p.fillRect(all, QBrush(night));

    // The set's rings of light behind the host.
    const QPointF mid(w / 2, h * 0.5);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        const qreal r = h * (0.28 + 0.16 * i);
        p.setPen(QPen(QColor(110, 160, 255, 90 - 20 * i), h * 0.012));
        p.drawEllipse(mid, r, r * 0.92);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(190, 220, 255, 170 - 40 * i));
        const int lamps = 12 + 6 * i;
        for (int k = 0; k < lamps; ++k) {
            const qreal a = 2 * M_PI * k / lamps + i * 0.2;
            p.drawEllipse(mid + QPointF(qCos(a) * r, qSin(a) * r * 0.92), h * 0.006, h * 0.006);
        }
        p.setBrush(Qt::NoBrush);
    }

    // Two coloured beams from the top corners.
    for (int side : {-1, 1}) {
        const QPointF source(side < 0 ? 0.0 : w, -h * 0.05);
        const qreal a = qDegreesToRadians(90.0 + side * (40.0 + beamSwing));
        const QPointF dir(qCos(a), qSin(a));
        const QPointF across(-dir.y(), dir.x());
        QPainterPath beam;
        beam.moveTo(source);
        beam.lineTo(source + dir * h * 1.3 + across * h * 0.16);
        beam.lineTo(source + dir * h * 1.3 - across * h * 0.16);
        beam.closeSubpath();
        QLinearGradient fade(source, source + dir * h * 1.2);
        const QColor tint = side < 0 ? QColor(120, 170, 255) : QColor(220, 130, 255);
        fade.setColorAt(0, withAlpha(tint, 0.6));
        fade.setColorAt(0.6, withAlpha(tint, 0.16));
        fade.setColorAt(1, withAlpha(tint, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(QBrush(fade));
        p.drawPath(beam);
    }
}

void drawSpotlight(QPainter& p, QSizeF box) {
    const qreal w = box.width(), h = box.height();
    QPainterPath cone;
    cone.moveTo(w * 0.44, -2);
    cone.lineTo(w * 0.56, -2);
    cone.lineTo(w * 0.82, h);
    cone.lineTo(w * 0.18, h);
    cone.closeSubpath();
    QLinearGradient light(0, 0, 0, h);
    light.setColorAt(0, QColor(255, 246, 220, 120));
    light.setColorAt(1, QColor(255, 246, 220, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(light));
    p.drawPath(cone);
    glow(p, QPointF(w / 2, 0), h * 0.22, QColor(255, 250, 230, 200));
}

// ---- Celebration pieces -----------------------------------------------------------------------

void drawConfetti(QPainter& p, QSizeF box, int frame, int layer) {
    const qreal w = box.width(), h = box.height();
    const QColor colours[] = {QColor(255, 214, 40),  QColor(255, 80, 120), QColor(80, 200, 255),
                              QColor(120, 255, 120), QColor(255, 150, 40), QColor(250, 250, 255)};
    p.setPen(Qt::NoPen);
    // Two layers: half the pieces fall behind the host, half in front of him.
    for (int i = layer; i < 150; i += 2) {
        const qreal speed = 0.05 + 0.07 * hash01(i * 7 + 3); // of the height, per frame
        const qreal y = std::fmod(hash01(i * 7 + 1) + speed * frame, 1.0) * (h + 20) - 10;
        const qreal x = hash01(i * 7 + 2) * w + 10 * qSin(frame * 1.3 + i);
        const qreal size = h * (0.008 + 0.01 * hash01(i * 7 + 4));
        const qreal spin = 360 * hash01(i * 7 + 5) + frame * (40 + 80 * hash01(i * 7 + 6));
        p.save();
        p.translate(x, y);
        p.rotate(spin);
        p.setBrush(colours[i % 6]);
        // Turning pieces of paper: their width swings as they spin.
        p.drawRect(QRectF(-size, -size * 0.5, 2 * size * std::abs(qCos(qDegreesToRadians(spin))) + 0.6, size));
        p.restore();
    }
}

void drawFirework(QPainter& p, QPointF centre, qreal radius, qreal fade, QColor colour) {
    if (fade <= 0) return;
    // Each glow and each trail is drawn at full strength and laid on at the burst's fade, on its own: the parts
    // of a burst show over one another as they did before it faded.
    const auto glowFaded = [&](qreal r, QColor c) {
        faded(p, fade, QRectF(centre - QPointF(r, r), QSizeF(2 * r, 2 * r)),
              [&](QPainter& q) { glow(q, centre, r, c); });
    };
    glowFaded(radius * 0.8, withAlpha(colour, 0.45));
    glowFaded(radius * 0.18, withAlpha(QColor(255, 255, 240), 0.9));
    const int sparks = 22;
    for (int k = 0; k < sparks; ++k) {
        const qreal a = 2 * M_PI * k / sparks;
        const QPointF dir(qCos(a), qSin(a));
        const QPointF tip = centre + dir * radius + QPointF(0, radius * 0.12); // sparks sag as they fall
        const QPointF from = centre + dir * radius * 0.45;
        QLinearGradient trail(from, tip);
        trail.setColorAt(0, withAlpha(colour, 0));
        trail.setColorAt(1, colour.lighter(130));
        const qreal width = radius * 0.075;
        const QRectF line = QRectF(from, tip).normalized().adjusted(-width, -width, width, width);
        faded(p, fade, line, [&](QPainter& q) {
            q.setPen(QPen(QBrush(trail), width, Qt::SolidLine, Qt::RoundCap));
            q.drawLine(from, tip);
        });
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(QColor(255, 255, 240), fade));
        p.drawEllipse(tip, radius * 0.05, radius * 0.05);
    }
}

void drawFireworks(QPainter& p, QSizeF box, int frame) {
    struct Burst {
        qreal x, y;
        int start;
        QColor colour;
    };
    // Kept to the top edge and the lower corners, clear of the band where the screen writes
    // "Congratulations" (from a quarter to a half of the height).
    const Burst bursts[] = {
        {0.14, 0.13, 0, QColor(255, 210, 60)},  {0.84, 0.12, 1, QColor(255, 90, 160)},
        {0.12, 0.72, 2, QColor(90, 210, 255)},  {0.88, 0.70, 3, QColor(130, 255, 120)},
        {0.50, 0.10, 4, QColor(255, 160, 60)},  {0.16, 0.16, 5, QColor(200, 120, 255)},
        {0.86, 0.74, 6, QColor(255, 220, 80)},  {0.82, 0.15, 7, QColor(90, 230, 255)},
        {0.13, 0.70, 8, QColor(255, 100, 120)}, {0.34, 0.12, 9, QColor(255, 240, 140)},
        {0.66, 0.12, 9, QColor(120, 255, 200)},
    };
    const qreal h = box.height();
    for (const Burst& b : bursts) {
        const int age = frame - b.start;
        if (age < 0 || age > 2) continue;
        const qreal radius = h * (0.07 + 0.045 * age);
        drawFirework(p, QPointF(b.x * box.width(), b.y * h), radius, 1.0 - 0.38 * age, b.colour);
    }
}

} // namespace

void drawHost(QPainter& p, QSizeF size) {
    // The studio stretches with the control; the figure keeps its proportions, standing on the bottom edge.
    const QSizeF box(350, 300);
    p.save();
    p.scale(size.width() / box.width(), size.height() / box.height());
    drawStudio(p, box, 0);
    glow(p, QPointF(175, 300), 120, QColor(255, 220, 160, 90));
    drawSpotlight(p, box);
    p.restore();

    p.save();
    fitInto(p, box, size, 1.0);
    p.translate(175, 300);
    p.scale(1.04, 1.04);
    drawFigure(p, 0, 0);
    p.restore();
}

void drawCelebration(QPainter& p, QSizeF size, int frame) {
    const QSizeF box(640, 477);
    // Beams swing from side to side, one step a frame.
    const qreal swing = 14 * qSin(frame * 0.9);
    p.save();
    p.scale(size.width() / box.width(), size.height() / box.height());
    drawStudio(p, box, swing);
    const qreal pulse = 0.75 + 0.25 * qSin(frame * 1.7);
    faded(p, pulse, QRectF(20, 177, 600, 600),
          [](QPainter& q) { glow(q, QPointF(320, 477), 300, QColor(255, 200, 80, 150)); });
    drawSpotlight(p, box);
    drawFireworks(p, box, frame);
    drawConfetti(p, box, frame, 0);
    p.restore();

    // The host raises his arms over the first three frames and then waves them.
    const qreal raise = frame == 0 ? 0.0 : frame == 1 ? 0.55 : (frame % 2 ? 0.9 : 1.0);
    p.save();
    fitInto(p, box, size, 1.0);
    p.translate(320, 477);
    p.scale(0.86, 0.86);
    drawFigure(p, raise, frame == 0 ? 0.4 : 1.0);
    p.restore();

    p.save();
    p.scale(size.width() / box.width(), size.height() / box.height());
    drawConfetti(p, box, frame, 1);
    p.restore();
}

} // namespace art
