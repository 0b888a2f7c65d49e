// The picture stock: every picture the game screen and the About box show, drawn by code.
#pragma once
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
namespace art {
// The picture `name` drawn at `size` device pixels; cached per (name, size). An unknown name gives a null pixmap.
QPixmap picture(const QString& name, QSize size);
// Draws the picture `name` at `size` with `p`, from (0, 0) under its transform and within its clip; false for an
// unknown name. Any thread may call it.
bool draw(QPainter& p, const QString& name, QSize size);
// The size the picture was designed for, in pixels (e.g. 318 x 60 for the answer bars).
QSize designSize(const QString& name);
// Every stock name, in a stable order (game screen stock first, then the About box pictures).
QStringList stockNames();
} // namespace art
