// The About box `About` as data: its texts, the torch animation, the web labels and System Info.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "desktop_services.h"
#include "forms/control.h"
#include "forms/palette.h"
#include "forms/timer.h"
#include "registry.h"

namespace qzr {

inline constexpr const char* kFirstPage = "https://qzr-screensaver.example.org/";
inline constexpr const char* kSecondPage = "https://qzr-screensaver.example.org/more/";
inline constexpr const char* kSysInfoUnavailable = "System Information Is Unavailable At This Time";
// System information programs tried in this order when the registry names none.
inline constexpr const char* kSysInfoPrograms[] = {"hardinfo", "gnome-system-monitor", "plasma-systemmonitor",
                                                   "xfce4-taskmanager"};

class About : public Form {
public:
    static constexpr Color kLightOrange = palette::kLightOrange;
    static constexpr Color kMenuText{0, 0, 0}; // the system's menu-text colour, standard scheme
    static constexpr const char* kFace = "MS Sans Serif";

    About(Scheduler& scheduler, Registry& registry, DesktopServices& desktop);

    Scheduler& scheduler;
    Registry& registry;
    DesktopServices& desktop;

    Control A{*this, "A", Kind::Label, {2040, 600, 1845, 480}};
    Control lblVersion{*this, "lblVersion", Kind::Label, {2160, 1320, 1605, 225}};
    // The seven frames of the torch, stacked at one place.
    std::array<Control, 7> Image1{{
        {*this, "Image1(0)", Kind::Image, {360, 720, 315, 1125}},
        {*this, "Image1(1)", Kind::Image, {360, 720, 315, 1125}},
        {*this, "Image1(2)", Kind::Image, {360, 720, 315, 1125}},
        {*this, "Image1(3)", Kind::Image, {360, 720, 315, 1125}},
        {*this, "Image1(4)", Kind::Image, {360, 720, 315, 1125}},
        {*this, "Image1(5)", Kind::Image, {360, 720, 315, 1125}},
        {*this, "Image1(6)", Kind::Image, {360, 720, 315, 1125}},
    }};
    Control CmdOK{*this, "CmdOK", Kind::Button, {4560, 960, 1215, 495}};
    Control CmdSysInfo{*this, "CmdSysInfo", Kind::Button, {4560, 1920, 1215, 495}};
    Control lblDisclaimer{*this, "lblDisclaimer", Kind::Label, {240, 2040, 4095, 1545}};
    Control Image2{*this, "Image2", Kind::Image, {4440, 3000, 1455, 1695}};
    Control Label1{*this, "Label1", Kind::Label, {360, 3480, 3975, 375}};
    Control Label2{*this, "Label2", Kind::Label, {480, 3960, 3495, 375}};
    Control Label4{*this, "Label4", Kind::Label, {1320, 4320, 495, 255}};
    Control Label3{*this, "Label3", Kind::Label, {480, 4560, 3135, 255}};
    Timer Timer1{scheduler, "Timer1", 50, true};

    // The number (1 to 7) of the torch frame the next tick shows.
    int16_t torchFrame = 1;
    bool closed = false;

    // A message box with an OK button.
    std::function<void(const std::string&)> onMessage;
    std::function<void()> onClose;
};

// Load: `torchFrame` = 1 and the torch timer wired to its tick.
void aboutLoad(About& a);
// `Timer1`: hides every torch frame, shows frame `torchFrame` - 1, then moves on to the next (7 wraps to 1).
void torchTick(About& a);
// `CmdOK`: closes the About box.
void aboutOkClick(About& a);
// Terminate: the torch stops.
void aboutTerminate(About& a);
// `Label2`, `Label3`: the label's address opens with the desktop's default handler; a failure is not reported.
void webLabelClick(About& a, const Control& label);
// `CmdSysInfo`: runs `StartSysInfo` and shows the message when nothing could be started.
void sysInfoClick(About& a);

// Starts the system information program; false when none could be started.
bool StartSysInfo(Registry& registry, DesktopServices& desktop);
// Reads one registry value into `keyVal`: a string as it is, a double word as its decimal text, any other
// type leaving `keyVal` as passed. False (and `keyVal` empty) when the value cannot be read.
bool GetKeyValue(Registry& registry, RegistryRoot root, const std::string& keyName, const std::string& valueName,
                 std::string& keyVal);
// A command line split into its words: blanks separate them, double quotes group them.
std::vector<std::string> splitCommandLine(const std::string& line);

} // namespace qzr
