// Watches what is drawn on an X screen: damaged rectangles, pixels that really changed, the first map and frame.
#pragma once
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

#include <X11/Xlib.h>

namespace qzr::probe {

class ScreenWatch {
public:
    // Damage on the root window covers drawing into every window on the screen.
    explicit ScreenWatch(Display* display);
    ~ScreenWatch();
    bool ok() const { return damage_ != 0; }

    // Also sees windows mapped inside `parent` (a preview's host window).
    void watchMapsUnder(Window parent);
    // Handles every event the server has sent by now; `seconds` stamps the first map and frame.
    void drain(double seconds);
    // From here on damage is summed and pixels compared, starting from a full copy of the screen.
    void startCounting();
    // Compares the screen where it was damaged since the last look with the copy, and updates the copy.
    void compare();

    std::optional<double> firstMap, firstFrame;
    double damagedPixels = 0;
    double changedPixels = 0;
    // When set, every damaged rectangle counted is written here: seconds x y width height.
    std::FILE* rectLog = nullptr;

private:
    static constexpr int kTile = 32;
    void mark(int x, int y, int w, int h);
    // Fetches a rectangle of the screen, counts pixels that differ from the copy, stores them.
    void fetch(int x, int y, int w, int h);

    Display* display_;
    Window root_;
    int width_, height_, eventBase_ = 0;
    unsigned long damage_ = 0;
    bool counting_ = false;
    int tilesX_, tilesY_;
    std::vector<uint8_t> dirty_;
    std::vector<uint32_t> copy_;
};

} // namespace qzr::probe
