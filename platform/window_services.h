// Window, cursor and screen-saver services of the desktop, as the game screen and the start-up need them.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace qzr {

struct Size {
    int width = 0, height = 0;
};

class WindowServices {
public:
    virtual ~WindowServices() = default;
    // True when a top-level window with exactly this title exists.
    virtual bool windowWithTitleExists(const std::string& title) = 0;
    // Shows (true) or hides (false) the cursor once; returns the new display count.
    // The cursor is visible while the count is 0 or more.
    virtual int showCursor(bool show) = 0;
    // Keeps the game window above all other windows.
    virtual void makeTopmost() = 0;
    // The client area of a foreign window, or nothing when no such window exists.
    virtual std::optional<Size> clientSize(int64_t window) = 0;
    // Makes the game window a child of `parent`, filling it, shown without taking the focus.
    virtual void embedInto(int64_t parent, Size size) = 0;
    // Runs the desktop's screen-saver password dialog; false when the desktop has none.
    virtual bool changePassword(const std::string& keyName, int64_t parent) = 0;
};

// The screen the game screen covers.
struct Screen {
    int widthPx = 1024, heightPx = 768;
    double dpi = 96;
    double widthTwips() const { return widthPx * 1440.0 / dpi; }
    double heightTwips() const { return heightPx * 1440.0 / dpi; }
};

} // namespace qzr
