// Shared vocabulary of the drawing code: theme grounds, the drawing entry points, and small painting helpers.
#pragma once
#include <QBrush>
#include <QColor>
#include <QGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSizeF>
#include <QString>
#include <functional>
#include <vector>

namespace art {

// The window colour of each theme; every themed picture is painted on exactly this colour.
enum class Ground { Black, Blue, Red };
QColor groundColour(Ground g);

enum class BarFill { Plain, Yellow, Orange, Green };
enum class Lifeline { FiftyFifty, Phone, Audience };

// Entry points, one per kind of picture. Each paints the whole rectangle (0, 0, size) with antialiasing on.
void drawQuestionBar(QPainter& p, QSizeF size, Ground g);
void drawAnswerBar(QPainter& p, QSizeF size, Ground g, BarFill fill);
void drawLifeline(QPainter& p, QSizeF size, Ground g, Lifeline which, bool used);
void drawLogo(QPainter& p, QSizeF size, Ground g);
void drawGreyPanel(QPainter& p, QSizeF size);
void drawGreenTelephone(QPainter& p, QSizeF size);
void drawHost(QPainter& p, QSizeF size);
void drawCelebration(QPainter& p, QSizeF size, int frame);
void drawTorch(QPainter& p, QSizeF size, int frame);
void drawPortrait(QPainter& p, QSizeF size);

// Helpers.

// Maps a design box of `design` units into `target` at one uniform scale, centred horizontally and
// anchored at `vAnchor` (0 top, 0.5 centre, 1 bottom). Pictures with figures use it so that a stretched
// control never makes a figure fat or thin.
void fitInto(QPainter& p, QSizeF design, QSizeF target, qreal vAnchor = 0.5);

// A colour with a different alpha (0..1).
QColor withAlpha(QColor c, qreal alpha);

// Linear mix of two colours, t = 0 gives a, t = 1 gives b.
QColor mix(const QColor& a, const QColor& b, qreal t);

// Text as a path in DejaVu Sans Bold, `pixelSize` tall, centred on `centre`; scales like any other path.
QPainterPath textPath(const QString& text, qreal pixelSize, QPointF centre, bool bold = true);

// A path that takes long to build (a union of shapes, a text's outline) and is the same at every drawing:
// built once, and handed to each drawing as a path of its own, since a path's lazily computed parts are not
// safe to share between painters on several threads.
class KeptPath {
public:
    explicit KeptPath(const QPainterPath& path);
    QPainterPath path() const;

private:
    std::vector<QPainterPath::Element> elements_;
    Qt::FillRule fillRule_;
};

// Draws what `draw` draws at full strength into an image of its own and lays that over the picture at
// `opacity` (on top of the painter's own). A part that fades is drawn this way: Qt keeps a colour table for each
// gradient's stops and the painter's opacity at the time, so gradients drawn at every step of a fade would each
// leave a table behind, where the same gradients at full strength leave one. `area` bounds what is drawn, in the
// painter's coordinates; each part whose pieces must not show through one another gets a call of its own.
void faded(QPainter& p, qreal opacity, const QRectF& area, const std::function<void(QPainter&)>& draw);

// A soft round glow: colour at the centre fading to nothing at `radius`.
void glow(QPainter& p, QPointF centre, qreal radius, QColor colour);

// Deterministic pseudo-random number in [0, 1) from a seed, so that drawings repeat exactly.
qreal hash01(int seed);

} // namespace art
