// What the painter needs beside the controls: colours, fonts at their point sizes, pictures of the stock.
#pragma once
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

#include "forms/control.h"

namespace qzr::gui {

inline QColor toQColor(Color c) { return QColor(c.r, c.g, c.b); }
// The control's font at its point size on a screen of `dpi` dots per inch.
QFont fontFor(const Control& c, double dpi);
// Draws the stock picture `name` stretched over `r`.
void drawPicture(QPainter& p, const QString& name, const QRectF& r);

} // namespace qzr::gui
