// Hack mode: the daemon's window, the run's own options over the stored ones, and an end on the daemon's signals.
#include "hack_mode.h"

#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include <QApplication>
#include <QScreen>
#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>

#include "system/console.h"
#include "system/ini_settings_store.h"
#include "system/real_clock.h"
#include "screen_window.h"
#include "settings/override_store.h"

namespace qzr::gui {

namespace {
// A window smaller than this is a settings program's thumbnail: it gets the preview's layout.
constexpr int kThumbnailWidth = 320, kThumbnailHeight = 240;

int signalPipe[2] = {-1, -1};

void onSignal(int) {
    const char byte = 1;
    (void)!write(signalPipe[1], &byte, 1); // the only thing a signal handler may safely do here
}

// SIGTERM, SIGINT and SIGHUP end the run from the event loop, where the unload work can run.
void endOnSignals(const std::function<void()>& end) {
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [end] { end(); });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &action, nullptr);
}
} // namespace

int runHackMode(const saver::HackOptions& options, X11WindowServices::Connection connection,
                const std::string& installBin, const std::string& installHack) {
    auto windows = std::make_unique<X11WindowServices>(std::move(connection));
    windows->setPassive();
    const unsigned long target = options.windowId ? *options.windowId : windows->daemonWindow();
    const auto size = windows->clientSize(static_cast<int64_t>(target));
    if (!size) {
        char hex[32];
        std::snprintf(hex, sizeof hex, "%lx", target);
        printError("qzr: no window with id " + std::to_string(target) + " (0x" + hex + ") to draw in");
        return 1;
    }

    IniSettingsStore stored;
    settings::OverrideStore store(stored, options.overrides);
    SystemClock clock;
    const ScreenWindow::Shared shared{
        store,      clock,       QCoreApplication::applicationDirPath().toStdString(),
        installBin, installHack, [](const std::string& line) { printError("qzr: " + line); }};
    // A thumbnail is laid out as the preview of a screen ten times as wide and eight times as high.
    const bool thumbnail = size->width < kThumbnailWidth || size->height < kThumbnailHeight;
    const QSize layout = thumbnail ? QSize(size->width * 10, size->height * 8) : QSize(size->width, size->height);
    const QScreen* primary = QGuiApplication::primaryScreen();
    ScreenWindow game(std::move(windows), shared, layout, primary ? primary->logicalDotsPerInch() : 96, thumbnail,
                      true);

    auto end = [&game] {
        if (!game.screen->closed()) game.screen->close();
        QCoreApplication::exit(0);
    };
    endOnSignals(end);
    game.windows->onParentDestroyed = end;
    game.widget->leaveInputAlone();
    game.windows->embedInto(static_cast<int64_t>(target), *size);
    game.widget->start();
    return QApplication::exec();
}

} // namespace qzr::gui
