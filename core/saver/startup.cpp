// Mode selection and the start-up steps of the options, full-screen, preview and password modes.
#include "saver/startup.h"

#include <cctype>
#include <charconv>

#include "saver/game_window.h"

namespace qzr::saver {

namespace {
std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string trimSpaces(const std::string& s) {
    size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(' ');
    return s.substr(b, e - b + 1);
}

constexpr const char* kForeignSaverTitle = "Screen Saver Main Form";
} // namespace

Mode selectMode(const std::string& commandLine) {
    const std::string mode = upper(commandLine.substr(0, 2));
    if (mode.empty() || mode == "/C") return Mode::Options;
    if (mode == "/S") return Mode::FullScreen;
    // The preview and the password change are for the window whose id ends the line; a line without one is
    // rejected like any unknown line, before the program decides whether it needs a display.
    const bool window = cmdHwnd(commandLine).has_value();
    if (mode == "/P") return window ? Mode::Preview : Mode::Rejected;
    if (mode == "/A") return window ? Mode::Password : Mode::Rejected;
    return Mode::Rejected;
}

std::optional<int32_t> cmdHwnd(const std::string& text) {
    const std::string s = trimSpaces(text);
    size_t i = s.size();
    while (i >= 1 && s[i - 1] >= '0' && s[i - 1] <= '9') --i;
    if (i == s.size()) return std::nullopt;
    int32_t value = 0;
    auto [end, ec] = std::from_chars(s.data() + i, s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

bool notRunning(WindowServices& windows, const std::string& title) { return !windows.windowWithTitleExists(title); }

std::string rejectionText(const std::string& commandLine) {
    return "Unknown command-line arguments: [" + commandLine + "]";
}

namespace {
Result reject(const std::string& commandLine, Front& front) {
    front.showStopMessage(rejectionText(commandLine));
    return {false, 2};
}

Result preview(const std::string& commandLine, WindowServices& windows, Front& front) {
    auto parent = cmdHwnd(upper(trimSpaces(commandLine)));
    if (!parent) return reject(commandLine, front);
    auto size = windows.clientSize(*parent);
    if (!size) {
        front.printError("qzr: no window with id " + std::to_string(*parent) + " to draw the preview in");
        return {false, 1};
    }
    front.createGameScreen(true);
    windows.embedInto(*parent, *size);
    // The load work hid the cursor; in preview it stays visible.
    driveCursor(windows, true);
    return {true, 0};
}

Result password(const std::string& commandLine, WindowServices& windows, Front& front) {
    auto parent = cmdHwnd(upper(trimSpaces(commandLine)));
    if (!parent) return reject(commandLine, front);
    if (!windows.changePassword("SCRSAVE", *parent))
        front.printError("qzr: this desktop has no screen-saver password service; the screen locker keeps its own");
    return {false, 0};
}
} // namespace

Result startup(const std::string& commandLine, WindowServices& windows, Front& front) {
    switch (selectMode(commandLine)) {
    case Mode::Options: front.showOptionsDialog(); return {true, 0};
    case Mode::FullScreen:
        if (!notRunning(windows, kForeignSaverTitle)) return {false, 0};
        front.createGameScreen(false);
        windows.makeTopmost();
        return {true, 0};
    case Mode::Preview: return preview(commandLine, windows, front);
    case Mode::Password: return password(commandLine, windows, front);
    case Mode::Rejected: break;
    }
    return reject(commandLine, front);
}

} // namespace qzr::saver
