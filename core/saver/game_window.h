// The game screen's life cycle: the load work in its fixed order, the clock, the exit rules and the unload work.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace qzr {
class GameBoard;
class WindowServices;

namespace saver {
// Folders that count as installed beside the install prefix's bin folder.
inline constexpr const char* kSaverFolders[] = {"/usr/libexec/xscreensaver", "/usr/lib/xscreensaver"};

void load(GameBoard& f);
// `touchConfigFile`: opens "config.txt" beside the program and closes it unread.
void touchConfigFile(const std::string& programFolder);
// True when the program was started from a folder where screen savers are installed: the install prefix's bin
// folder, its hack folder for the screen-saver daemon, or the daemon's usual hack folders.
bool installedFolder(const std::string& folder, const std::string& installBin, const std::string& installHack = "");
std::string installMessage(const std::string& installBin);

// Closes the game screen: runs the unload work once and stops every timer.
void close(GameBoard& f);
void unload(GameBoard& f);
// Shows or hides the pointer: calls the cursor service until its count passes 5 (shown) or -5 (hidden).
void driveCursor(WindowServices& windows, bool show);

void clockTick(GameBoard& f);
// The clock label shows whole seconds but its timer ticks twice a second, so most ticks only repeat the caption.
// This is when the timer's next tick that can change the label is due: the first one at or after the time text
// turns, and none while the label is hidden and stays hidden. Ticks before it change nothing a person sees.
std::optional<int64_t> clockChangeDue(const GameBoard& f);
void backgroundMouseMove(GameBoard& f);
void backgroundMouseDown(GameBoard& f);
void keyDown(GameBoard& f);
void exitClick(GameBoard& f);
} // namespace saver
} // namespace qzr
