// Stock pictures on the screen: the artwork's drawing at the size of the box that shows it.
#pragma once
#include <QPainter>
#include <QRectF>
#include <QString>

namespace qzr::gui {
// Draws the stock picture `name` stretched over `r`.
void drawPicture(QPainter& p, const QString& name, const QRectF& r);
} // namespace qzr::gui
