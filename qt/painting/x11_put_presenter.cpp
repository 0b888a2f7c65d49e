// Pixels written into the backing store row by row and sent with xcb_put_image in pieces the server takes.
#include "painting/x11_put_presenter.h"

#include <cstring>
#include <vector>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

namespace qzr::gui {

namespace {
// The part of a request a put may fill: well inside the 256 KiB every X server takes without big requests.
constexpr int kPieceBytes = 64 * 1024;
// What a change may put before the rest goes through the backing store: about what the socket takes without
// blocking. A new question and its answers are more.
constexpr qint64 kSentBytes = 128 * 1024;
} // namespace

X11PutPresenter::~X11PutPresenter() {
    if (connection_ && gc_) {
        xcb_free_gc(connection_, gc_);
        xcb_flush(connection_);
    }
}

bool X11PutPresenter::ready(const QImage& shown) {
    if (!connection_) {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11 || !x11->connection()) return false;
        connection_ = x11->connection();
    }
    // The window's own id now: Qt makes a new native window when some of its flags change.
    const QWindow* handle = window_.windowHandle();
    const auto window = static_cast<xcb_window_t>(handle ? handle->winId() : 0);
    if (window != drawable_) {
        if (gc_) xcb_free_gc(connection_, gc_);
        gc_ = 0;
        depth_ = 0;
        drawable_ = window;
        xcb_get_geometry_reply_t* geometry =
            window ? xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr) : nullptr;
        if (!geometry) return false;
        depth_ = geometry->depth;
        free(geometry);
        gc_ = xcb_generate_id(connection_);
        xcb_create_gc(connection_, gc_, drawable_, 0, nullptr);
    }
    // 32 bits a pixel in the server's byte order, which is this machine's, as Qt's raster images hold them; a
    // window 24 bits deep ignores the top byte, which Qt's backing store keeps at full alpha.
    const bool premultiplied = shown.format() == QImage::Format_ARGB32_Premultiplied;
    const bool opaque = shown.format() == QImage::Format_RGB32 || premultiplied;
    return gc_ && ((depth_ == 24 && opaque) || (depth_ == 32 && premultiplied));
}

void X11PutPresenter::present(QImage& shown, const QImage& band, QPoint at, const QRegion& changed) {
    if (changed.isEmpty()) return;
    for (const QRect& r : changed) sent_ += qint64(r.width()) * r.height() * 4;
    if (sent_ > kSentBytes || band.format() != shown.format() || !ready(shown))
        return qt_.present(shown, band, at, changed);
    for (const QRect& r : changed) {
        const QRect rect = BackingStorePresenter::copyRect(shown, band, at, r);
        if (!rect.isEmpty()) send(shown, rect);
    }
}

void X11PutPresenter::finish() {
    if (connection_) xcb_flush(connection_);
    sent_ = 0;
    qt_.finish();
}

void X11PutPresenter::send(const QImage& shown, const QRect& rect) {
    const int rowBytes = rect.width() * 4;
    const int rows = std::max(1, kPieceBytes / rowBytes);
    std::vector<uint8_t> piece;
    for (int top = rect.top(); top <= rect.bottom(); top += rows) {
        const int height = std::min(rows, rect.bottom() + 1 - top);
        piece.resize(size_t(rowBytes) * height);
        for (int y = 0; y < height; ++y)
            std::memcpy(piece.data() + size_t(y) * rowBytes, shown.constScanLine(top + y) + qsizetype(rect.left()) * 4,
                        rowBytes);
        xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable_, gc_, uint16_t(rect.width()), uint16_t(height),
                      int16_t(rect.left()), int16_t(top), 0, depth_, uint32_t(piece.size()), piece.data());
    }
}

} // namespace qzr::gui
