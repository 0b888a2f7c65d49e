// Stock pictures from the artwork, drawn at the device's own pixels.
#include "painting/stock_pictures.h"

#include "artwork/artwork.h"

namespace qzr::gui {

void drawPicture(QPainter& p, const QString& name, const QRectF& r) {
    const QRect target = r.toAlignedRect();
    if (target.isEmpty()) return;
    // Drawn at the device's own pixels, so a high-density screen gets a sharp picture too.
    const qreal ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    QPixmap pm = art::picture(name, (QSizeF(target.size()) * ratio).toSize());
    if (!pm.isNull()) {
        p.drawPixmap(QRectF(target), pm, QRectF(pm.rect())); // the cached pixmap itself: no copy
        return;
    }
    // A name the stock does not know (the long self-played runs check that the game never sets one).
    p.setPen(QColor(173, 216, 230));
    p.setBrush(QColor(40, 40, 90));
    p.drawRect(target.adjusted(0, 0, -1, -1));
    p.drawText(target, Qt::AlignCenter, name);
}

} // namespace qzr::gui
