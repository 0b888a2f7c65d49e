// The command line of hack mode: where a screen-saver daemon wants the game drawn, and the options it overrides.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qzr::saver {

struct HackOptions {
    bool root = false;                // --root: the daemon's window, the virtual root or the root window
    std::optional<uint32_t> windowId; // --window-id N: this window (it wins over --root)
    bool help = false;                // --help: the flags, on standard output
    // Settings that replace the stored ones for this run, as (key, stored text); nothing is written back.
    std::vector<std::pair<std::string, std::string>> overrides;
};

// True when the command line is one of hack mode's (its first word a flag: "--root", "-window-id" ...), as
// opposed to the run-mode switches "/s", "/p", "/c", "/a".
bool isHackCommandLine(const std::vector<std::string>& args);
// Parses the flags, each with one dash or two; on a mistake returns nothing and sets `error` to one line.
std::optional<HackOptions> parseHackOptions(const std::vector<std::string>& args, std::string& error);
// A window id in decimal or in hexadecimal with a leading "0x"; nothing for 0, garbage or more than 32 bits.
std::optional<uint32_t> parseWindowId(const std::string& text);
// `qzr --help`.
std::string hackUsage();

} // namespace qzr::saver
