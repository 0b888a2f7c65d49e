// Painting helpers shared by every picture: grounds, fitting, colour mixing, text paths, gradient brushes, glows.
#include "paint_kit.h"

#include <QFont>
#include <QFontMetricsF>
#include <QConicalGradient>
#include <QImage>
#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <QtMath>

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
  return QColor::fromRgbF(lerp(a.redF(), b.redF()), lerp(a.greenF(), b.greenF()),
                          lerp(a.blueF(), b.blueF()), lerp(a.alphaF(), b.alphaF()));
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

namespace {

// As in Qt's own gradients, the colour at a pixel is the nearest of this many colours evenly spaced along the
// gradient, mixed in premultiplied form.
constexpr int kTableSize = 1024;
using ColourTable = std::array<QRgb, kTableSize>;

ColourTable colourTable(const QGradientStops& stops) {
  struct Premultiplied {
    double a, r, g, b;
  };
  const auto premultiplied = [](const QColor& c) {
    const double a = c.alphaF();
    return Premultiplied{a, c.redF() * a, c.greenF() * a, c.blueF() * a};
  };
  const auto byte = [](double v) { return int(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  ColourTable table;
  size_t next = 0;  // the first stop at or past the position
  for (int i = 0; i < kTableSize; ++i) {
    const double at = double(i) / (kTableSize - 1);
    while (next < size_t(stops.size()) && stops[next].first < at) ++next;
    Premultiplied c;
    if (next == 0) {
      c = premultiplied(stops.front().second);
    } else if (next == size_t(stops.size())) {
      c = premultiplied(stops.back().second);
    } else {
      const Premultiplied a = premultiplied(stops[next - 1].second), b = premultiplied(stops[next].second);
      const double from = stops[next - 1].first, to = stops[next].first;
      const double f = to > from ? (at - from) / (to - from) : 1.0;
      c = {a.a + (b.a - a.a) * f, a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f};
    }
    table[size_t(i)] = qRgba(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  }
  return table;
}

}  // namespace

QBrush gradientBrush(const QPainter& p, const QGradient& gradient, const QRectF& area) {
  const QTransform toDevice = p.deviceTransform();
  bool invertible = false;
  const QTransform toLogical = toDevice.inverted(&invertible);
  if (!invertible || !toDevice.isAffine() || gradient.spread() != QGradient::PadSpread ||
      gradient.coordinateMode() != QGradient::LogicalMode ||
      gradient.interpolationMode() != QGradient::ColorInterpolation || gradient.stops().isEmpty())
    return QBrush(gradient);
  // Where a pixel lies along the gradient, from 0 to 1: its distance along the axis for a linear gradient,
  // from the centre for a radial one, its turn about the centre for a conical one (which goes round and round).
  enum class Kind { Linear, Radial, Conical } kind;
  QPointF origin, axis;
  qreal radius = 0, startTurn = 0;
  if (gradient.type() == QGradient::LinearGradient) {
    const auto& linear = static_cast<const QLinearGradient&>(gradient);
    const QPointF d = linear.finalStop() - linear.start();
    const qreal length2 = QPointF::dotProduct(d, d);
    if (!(length2 > 0)) return QBrush(gradient);
    kind = Kind::Linear;
    origin = linear.start();
    axis = d / length2;
  } else if (gradient.type() == QGradient::RadialGradient) {
    const auto& radial = static_cast<const QRadialGradient&>(gradient);
    if (radial.focalPoint() != radial.center() || radial.focalRadius() != 0 || !(radial.radius() > 0))
      return QBrush(gradient);
    kind = Kind::Radial;
    origin = radial.center();
    radius = radial.radius();
  } else if (gradient.type() == QGradient::ConicalGradient) {
    const auto& conical = static_cast<const QConicalGradient&>(gradient);
    kind = Kind::Conical;
    origin = conical.center();
    startTurn = conical.angle() / 360;
  } else {
    return QBrush(gradient);
  }
  const auto place = [&](QPointF at) -> int {
    switch (kind) {
      case Kind::Linear:
        return int(std::lround(std::clamp(QPointF::dotProduct(at, axis), qreal(0), qreal(1)) * (kTableSize - 1)));
      case Kind::Radial: {
        const qreal t = std::sqrt(at.x() * at.x() + at.y() * at.y()) / radius;
        return int(std::lround(std::min(t, qreal(1)) * (kTableSize - 1)));
      }
      case Kind::Conical: {
        // Counter-clockwise on the screen, whose y axis points down; as in Qt, the turn, up to two, is
        // scaled to the table's last entry and then wrapped at its size.
        const qreal turn = 1 - std::atan2(at.y(), at.x()) / (2 * M_PI) - startTurn;
        const int i = int(turn * (kTableSize - 1) + qreal(0.5)) % kTableSize;
        return i < 0 ? i + kTableSize : i;
      }
    }
    return 0;
  };

  QRect pixels = toDevice.mapRect(area).toAlignedRect().adjusted(-1, -1, 1, 1);
  if (p.device() && p.device()->devType() == QInternal::Image)
    pixels &= QRect(QPoint(0, 0), static_cast<const QImage*>(p.device())->size());
  if (pixels.isEmpty()) return QBrush(Qt::NoBrush);

  const ColourTable table = colourTable(gradient.stops());
  QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
  const QPointF step = toLogical.map(QPointF(1, 0)) - toLogical.map(QPointF(0, 0));
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const QPointF first = toLogical.map(QPointF(pixels.left() + 0.5, pixels.top() + y + 0.5)) - origin;
    for (int x = 0; x < image.width(); ++x) {
      line[x] = table[size_t(place(first + step * x))];
    }
  }
  // Placed so that the image's pixels fall on the device's, whatever the painter's transform.
  QBrush brush(image);
  brush.setTransform(QTransform::fromTranslate(pixels.left(), pixels.top()) * toLogical);
  return brush;
}

void glow(QPainter& p, QPointF centre, qreal radius, QColor colour) {
  QRadialGradient g(centre, radius);
  g.setColorAt(0, colour);
  g.setColorAt(0.4, withAlpha(colour, colour.alphaF() * 0.45));
  g.setColorAt(1, withAlpha(colour, 0));
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(gradientBrush(p, g, QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius)));
  p.drawEllipse(centre, radius, radius);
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

}  // namespace art
