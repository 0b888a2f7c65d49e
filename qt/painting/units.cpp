// Conversions of design lengths, colours and font faces to what Qt draws with.
#include "painting/units.h"

#include <cmath>

namespace qzr::gui {

namespace {
// Arial resolves to its metric twin Liberation Sans; the old "MS Sans Serif" to a sans-serif face of similar width.
QFont face(const Control& c) {
    QFont font;
    if (c.fontFace == "MS Sans Serif")
        font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"), QStringLiteral("Arial"),
                          QStringLiteral("DejaVu Sans")});
    else font.setFamily(QString::fromStdString(c.fontFace));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(c.bold);
    return font;
}
} // namespace

int roundPixels(double twips, double dpi) { return static_cast<int>(std::lround(toPixels(twips, dpi))); }

QFont fontOf(const Control& c) {
    QFont font = face(c);
    font.setPointSizeF(c.fontSize());
    return font;
}

QFont pixelFontOf(const Control& c, double dpi) {
    QFont font = face(c);
    font.setPixelSize(std::max(1, static_cast<int>(c.fontSize() * dpi / 72.0 + 0.5)));
    return font;
}

} // namespace qzr::gui
