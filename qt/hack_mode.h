// Hack mode: the game drawn into a window that a screen-saver daemon or its settings program hands us.
#pragma once
#include <string>

#include "saver/hack_options.h"
#include "system/x11_window_services.h"

namespace qzr::gui {
// Runs the game in the daemon's window until a signal, the window's destruction or the X connection's loss
// ends it; returns the exit status.
// `connection`: an open one of our own for the window services, or null for them to open one.
int runHackMode(const saver::HackOptions& options, X11WindowServices::Connection connection,
                const std::string& installBin, const std::string& installHack);
} // namespace qzr::gui
