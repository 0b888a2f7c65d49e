// The backing store's way to the screen, and the choice of a window's presenter.
#include "painting/presenter.h"

#include <cstring>

#include <QBackingStore>
#include <QGuiApplication>
#include <QWidget>

#include "painting/x11_put_presenter.h"

namespace qzr::gui {

void BackingStorePresenter::present(QImage& shown, const QImage& band, QPoint at, const QRegion& changed) {
    if (changed.isEmpty()) return;
    if (copy(shown, band, at, changed)) stored_ += changed;
    else window_.update(changed);
}

void BackingStorePresenter::finish() {
    if (stored_.isEmpty()) return;
    if (QBackingStore* store = window_.backingStore()) store->flush(stored_, window_.windowHandle());
    stored_ = QRegion();
}

bool BackingStorePresenter::copy(QImage& shown, const QImage& band, QPoint at, const QRegion& changed) {
    if (band.format() != shown.format()) return false;
    for (const QRect& r : changed) copyRect(shown, band, at, r);
    return true;
}

QRect BackingStorePresenter::copyRect(QImage& shown, const QImage& band, QPoint at, const QRect& r) {
    const QRect rect = r & shown.rect() & QRect(at, band.size());
    if (rect.isEmpty()) return rect;
    // Written in place: scanLine() would detach a shared image from the memory the backing store owns.
    uchar* const base = const_cast<uchar*>(shown.constBits());
    const qsizetype rowBytes = qsizetype(rect.width()) * 4;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        std::memcpy(base + y * shown.bytesPerLine() + qsizetype(rect.left()) * 4,
                    band.constScanLine(y - at.y()) + qsizetype(rect.left() - at.x()) * 4, rowBytes);
    return rect;
}

std::unique_ptr<Presenter> makePresenter(QWidget& window) {
    if (QGuiApplication::platformName() == QLatin1String("xcb") && qgetenv("QZR_PRESENT") != "qt")
        return std::make_unique<X11PutPresenter>(window);
    return std::make_unique<BackingStorePresenter>(window);
}

} // namespace qzr::gui
