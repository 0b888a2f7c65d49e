// The X DAMAGE extension in raw-rectangle mode, plus a copy of the screen compared where it was damaged.
#include "screen_watch.h"

#include <algorithm>

#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

namespace qzr::probe {

ScreenWatch::ScreenWatch(Display* display)
    : display_(display), root_(DefaultRootWindow(display)), width_(DisplayWidth(display, DefaultScreen(display))),
      height_(DisplayHeight(display, DefaultScreen(display))), tilesX_((width_ + kTile - 1) / kTile),
      tilesY_((height_ + kTile - 1) / kTile), dirty_(size_t(tilesX_) * tilesY_, 0) {
    int errorBase = 0;
    if (!XDamageQueryExtension(display_, &eventBase_, &errorBase)) return;
    // Raw rectangles: every drawing request is reported, so repeated repaints of one place all count.
    damage_ = XDamageCreate(display_, root_, XDamageReportRawRectangles);
    XSelectInput(display_, root_, SubstructureNotifyMask);
    XSync(display_, False);
}

ScreenWatch::~ScreenWatch() {
    if (damage_) XDamageDestroy(display_, damage_);
}

void ScreenWatch::watchMapsUnder(Window parent) {
    XSelectInput(display_, parent, SubstructureNotifyMask);
    XSync(display_, False);
}

void ScreenWatch::drain(double seconds) {
    while (XPending(display_)) {
        XEvent e;
        XNextEvent(display_, &e);
        if (e.type == MapNotify && !firstMap) firstMap = seconds;
        if (e.type != eventBase_ + XDamageNotify) continue;
        if (!firstFrame) firstFrame = seconds;
        const XRectangle& r = reinterpret_cast<XDamageNotifyEvent&>(e).area;
        if (!counting_) continue;
        damagedPixels += double(r.width) * r.height;
        if (rectLog) std::fprintf(rectLog, "%.3f %d %d %d %d\n", seconds, r.x, r.y, r.width, r.height);
        mark(r.x, r.y, r.width, r.height);
    }
}

void ScreenWatch::mark(int x, int y, int w, int h) {
    const int x0 = std::max(0, x / kTile), y0 = std::max(0, y / kTile);
    const int x1 = std::min(tilesX_ - 1, (x + w - 1) / kTile), y1 = std::min(tilesY_ - 1, (y + h - 1) / kTile);
    for (int ty = y0; ty <= y1; ++ty)
        for (int tx = x0; tx <= x1; ++tx) dirty_[size_t(ty) * tilesX_ + tx] = 1;
}

void ScreenWatch::startCounting() {
    copy_.assign(size_t(width_) * height_, 0);
    for (int y = 0; y < height_; y += 256) fetch(0, y, width_, std::min(256, height_ - y));
    std::fill(dirty_.begin(), dirty_.end(), 0);
    damagedPixels = changedPixels = 0;
    counting_ = true;
}

// One request per run of damaged tiles in a row of tiles: few requests, few pixels.
void ScreenWatch::compare() {
    for (int ty = 0; ty < tilesY_; ++ty) {
        uint8_t* row = &dirty_[size_t(ty) * tilesX_];
        for (int tx = 0; tx < tilesX_;) {
            if (!row[tx]) {
                ++tx;
                continue;
            }
            int end = tx;
            while (end < tilesX_ && row[end]) row[end++] = 0;
            const int x = tx * kTile, y = ty * kTile;
            fetch(x, y, std::min(end * kTile, width_) - x, std::min(kTile, height_ - y));
            tx = end;
        }
    }
}

void ScreenWatch::fetch(int x, int y, int w, int h) {
    XImage* image = XGetImage(display_, root_, x, y, w, h, AllPlanes, ZPixmap);
    if (!image) return;
    for (int j = 0; j < h; ++j) {
        uint32_t* kept = &copy_[size_t(y + j) * width_ + x];
        for (int i = 0; i < w; ++i) {
            const uint32_t now = uint32_t(XGetPixel(image, i, j)) & 0xffffff;
            if (counting_ && now != kept[i]) ++changedPixels;
            kept[i] = now;
        }
    }
    XDestroyImage(image);
}

} // namespace qzr::probe
