// Painting helpers shared by every picture: grounds, fitting, colour mixing, text paths, glows, fades.
#include "paint_kit.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QRadialGradient>
#include <algorithm>
#include <cstdint>

namespace art {

QColor groundColour(Ground g) {
    switch (g) {
    case Ground::Black: return QColor(0, 0, 0);
    case Ground::Blue: return QColor(64, 64, 192);
    case Ground::Red: return QColor(224, 32, 64);
    }
    return QColor(0, 0, 0);
}

void fitInto(QPainter& p, QSizeF design, QSizeF target, qreal vAnchor) {
    const qreal s = std::min(target.width() / design.width(), target.height() / design.height());
    const qreal dx = (target.width() - design.width() * s) / 2;
    const qreal dy = (target.height() - design.height() * s) * vAnchor;
    p.translate(dx, dy);
    p.scale(s, s);
}

QColor withAlpha(QColor c, qreal alpha) {
    c.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return c;
}

QColor mix(const QColor& a, const QColor& b, qreal t) {
    auto lerp = [t](float x, float y) { return x + (y - x) * float(t); };
    return QColor::fromRgbF(lerp(a.redF(), b.redF()), lerp(a.greenF(), b.greenF()), lerp(a.blueF(), b.blueF()),
                            lerp(a.alphaF(), b.alphaF()));
}

QPainterPath textPath(const QString& text, qreal pixelSize, QPointF centre, bool bold) {
    // Laid out at a large size and scaled down, so the outline does not depend on hinting at small sizes.
    constexpr qreal layoutSize = 200;
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(bold);
    f.setPixelSize(int(layoutSize));
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    QPainterPath raw;
    raw.addText(0, 0, f, text);
    const QRectF box = raw.boundingRect();
    QTransform t;
    const qreal k = pixelSize / layoutSize;
    t.translate(centre.x(), centre.y());
    t.scale(k, k);
    t.translate(-box.center().x(), -box.center().y());
    return t.map(raw);
}

KeptPath::KeptPath(const QPainterPath& path) : fillRule_(path.fillRule()) {
    elements_.reserve(size_t(path.elementCount()));
    for (int i = 0; i < path.elementCount(); ++i) elements_.push_back(path.elementAt(i));
}

QPainterPath KeptPath::path() const {
    if (elements_.empty()) return {};
    QPainterPath out;
    out.setFillRule(fillRule_);
    out.reserve(int(elements_.size()));
    for (size_t i = 0; i < elements_.size(); ++i) {
        const QPainterPath::Element& e = elements_[i];
        if (e.isMoveTo()) {
            out.moveTo(e);
        } else if (e.isLineTo()) {
            out.lineTo(e);
        } else if (e.isCurveTo() && i + 2 < elements_.size()) {
            out.cubicTo(e, elements_[i + 1], elements_[i + 2]);
            i += 2;
        }
    }
    return out;
}

void glow(QPainter& p, QPointF centre, qreal radius, QColor colour) {
    QRadialGradient g(centre, radius);
    g.setColorAt(0, colour);
    g.setColorAt(0.4, withAlpha(colour, colour.alphaF() * 0.45));
    g.setColorAt(1, withAlpha(colour, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(g));
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

void faded(QPainter& p, qreal opacity, const QRectF& area, const std::function<void(QPainter&)>& draw) {
    if (opacity <= 0) return;
    if (opacity >= 1) {
        p.save();
        draw(p);
        p.restore();
        return;
    }
    // The layer covers the device's pixels that `area` meets, and no more: a picture is drawn a band of a few
    // rows at a time, and most of a burst of fireworks lies outside any one band.
    const QTransform toDevice = p.combinedTransform();
    QRect pixels = toDevice.mapRect(area).toAlignedRect().adjusted(-1, -1, 1, 1);
    if (const QPaintDevice* device = p.device()) pixels &= QRect(0, 0, device->width(), device->height());
    if (pixels.isEmpty()) return;
    QImage layer(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter q(&layer);
    q.setRenderHints(p.renderHints());
    q.setTransform(toDevice * QTransform::fromTranslate(-pixels.left(), -pixels.top()));
    draw(q);
    q.end();
    p.save();
    p.resetTransform();
    p.setOpacity(p.opacity() * opacity);
    p.drawImage(pixels.topLeft(), layer);
    p.restore();
}

qreal hash01(int seed) {
    // splitmix-style integer hash; the drawings only need an even spread that never changes.
    std::uint64_t z = std::uint64_t(std::int64_t(seed)) + 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return qreal(z >> 11) / qreal(1ULL << 53);
}

} // namespace art
