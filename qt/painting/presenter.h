// How the pixels a change really changed reach the screen: one way per window, chosen when the window is made.
#pragma once
#include <memory>

#include <QImage>
#include <QPoint>
#include <QRegion>

class QWidget;

namespace qzr::gui {

// The window paints a change's boxes afresh, a band at a time, and compares them with what it shows (`shown`,
// its backing store's image); a presenter takes each band's changed pixels to the screen. A front end with a
// way of its own to the screen (another windowing system) adds a presenter; the window stays as it is.
class Presenter {
public:
    virtual ~Presenter() = default;
    // The pixels of `band` (the window's from `at` on) within `changed` go into `shown` and to the screen;
    // they may wait for `finish`.
    virtual void present(QImage& shown, const QImage& band, QPoint at, const QRegion& changed) = 0;
    // The end of a change: whatever waits goes to the screen now, together.
    virtual void finish() = 0;
};

// Qt's own way: the pixels written into the backing store, which shows them (QBackingStore::flush) at the end
// of the change; painted once, not again by a repaint. Where the band's format is not the backing store's, the
// changed rectangles are repainted (QWidget::update).
class BackingStorePresenter final : public Presenter {
public:
    explicit BackingStorePresenter(QWidget& window) : window_(window) {}
    void present(QImage& shown, const QImage& band, QPoint at, const QRegion& changed) override;
    void finish() override;

    // Copies the pixels of `band` within `changed` into `shown`; false, with nothing done, when their formats
    // differ.
    static bool copy(QImage& shown, const QImage& band, QPoint at, const QRegion& changed);
    // One rectangle of `copy`, cut to both images; the part copied.
    static QRect copyRect(QImage& shown, const QImage& band, QPoint at, const QRect& r);

private:
    QWidget& window_;
    QRegion stored_; // written into the backing store, not yet shown
};

// The presenter for `window`: the direct put of X11 on Qt's xcb platform, Qt's own way on any other, or
// wherever QZR_PRESENT=qt asks for it (which shows Qt's way on an X server, as the end-to-end tests do).
std::unique_ptr<Presenter> makePresenter(QWidget& window);

} // namespace qzr::gui
