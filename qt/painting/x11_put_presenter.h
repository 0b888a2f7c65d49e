// Small changes put on screen at once: the fresh pixels go into the window's backing store and to the X server
// in requests that want no answer.
#pragma once
#include <cstdint>

#include "painting/presenter.h"

struct xcb_connection_t;

namespace qzr::gui {

// Qt's own way, a paint event and then a put through shared memory, first waits for the X server whenever the
// new paint meets the last one, so that it never writes pixels the server may still be reading: a round trip
// that wakes two threads at every tick of the clock. A few hundred changed pixels are cheaper to send.
//
// Written against Qt 6.4.2 (Debian's qt6-base-dev 6.4.2+dfsg-10): the backing store's image is the window's
// pixels, 32 bits each in the server's byte order, and Qt's xcb connection takes requests of our own between
// its own. Where a put is not possible (no X11 connection, a window neither 24 nor 32 bits deep, an image of
// another format) and once a change has sent more than the socket takes without blocking, the pixels go Qt's
// way (BackingStorePresenter), which shows them through its shared memory at the end of the change.
class X11PutPresenter final : public Presenter {
public:
    explicit X11PutPresenter(QWidget& window) : window_(window), qt_(window) {}
    ~X11PutPresenter() override;
    X11PutPresenter(const X11PutPresenter&) = delete;
    X11PutPresenter& operator=(const X11PutPresenter&) = delete;

    void present(QImage& shown, const QImage& band, QPoint at, const QRegion& changed) override;
    // Sends what the puts left in the connection's buffer, once for a whole change so the server wakes once.
    void finish() override;

private:
    bool ready(const QImage& shown);
    void send(const QImage& shown, const QRect& rect);

    QWidget& window_;
    BackingStorePresenter qt_;
    qint64 sent_ = 0; // bytes put during this change
    xcb_connection_t* connection_ = nullptr;
    uint32_t drawable_ = 0, gc_ = 0;
    uint8_t depth_ = 0;
};

} // namespace qzr::gui
