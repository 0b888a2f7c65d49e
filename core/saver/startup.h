// The start-up routine: the run mode from the command line, the preview window's id, and each mode's first steps.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "window_services.h"

namespace qzr::saver {

enum class Mode { Options, FullScreen, Preview, Password, Rejected };

// The mode from the first two characters of the command line, upper-cased; an empty line opens the options.
// "/P" and "/A" without a window id at the end of the line (`cmdHwnd`) are rejected.
Mode selectMode(const std::string& commandLine);
// `cmdHwnd`: the trailing run of digits of the trimmed text, or nothing when there is none or it does not fit 32 bits.
std::optional<int32_t> cmdHwnd(const std::string& text);
// `notRunning`: true when no top-level window has exactly this title.
bool notRunning(WindowServices& windows, const std::string& title);
// The text of the rejection message for a command line.
std::string rejectionText(const std::string& commandLine);

// The windows the start-up opens, and how it speaks to the person at the screen.
class Front {
public:
    virtual ~Front() = default;
    virtual void showOptionsDialog() = 0;
    // Creates the game screen, which runs its load work; in full-screen mode it is then shown.
    virtual void createGameScreen(bool isPreview) = 0;
    // A modal message box with a stop icon and an OK button.
    virtual void showStopMessage(const std::string& text) = 0;
    // One line on standard error.
    virtual void printError(const std::string& line) = 0;
};

// What the program does after the start-up routine returns.
struct Result {
    bool runEventLoop; // a window is open: run until the last one closes
    int exitCode;      // otherwise end with this code
};

// Runs the start-up routine for the argument text `commandLine` (the arguments joined by single spaces).
Result startup(const std::string& commandLine, WindowServices& windows, Front& front);

} // namespace qzr::saver
