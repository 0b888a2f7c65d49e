// Small changes put on screen at once: the fresh pixels go into the window's backing store and to the X server
// in requests that want no answer.
#pragma once
#include <cstdint>

#include <QImage>
#include <QPoint>
#include <QRegion>

struct xcb_connection_t;
class QWidget;

namespace qzr::gui {

// Qt's own way, a paint event and then a put through shared memory, first waits for the X server whenever the
// new paint meets the last one, so that it never writes pixels the server may still be reading: a round trip
// that wakes two threads at every tick of the clock. A few hundred changed pixels are cheaper to send.
class DirectPresent {
public:
    explicit DirectPresent(QWidget& window) : window_(window) {}
    ~DirectPresent();
    DirectPresent(const DirectPresent&) = delete;
    DirectPresent& operator=(const DirectPresent&) = delete;

    // Copies `fresh` (the window's pixels from `at` on) into `shown` (the window's backing store) inside
    // `region`, and sends those pixels to the window. False when this window cannot take them this way (not
    // an X11 window, another pixel format): then nothing is done and the caller repaints as usual. The requests
    // wait in the connection's buffer until `flush`.
    bool present(QImage& shown, const QImage& fresh, QPoint at, const QRegion& region);
    // Only copies them into `shown`, for a change too large for the socket that the backing store then shows
    // through its shared memory; false, with nothing done, when the two images' formats differ.
    static bool copy(QImage& shown, const QImage& fresh, QPoint at, const QRegion& region);
    // Sends what `present` left in the buffer: once for a whole change, so the server wakes once.
    void flush();

private:
    bool ready(const QImage& shown);
    static QRect copyRect(QImage& shown, const QImage& fresh, QPoint at, const QRect& r);
    void send(const QImage& shown, const QRect& rect);

    QWidget& window_;
    xcb_connection_t* connection_ = nullptr;
    uint32_t drawable_ = 0, gc_ = 0;
    uint8_t depth_ = 0;
};

} // namespace qzr::gui
