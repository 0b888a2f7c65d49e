// Twips to pixels, colours and fonts: the conversions every window of the program shares.
#pragma once
#include <QColor>
#include <QFont>

#include "forms/control.h"

namespace qzr::gui {

// A length in twips (1/1440 inch) as pixels on a screen of `dpi` dots per inch: 15 twips a pixel at 96.
inline double toPixels(double twips, double dpi) { return twips * dpi / 1440.0; }
// The same, rounded to whole pixels.
int roundPixels(double twips, double dpi);
inline QColor toQColor(Color c) { return QColor(c.r, c.g, c.b); }
// The control's font at its point size (the dialogs, which Qt scales itself).
QFont fontOf(const Control& c);
// The control's font at its size in pixels on a screen of `dpi` dots per inch (the game screen).
QFont pixelFontOf(const Control& c, double dpi);

} // namespace qzr::gui
