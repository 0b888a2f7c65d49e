// Fonts by face and point size, and stock pictures from the artwork (or a plain stand-in without it).
#include "painting.h"

#ifdef QZR_HAVE_ARTWORK
#include "artwork/artwork.h"
#endif

namespace qzr::gui {

QFont fontFor(const Control& c, double dpi) {
    // Arial resolves to its metric twin Liberation Sans; the old "MS Sans Serif" to the same sans-serif family.
    QString face = c.fontFace == "MS Sans Serif" ? QStringLiteral("Liberation Sans") : QString::fromStdString(c.fontFace);
    QFont font(face);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, static_cast<int>(c.fontSize() * dpi / 72.0 + 0.5)));
    font.setBold(c.bold);
    return font;
}

void drawPicture(QPainter& p, const QString& name, const QRectF& r) {
    const QRect target = r.toAlignedRect();
    if (target.isEmpty()) return;
#ifdef QZR_HAVE_ARTWORK
    // Drawn at the device's own pixels, so a high-density screen gets a sharp picture too.
    const qreal ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    QPixmap pm = art::picture(name, (QSizeF(target.size()) * ratio).toSize());
    if (!pm.isNull()) {
        p.drawPixmap(QRectF(target), pm, QRectF(pm.rect())); // the cached pixmap itself: no copy
        return;
    }
#endif
    p.setPen(QColor(173, 216, 230));
    p.setBrush(QColor(40, 40, 90));
    p.drawRect(target.adjusted(0, 0, -1, -1));
    p.drawText(target, Qt::AlignCenter, name);
}

} // namespace qzr::gui
