// A game screen and its window, made in the order the load work needs: services, screen, then the window.
#include "screen_window.h"

#include <chrono>
#include <random>

namespace qzr::gui {

namespace {
int64_t steadyNanos() { return std::chrono::steady_clock::now().time_since_epoch().count(); }
} // namespace

ScreenWindow::ScreenWindow(std::unique_ptr<X11WindowServices> services_, const Shared& shared, QSize size, double dpi,
                           bool isPreview, bool firstOfRun, questions::RunBanks* banks)
    : windows(std::move(services_)), random(std::random_device{}(), steadyNanos) {
    Services services{shared.settings,
                      random,
                      shared.clock,
                      *windows,
                      Screen{size.width(), size.height(), dpi},
                      shared.programFolder,
                      shared.installBin,
                      shared.report,
                      firstOfRun,
                      shared.installHack};
    services.runBanks = banks;
    screen = std::make_unique<GameScreen>(services, isPreview);
    widget = std::make_unique<GameWidget>(*screen, windows.get());
    windows->setWindow(widget.get());
}

} // namespace qzr::gui
