// The picture stock: every picture the game screen and the About box show, drawn by code.
#pragma once
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
namespace art {
// The picture `name` drawn at `size` device pixels; cached per (name, size). An unknown name gives a null pixmap.
QPixmap picture(const QString& name, QSize size);
// The picture `name` drawn at `size`, not cached (any thread may call it); a null image for an unknown name.
QImage render(const QString& name, QSize size);
// The size the picture was designed for, in pixels (e.g. 318 x 60 for the answer bars).
QSize designSize(const QString& name);
// Every stock name, in a stable order (game screen stock first, then the About box pictures).
QStringList stockNames();
}
