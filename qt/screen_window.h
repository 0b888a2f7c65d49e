// One game screen with its own window, window services and random source: one per monitor, or one in a window
// that a settings program or a screen-saver daemon hands us.
#pragma once
#include <memory>

#include <QRect>

#include "window/game_widget.h"
#include "questions/merged_bank.h"
#include "random_source.h"
#include "screen/game_screen.h"
#include "system/x11_window_services.h"

namespace qzr::gui {

struct ScreenWindow {
    // What every screen of the program shares: the settings store, the clock and the installation's folders.
    struct Shared {
        SettingsStore& settings;
        Clock& clock;
        std::string programFolder, installBin, installHack;
        std::function<void(const std::string&)> report;
    };

    // Loads a game screen laid out for `size` pixels at `dpi`; `firstOfRun` counts the saver's launch. The
    // screens of one run pass the same `banks`, so the question packs are read once.
    ScreenWindow(std::unique_ptr<X11WindowServices> windows, const Shared& shared, QSize size, double dpi,
                 bool isPreview, bool firstOfRun, questions::RunBanks* banks = nullptr);

    std::unique_ptr<X11WindowServices> windows;
    ClockSeededRandom random;
    std::unique_ptr<GameScreen> screen;
    std::unique_ptr<GameWidget> widget;
};

} // namespace qzr::gui
