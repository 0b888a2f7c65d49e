// The drawings' own gradient brush: a gradient's colours worked out for the pixels a fill covers, as an image.
// Built for speed: a large picture (the studio at 4K) fills several million pixels from it.
#include <QConicalGradient>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QVarLengthArray>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "paint_kit.h"

namespace art {
namespace {

// As in Qt's own gradients, the colour at a pixel is the nearest of this many colours evenly spaced along the
// gradient, mixed in premultiplied form.
constexpr int kTableSize = 1024;
// Columns of the strip that stands for an upright gradient (see below).
constexpr int kStripColumns = 64;

// The table's entry nearest to t, for t from 0 to 1 (padded beyond).
inline size_t entry(qreal t) { return size_t(std::clamp(t, qreal(0), qreal(1)) * (kTableSize - 1) + qreal(0.5)); }

// The table of a gradient's colours, each entry worked out the first time it is asked for: a band of a picture
// meets a few rows of an upright gradient, a few of its thousand entries.
class Colours {
 public:
  explicit Colours(const QGradientStops& stops) {
    for (const auto& [at, colour] : stops) {
      const double a = colour.alphaF();
      stops_.append({at, a, colour.redF() * a, colour.greenF() * a, colour.blueF() * a});
    }
    table_.fill(kUnset);
  }

  // Works out the entries from `a` to `b` (either way round) not yet worked out, for the loops that follow.
  void need(size_t a, size_t b) {
    for (size_t i = std::min(a, b); i <= std::max(a, b); ++i)
      if (table_[i] == kUnset) table_[i] = work(i);
  }
  QRgb operator[](size_t i) const { return table_[i]; }

 private:
  static constexpr QRgb kUnset = 0x00ffffff;  // no premultiplied colour has more colour than alpha
  struct Stop {
    double at, a, r, g, b;
  };

  QRgb work(size_t i) const {
    const double at = double(i) / (kTableSize - 1);
    qsizetype next = 0;  // the first stop at or past the position
    while (next < stops_.size() && stops_[next].at < at) ++next;
    Stop c;
    if (next == 0) {
      c = stops_.front();
    } else if (next == stops_.size()) {
      c = stops_.back();
    } else {
      const Stop &p = stops_[next - 1], &q = stops_[next];
      const double f = q.at > p.at ? (at - p.at) / (q.at - p.at) : 1.0;
      c = {at, p.a + (q.a - p.a) * f, p.r + (q.r - p.r) * f, p.g + (q.g - p.g) * f, p.b + (q.b - p.b) * f};
    }
    const auto byte = [](double v) { return int(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
    return qRgba(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  }

  QVarLengthArray<Stop, 10> stops_;
  std::array<QRgb, kTableSize> table_;
};

// The tables of the gradients drawn last on this thread, most recent last: every band of a picture draws the
// same gradients. They go with the thread, which ends when its drawing is done.
struct Known {
  QGradientStops stops;
  std::unique_ptr<Colours> colours;
};
constexpr size_t kKnownTables = 16;
thread_local std::vector<Known> known;

Colours& coloursOf(const QGradientStops& stops) {
  auto it = std::find_if(known.begin(), known.end(), [&](const Known& k) { return k.stops == stops; });
  if (it == known.end()) {
    if (known.size() == kKnownTables) known.erase(known.begin());
    known.push_back({stops, std::make_unique<Colours>(stops)});
  } else {
    std::rotate(it, it + 1, known.end());
  }
  return *known.back().colours;
}

// Pixel memory for the brushes' images, kept by each thread for its next brushes: a fresh block is mapped on
// its own or grows the heap again, and every page of it is faulted in again, which cost more than working out
// its colours. Two are kept, since a brush is made while the one before is still the painter's. An image can
// outlive its brush and its thread (a paint engine keeps the last pen it stroked with until its image goes, and
// a picture's band is handed to the main thread): a block that comes back on another thread, or while its
// thread is ending, is freed.
struct Block {
  size_t bytes;
  std::unique_ptr<uchar[]> data;
  const char* thread;  // the token of the thread that keeps it
};
constexpr size_t kKeptBytes = 512 * 1024;  // a band of sixteen rows of a screen 8K wide
thread_local char threadToken;         // its address tells the threads apart; nothing to destroy
thread_local bool sparesGone = false;  // set as the thread ends; nothing to destroy either
struct Spares {
  std::array<std::unique_ptr<Block>, 2> blocks;
  ~Spares() { sparesGone = true; }
};
thread_local Spares spares;

std::unique_ptr<Block> blockOf(size_t bytes) {
  for (auto& spare : spares.blocks)
    if (spare && spare->bytes >= bytes) return std::move(spare);
  return std::make_unique<Block>(Block{bytes, std::make_unique_for_overwrite<uchar[]>(bytes), &threadToken});
}

// Called when the last copy of a brush's image goes: the block is kept in place of an empty or smaller one.
void keep(void* info) {
  std::unique_ptr<Block> block(static_cast<Block*>(info));
  if (sparesGone || block->thread != &threadToken || block->bytes > kKeptBytes) return;
  auto& blocks = spares.blocks;
  auto smallest = std::min_element(blocks.begin(), blocks.end(), [](const auto& a, const auto& b) {
    return (a ? a->bytes : 0) < (b ? b->bytes : 0);
  });
  if (!*smallest || (*smallest)->bytes < block->bytes) *smallest = std::move(block);
}

// Each row of `image`, whose top left pixel's centre lies at `first` (in the gradient's coordinates, from its
// start or centre), a pixel to the right at `+across` and a row down at `+down`.
struct Rows {
  QImage& image;
  QPointF first, across, down;

  QRgb* line(int y) const { return reinterpret_cast<QRgb*>(image.scanLine(y)); }
  QPointF start(int y) const { return first + down * y; }
};

// Along the axis, whose length is one: the place changes by the same step from pixel to pixel.
void fillLinear(const Rows& rows, QPointF axis, Colours& colours) {
  const int width = rows.image.width(), height = rows.image.height();
  const qreal step = QPointF::dotProduct(rows.across, axis);
  for (int y = 0; y < height; ++y) {
    QRgb* line = rows.line(y);
    const qreal t = QPointF::dotProduct(rows.start(y), axis);
    const size_t left = entry(t), right = entry(t + step * (width - 1));
    colours.need(left, right);
    if (left == right) {
      std::fill(line, line + width, colours[left]);
      continue;
    }
    // The entry's place in 1/65536ths, stepped along the row as Qt steps it.
    constexpr qreal kUnit = 65536;
    qint64 place = qint64(std::floor((t * (kTableSize - 1) + qreal(0.5)) * kUnit));
    const qint64 by = std::llround(step * (kTableSize - 1) * kUnit);
    for (int x = 0; x < width; ++x, place += by)
      line[x] = colours[size_t(std::clamp<qint64>(place >> 16, 0, kTableSize - 1))];
  }
}

// Out from the centre, a radius being one. Along a row the square of the distance is a quadratic in x; where it
// reaches the radius, and beyond, the row takes the last colour with no square root.
void fillRadial(const Rows& rows, qreal radius, Colours& colours) {
  const int width = rows.image.width(), height = rows.image.height();
  const qreal scale = 1 / radius, reach2 = radius * radius;
  colours.need(kTableSize - 1, kTableSize - 1);
  const QRgb last = colours[kTableSize - 1];
  const QPointF a = rows.across;
  const qreal aa = QPointF::dotProduct(a, a);
  for (int y = 0; y < height; ++y) {
    QRgb* line = rows.line(y);
    const QPointF s = rows.start(y);
    // |s + a x|^2 < r^2 between the roots, nearest the centre at x = -(s.a)/(a.a).
    const qreal sa = QPointF::dotProduct(s, a), ss = QPointF::dotProduct(s, s);
    const qreal half = sa * sa - aa * (ss - reach2);
    if (!(aa > 0) || half <= 0) {
      std::fill(line, line + width, last);
      continue;
    }
    const qreal root = std::sqrt(half);
    const int from = std::clamp(int(std::floor((-sa - root) / aa)), 0, width);
    const int to = std::clamp(int(std::ceil((-sa + root) / aa)) + 1, from, width);
    std::fill(line, line + from, last);
    std::fill(line + to, line + width, last);
    const QPointF nearest = s + a * std::clamp(-sa / aa, qreal(from), qreal(std::max(from, to - 1)));
    colours.need(entry(std::sqrt(QPointF::dotProduct(nearest, nearest)) * scale), kTableSize - 1);
    for (int x = from; x < to; ++x) {
      const qreal dx = s.x() + a.x() * x, dy = s.y() + a.y() * x;
      const qreal d2 = dx * dx + dy * dy;
      line[x] = d2 >= reach2 ? last : colours[entry(std::sqrt(d2) * scale)];
    }
  }
}

// Counter-clockwise on the screen, whose y axis points down, from `startTurn`; as in Qt, the turn (up to two)
// is scaled to the table's last entry and then wrapped at its size.
void fillConical(const Rows& rows, qreal startTurn, Colours& colours) {
  const int width = rows.image.width(), height = rows.image.height();
  colours.need(0, kTableSize - 1);
  for (int y = 0; y < height; ++y) {
    QRgb* line = rows.line(y);
    const QPointF start = rows.start(y);
    for (int x = 0; x < width; ++x) {
      const QPointF at = start + rows.across * x;
      const qreal turn = 1 - std::atan2(at.y(), at.x()) / (2 * M_PI) - startTurn;
      const int i = int(turn * (kTableSize - 1) + qreal(0.5)) % kTableSize;
      line[x] = colours[size_t(i < 0 ? i + kTableSize : i)];
    }
  }
}

// The device's pixels that a shape (its outline on the device, and `reach` pixels around it) can touch. On an
// image, which is a band of a picture, only the part of the outline between its rows counts: a long slanting
// beam meets a band along a short stretch of its width.
QRect pixelsOf(const QPolygonF& outline, qreal reach, const QPaintDevice* device) {
  if (outline.isEmpty()) return {};
  if (!device || device->devType() != QInternal::Image)
    return outline.boundingRect().adjusted(-reach, -reach, reach, reach).toAlignedRect().adjusted(-1, -1, 1, 1);
  const QRect rows(QPoint(0, 0), static_cast<const QImage*>(device)->size());
  const qreal top = rows.top() - reach - 1, bottom = rows.bottom() + 1 + reach + 1;
  qreal left = std::numeric_limits<qreal>::max(), right = std::numeric_limits<qreal>::lowest();
  for (qsizetype i = 0; i < outline.size(); ++i) {
    // Each edge, cut to the rows.
    QPointF a = outline[i], b = outline[(i + 1) % outline.size()];
    if (a.y() > b.y()) std::swap(a, b);
    if (b.y() < top || a.y() > bottom) continue;
    const auto at = [&](qreal y) {
      return b.y() == a.y() ? a.x() : a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y());
    };
    const qreal x1 = at(std::max(a.y(), top)), x2 = at(std::min(b.y(), bottom));
    left = std::min({left, x1, x2});
    right = std::max({right, x1, x2});
  }
  if (left > right) return {};
  return QRectF(QPointF(left - reach, top), QPointF(right + reach, bottom)).toAlignedRect().adjusted(-1, 0, 1, 0) &
         rows;
}

}  // namespace

QBrush gradientBrush(const QPainter& p, const QGradient& gradient, const QRectF& area) {
  QPainterPath box;
  box.addRect(area);
  return gradientBrush(p, gradient, box, 0);
}

QBrush gradientBrush(const QPainter& p, const QGradient& gradient, const QPainterPath& shape, qreal reach) {
  const QTransform toDevice = p.deviceTransform();
  bool invertible = false;
  const QTransform toLogical = toDevice.inverted(&invertible);
  if (!invertible || !toDevice.isAffine() || gradient.spread() != QGradient::PadSpread ||
      gradient.coordinateMode() != QGradient::LogicalMode ||
      gradient.interpolationMode() != QGradient::ColorInterpolation || gradient.stops().isEmpty())
    return QBrush(gradient);
  const auto* linear =
      gradient.type() == QGradient::LinearGradient ? static_cast<const QLinearGradient*>(&gradient) : nullptr;
  const auto* radial =
      gradient.type() == QGradient::RadialGradient ? static_cast<const QRadialGradient*>(&gradient) : nullptr;
  const auto* conical =
      gradient.type() == QGradient::ConicalGradient ? static_cast<const QConicalGradient*>(&gradient) : nullptr;
  const QPointF axis = linear ? linear->finalStop() - linear->start() : QPointF();
  const qreal length2 = QPointF::dotProduct(axis, axis);
  if ((linear && !(length2 > 0)) ||
      (radial && (radial->focalPoint() != radial->center() || radial->focalRadius() != 0 || !(radial->radius() > 0))) ||
      (!linear && !radial && !conical))
    return QBrush(gradient);

  const qreal stretch =
      std::max(std::hypot(toDevice.m11(), toDevice.m12()), std::hypot(toDevice.m21(), toDevice.m22()));
  const QRect pixels = pixelsOf(shape.toFillPolygon(toDevice), reach * stretch, p.device());
  if (pixels.isEmpty()) return QBrush(Qt::NoBrush);

  const QPointF origin = linear ? linear->start() : radial ? radial->center() : conical->center();
  const QPointF centre(pixels.left() + 0.5, pixels.top() + 0.5);  // of the top left pixel, on the device
  const QPointF corner = toLogical.map(centre);
  const QPointF across = toLogical.map(centre + QPointF(1, 0)) - corner;
  const QPointF down = toLogical.map(centre + QPointF(0, 1)) - corner;
  // A linear gradient that runs straight down the device (the usual upright one, drawn upright) is the same in
  // every column, and one straight across in every row: the brush's image is a strip that repeats over the rest.
  // Qt blends a repeating image a repeat at a time, so the strip is some columns wide, not one.
  QSize size = pixels.size();
  if (linear && QPointF::dotProduct(across, axis) == 0) size.setWidth(std::min(size.width(), kStripColumns));
  if (linear && QPointF::dotProduct(down, axis) == 0) size.setHeight(1);
  const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
  if (size.height() > std::numeric_limits<qsizetype>::max() / bytesPerLine) return QBrush(gradient);
  std::unique_ptr<Block> block = blockOf(size_t(bytesPerLine * size.height()));
  // An image of opaque colours says so: Qt then copies its pixels where a shape covers them wholly rather than
  // blending them, as it does for a gradient of opaque stops.
  const QGradientStops stops = gradient.stops();
  const bool opaque =
      std::all_of(stops.begin(), stops.end(), [](const auto& stop) { return stop.second.alpha() == 255; });
  QImage image(block->data.get(), size.width(), size.height(), bytesPerLine,
               opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied, keep, block.get());
  block.release();  // now the image's, which hands it back when its last copy goes

  const Rows rows{image, corner - origin, across, down};
  Colours& colours = coloursOf(stops);
  if (linear)
    fillLinear(rows, axis / length2, colours);
  else if (radial)
    fillRadial(rows, radial->radius(), colours);
  else
    fillConical(rows, conical->angle() / 360, colours);

  // Placed so that the image's pixels fall on the device's, whatever the painter's transform.
  QBrush brush(image);
  brush.setTransform(QTransform::fromTranslate(pixels.left(), pixels.top()) * toLogical);
  return brush;
}

}  // namespace art
