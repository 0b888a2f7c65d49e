// The About box pictures: seven frames of a burning wall torch, and the portrait, an invented developer avatar.
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>
#include <cmath>

#include "paint_kit.h"

namespace art {
namespace {

// ---- Torch --------------------------------------------------------------------------------------

QPainterPath flame(qreal cx, qreal base, qreal halfWidth, qreal tipX, qreal tipY) {
    QPainterPath f;
    f.moveTo(cx - halfWidth, base);
    f.cubicTo(cx - halfWidth * 1.35, base - (base - tipY) * 0.35, tipX - halfWidth * 0.35, base - (base - tipY) * 0.62,
              tipX, tipY);
    f.cubicTo(tipX + halfWidth * 0.35, base - (base - tipY) * 0.62, cx + halfWidth * 1.35, base - (base - tipY) * 0.35,
              cx + halfWidth, base);
    f.quadTo(cx, base + halfWidth * 0.5, cx - halfWidth, base);
    return f;
}

void drawHandle(QPainter& p) {
    QPainterPath stick;
    stick.moveTo(7.6, 34);
    stick.lineTo(13.4, 34);
    stick.lineTo(12.2, 73);
    stick.quadTo(10.5, 74.5, 8.8, 73);
    stick.closeSubpath();
    QLinearGradient wood(7.5, 0, 13.5, 0);
    wood.setColorAt(0, QColor(80, 44, 16));
    wood.setColorAt(0.35, QColor(156, 96, 44));
    wood.setColorAt(1, QColor(52, 28, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(wood));
    p.drawPath(stick);

    // The iron ring that holds it to the wall, and the cup at the top.
    QLinearGradient iron(0, 0, 21, 0);
    iron.setColorAt(0, QColor(60, 60, 70));
    iron.setColorAt(0.45, QColor(170, 170, 184));
    iron.setColorAt(1, QColor(44, 44, 52));
    p.setBrush(QBrush(iron)); // the ring, its stem and the cup
    p.drawRoundedRect(QRectF(5.5, 48, 10, 3.2), 1.2, 1.2);
    p.drawRect(QRectF(9.6, 51, 1.8, 5));
    p.drawRoundedRect(QRectF(6, 55.5, 9, 2.2), 1, 1);
    QPainterPath cup;
    cup.moveTo(3.5, 27.5);
    cup.lineTo(17.5, 27.5);
    cup.lineTo(14.5, 35);
    cup.lineTo(6.5, 35);
    cup.closeSubpath();
    p.drawPath(cup);
    p.setPen(QPen(QColor(30, 30, 36), 0.7));
    p.drawLine(QPointF(5, 30.5), QPointF(16, 30.5));
}

} // namespace

void drawTorch(QPainter& p, QSizeF size, int frame) {
    p.fillRect(QRectF(QPointF(0, 0), size), Qt::black);
    fitInto(p, QSizeF(21, 75), size);
    // Six distinct phases; the seventh frame closes the loop on the first.
    const qreal phase = 2 * M_PI * (frame % 6) / 6.0;
    const qreal sway = 1.9 * qSin(phase);
    const qreal lift = 2.2 * qCos(2 * phase);
    const qreal flicker = 0.85 + 0.15 * qCos(phase + 1);

    const qreal reach = 14 + lift;
    faded(p, flicker, QRectF(10.5 - reach, 17 - reach, 2 * reach, 2 * reach),
          [&](QPainter& q) { glow(q, QPointF(10.5, 17), reach, QColor(255, 140, 30, 150)); });
    drawHandle(p);

    const qreal base = 28.5;
    p.setPen(Qt::NoPen);
    QRadialGradient hot(QPointF(10.5, 24), 22);
    hot.setColorAt(0, QColor(255, 120, 20));
    hot.setColorAt(1, QColor(200, 24, 0));
    const QPainterPath outer = flame(10.5, base, 6.4, 10.5 + sway, 4 + lift);
    p.setBrush(QBrush(hot));
    p.drawPath(outer);
    // A side tongue that comes and goes.
    p.setBrush(QColor(240, 70, 10, 220));
    p.drawPath(flame(7.5 - sway * 0.3, base - 4, 2.4, 6 - sway * 0.6, 12 - lift * 1.5));
    p.setBrush(QColor(255, 170, 30));
    p.drawPath(flame(10.5, base, 4.4, 10.5 + sway * 0.8, 10 + lift * 0.8));
    p.setBrush(QColor(255, 244, 170));
    p.drawPath(flame(10.5, base, 2.3, 10.5 + sway * 0.5, 17 + lift * 0.5));

    // Two sparks rising.
    p.setBrush(QColor(255, 214, 120, 220));
    const qreal rise = std::fmod(frame % 6 / 6.0, 1.0);
    p.drawEllipse(QPointF(10.5 + 3 * qSin(phase * 2), 10 - 9 * rise), 0.7, 0.7);
    p.drawEllipse(QPointF(8 - 2 * qCos(phase), 6 - 5 * rise), 0.5, 0.5);
}

// ---- Portrait -----------------------------------------------------------------------------------

namespace {

void drawBackdrop(QPainter& p) {
    QLinearGradient sky(0, 0, 0, 476);
    sky.setColorAt(0, QColor(24, 96, 126));
    sky.setColorAt(1, QColor(30, 18, 72));
    const QRectF all(0, 0, 400, 476);
    p.fillRect(all, QBrush(sky));
    // Soft out-of-focus lights and a few floating code marks.
    const QColor tints[] = {QColor(120, 230, 255), QColor(255, 190, 120), QColor(200, 140, 255)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 16; ++i) {
        const QPointF c(hash01(i * 3 + 101) * 400, hash01(i * 3 + 102) * 300);
        const qreal r = 10 + 26 * hash01(i * 3 + 103);
        if (std::hypot(c.x() - 200, c.y() - 200) < 110 + r) continue; // keep the head clear
        p.setBrush(withAlpha(tints[i % 3], 0.10 + 0.08 * hash01(i + 9)));
        p.drawEllipse(c, r, r);
    }
    const char* marks[] = {"{ }", "</>", "01", "( )", ";"};
    const QPointF places[] = {{62, 70}, {336, 96}, {48, 250}, {350, 240}, {300, 40}};
    for (int i = 0; i < 5; ++i) {
        p.setBrush(QColor(200, 240, 255, 60));
        p.drawPath(textPath(QString::fromLatin1(marks[i]), 30, places[i]));
    }
    glow(p, QPointF(200, 210), 190, QColor(140, 220, 255, 70));
}

void drawShoulders(QPainter& p) {
    QPainterPath hoodie;
    hoodie.moveTo(20, 476);
    hoodie.cubicTo(26, 372, 70, 322, 150, 304);
    hoodie.lineTo(250, 304);
    hoodie.cubicTo(330, 322, 374, 372, 380, 476);
    hoodie.closeSubpath();
    QLinearGradient cloth(0, 300, 0, 476);
    cloth.setColorAt(0, QColor(244, 150, 72));
    cloth.setColorAt(1, QColor(170, 80, 30));
    p.setPen(QPen(QColor(90, 36, 10), 3));
    p.setBrush(QBrush(cloth));
    p.drawPath(hoodie);
    // The hood, gathered behind the neck.
    QPainterPath hood;
    hood.moveTo(116, 322);
    hood.cubicTo(120, 280, 280, 280, 284, 322);
    hood.cubicTo(250, 306, 150, 306, 116, 322);
    hood.closeSubpath();
    p.setPen(QPen(QColor(90, 36, 10), 2.5));
    p.setBrush(QColor(196, 98, 40));
    p.drawPath(hood);
}

void drawNeckline(QPainter& p) {
    // The round neck of the hoodie over the neck, and its two cords.
    QPainterPath band;
    band.moveTo(150, 306);
    band.cubicTo(166, 340, 234, 340, 250, 306);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 36, 10), 14, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(band);
    p.setPen(QPen(QColor(236, 140, 66), 10, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(band);
    p.setPen(QPen(QColor(250, 236, 220), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(180, 334), QPointF(174, 392));
    p.drawLine(QPointF(220, 334), QPointF(226, 392));
}

void drawFace(QPainter& p) {
    const QColor skin(214, 166, 128), shade(176, 122, 88);
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawRoundedRect(QRectF(172, 262, 56, 62), 18, 18);
    QRadialGradient face(QPointF(184, 180), 110);
    face.setColorAt(0, skin.lighter(108));
    face.setColorAt(1, shade);
    p.setBrush(QBrush(face)); // both ears and the face
    p.setPen(QPen(QColor(110, 64, 40), 2));
    p.drawEllipse(QPointF(132, 206), 10, 16);
    p.drawEllipse(QPointF(268, 206), 10, 16);
    p.drawEllipse(QPointF(200, 200), 68, 84);

    // Hair: a tousled crop.
    QPainterPath crop;
    crop.moveTo(130, 196);
    crop.cubicTo(118, 120, 170, 96, 214, 104);
    crop.cubicTo(262, 110, 286, 146, 270, 200);
    crop.cubicTo(264, 170, 250, 154, 236, 150);
    crop.lineTo(240, 164);
    crop.cubicTo(220, 150, 196, 148, 176, 156);
    crop.lineTo(180, 144);
    crop.cubicTo(160, 156, 144, 170, 130, 196);
    crop.closeSubpath();
    QLinearGradient dark(0, 100, 0, 200);
    dark.setColorAt(0, QColor(70, 48, 40));
    dark.setColorAt(1, QColor(30, 20, 18));
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(dark));
    p.drawPath(crop);

    // Glasses that catch the screen's light, and a small smile.
    p.setPen(QPen(QColor(26, 26, 34), 5));
    p.setBrush(QColor(200, 240, 255, 70));
    p.drawRoundedRect(QRectF(146, 188, 46, 34), 10, 10);
    p.drawRoundedRect(QRectF(208, 188, 46, 34), 10, 10);
    p.drawLine(QPointF(192, 200), QPointF(208, 200));
    p.setPen(QPen(QColor(255, 255, 255, 170), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(156, 214), QPointF(170, 196));
    p.drawLine(QPointF(218, 214), QPointF(232, 196));
    p.setPen(QPen(QColor(120, 56, 44), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath smile;
    smile.moveTo(178, 250);
    smile.quadTo(200, 266, 222, 250);
    p.drawPath(smile);
}

void drawHeadphones(QPainter& p) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(34, 36, 46), 14, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(118, 96, 164, 200), 20 * 16, 140 * 16);
    for (int side : {-1, 1}) {
        const QRectF cup(200 + side * 76 - 17, 176, 34, 58);
        QLinearGradient shell(cup.topLeft(), cup.bottomRight());
        shell.setColorAt(0, QColor(90, 230, 230));
        shell.setColorAt(1, QColor(20, 120, 140));
        p.setPen(QPen(QColor(16, 30, 40), 3));
        p.setBrush(QBrush(shell));
        p.drawRoundedRect(cup, 14, 14);
    }
}

void drawLaptop(QPainter& p) {
    QLinearGradient lid(0, 396, 0, 476);
    lid.setColorAt(0, QColor(226, 230, 238));
    lid.setColorAt(1, QColor(150, 156, 170));
    p.setPen(QPen(QColor(70, 74, 90), 3));
    const QRectF laptop(96, 398, 208, 90);
    p.setBrush(QBrush(lid));
    p.drawRoundedRect(laptop, 12, 12);
    glow(p, QPointF(200, 436), 34, QColor(120, 230, 255, 140));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 150, 190));
    p.drawPath(textPath(QStringLiteral("</>"), 26, QPointF(200, 436)));
}

} // namespace

void drawPortrait(QPainter& p, QSizeF size) {
    p.save();
    p.scale(size.width() / 400.0, size.height() / 476.0);
    drawBackdrop(p);
    p.restore();
    fitInto(p, QSizeF(400, 476), size, 1.0);
    drawShoulders(p);
    drawFace(p);
    drawNeckline(p);
    drawHeadphones(p);
    drawLaptop(p);
}

} // namespace art
