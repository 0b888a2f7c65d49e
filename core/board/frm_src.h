// The game screen: every control, timer and form-level value of the quiz window, as plain data.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "clock.h"
#include "forms/control.h"
#include "forms/timer.h"
#include "questions/bank.h"
#include "random_source.h"
#include "settings_store.h"
#include "window_services.h"

namespace qzr {

namespace questions {
class RunBanks;
}

// What the game screen needs of the world around it.
struct Services {
    using Report = std::function<void(const std::string&)>;

    Services(SettingsStore& settings, RandomSource& random, Clock& clock, WindowServices& windows, Screen screen,
             std::string programFolder, std::string installBin, Report report = {}, bool firstOfRun = true,
             std::string installHack = {})
        : settings(settings), random(random), clock(clock), windows(windows), screen(screen),
          programFolder(std::move(programFolder)), installBin(std::move(installBin)),
          report(report ? std::move(report) : [](const std::string&) {}), firstOfRun(firstOfRun),
          installHack(std::move(installHack)) {}

    SettingsStore& settings;
    RandomSource& random;
    Clock& clock;
    WindowServices& windows;
    Screen screen;
    std::string programFolder; // folder the program was started from
    std::string installBin;    // the install prefix's bin folder
    // Says one line about something left out (a bad record of a question pack); the game goes on.
    Report report;
    // The run's first game screen counts the saver's launch; the others on more monitors do not.
    bool firstOfRun;
    std::string installHack; // where the installation puts the screen-saver daemon's copy, if anywhere
    // The run's question packs, read once and shared by its game screens; without it each load reads them.
    questions::RunBanks* runBanks = nullptr;
};

class FrmSrc : public Form {
public:
    FrmSrc(Services& services, Scheduler& scheduler, bool isPreview);

    Services& svc;
    Scheduler& scheduler;
    const bool isPreview;
    bool closed = false;

    // Images first: texts lie above the pictures they overlap.
    Control Image6{*this, "Image6", Kind::Image, {5520, 840, 5250, 4500}};
    Control Image16{*this, "Image16", Kind::Image, {5280, 720, 5655, 4215}};
    Control Image5{*this, "Image5", Kind::Image, {480, 6120, 14130, 1350}};
    Control ImgA{*this, "ImgA", Kind::Image, {600, 7920, 7050, 900}};
    Control ImgB{*this, "ImgB", Kind::Image, {600, 8760, 7050, 900}};
    Control ImgC{*this, "ImgC", Kind::Image, {7560, 7920, 7050, 900}};
    Control ImgD{*this, "ImgD", Kind::Image, {7560, 8760, 7050, 900}};
    Control Image12{*this, "Image12", Kind::Image, {6980, 9720, 1455, 1215}};
    Control Image9{*this, "Image9", Kind::Image, {11520, 720, 1305, 675}};
    Control Image10{*this, "Image10", Kind::Image, {12720, 120, 1305, 675}};
    Control Image11{*this, "Image11", Kind::Image, {13800, 720, 1305, 675}};

    // Labels.
    Control lblQuestion{*this, "lblQuestion", Kind::Label, {1320, 6600, 12735, 615}};
    Control lblA{*this, "lblA", Kind::Label, {1320, 8200, 375, 375}};
    Control lblB{*this, "lblB", Kind::Label, {1320, 9080, 255, 375}};
    Control lblC{*this, "lblC", Kind::Label, {8280, 8200, 375, 375}};
    Control lblD{*this, "lblD", Kind::Label, {8280, 9080, 255, 375}};
    std::array<Control, 4> lblAnswer{{
        {*this, "lblAnswer(0)", Kind::Label, {1800, 8200, 4695, 375}},
        {*this, "lblAnswer(1)", Kind::Label, {1800, 9080, 4695, 375}},
        {*this, "lblAnswer(2)", Kind::Label, {8640, 8200, 5415, 375}},
        {*this, "lblAnswer(3)", Kind::Label, {8640, 9080, 5415, 375}},
    }};
    Control lblCorrect{*this, "lblCorrect", Kind::Label, {6120, 2040, 2175, 495}};
    std::array<Control, 15> Label1{{
        {*this, "Label1(0)", Kind::Label, {12360, 5400, 1575, 255}},
        {*this, "Label1(1)", Kind::Label, {12360, 5160, 1575, 255}},
        {*this, "Label1(2)", Kind::Label, {12360, 4920, 1575, 255}},
        {*this, "Label1(3)", Kind::Label, {12360, 4680, 1575, 255}},
        {*this, "Label1(4)", Kind::Label, {12360, 4440, 1815, 255}},
        {*this, "Label1(5)", Kind::Label, {12360, 3960, 2175, 255}},
        {*this, "Label1(6)", Kind::Label, {12360, 3720, 2295, 255}},
        {*this, "Label1(7)", Kind::Label, {12360, 3480, 2295, 255}},
        {*this, "Label1(8)", Kind::Label, {12360, 3240, 2295, 255}},
        {*this, "Label1(9)", Kind::Label, {12360, 3000, 2415, 255}},
        {*this, "Label1(10)", Kind::Label, {12360, 2520, 2415, 255}},
        {*this, "Label1(11)", Kind::Label, {12360, 2280, 2295, 255}},
        {*this, "Label1(12)", Kind::Label, {12360, 2040, 2415, 255}},
        {*this, "Label1(13)", Kind::Label, {12360, 1800, 2415, 255}},
        {*this, "Label1(14)", Kind::Label, {12360, 1560, 2535, 255}},
    }};
    Control Label2{*this, "Label2", Kind::Label, {720, 240, 2655, 495}};
    Control lblTotal{*this, "lblTotal", Kind::Label, {3480, 240, 2055, 375}};
    Control Label3{*this, "Label3", Kind::Label, {720, 960, 3015, 615}};
    Control lblAs{*this, "lblAs", Kind::Label, {3480, 960, 2175, 495}};
    Control Label4{*this, "Label4", Kind::Label, {720, 1680, 2415, 375}};
    Control lblQNo{*this, "lblQNo", Kind::Label, {3480, 1680, 1695, 495}};
    Control Label5{*this, "Label5", Kind::Label, {720, 2400, 1215, 495}};
    Control lblFor{*this, "lblFor", Kind::Label, {2880, 2400, 2295, 375}};
    Control lblStart{*this, "lblStart", Kind::Label, {3600, 2760, 1695, 615}};
    Control lblWith{*this, "lblWith", Kind::Label, {600, 3480, 1815, 375}};
    Control lblLock{*this, "lblLock", Kind::Label, {2640, 3480, 1935, 375}};
    Control lblKya{*this, "lblKya", Kind::Label, {600, 4080, 1935, 375}};
    Control lblExit{*this, "lblExit", Kind::Label, {480, 5280, 1215, 495}};
    Control Label20{*this, "Label20", Kind::Label, {6600, 240, 5775, 495}};
    Control Label19{*this, "Label19", Kind::Label, {10320, 9840, 4095, 375}};
    Control Label27{*this, "Label27", Kind::Label, {1320, 9960, 3975, 495}};
    Control Label24{*this, "Label24", Kind::Label, {3240, 600, 9975, 975}};
    Control Label26{*this, "Label26", Kind::Label, {5640, 1800, 5175, 975}};

    // The host caption panel and the message panel pop up over the question and the answers: each covers the
    // texts below it, its own text on its picture, the message panel above the host's.
    Control Image13{*this, "Image13", Kind::Image, {3600, 6960, 8295, 1335}};
    Control lblCaption{*this, "lblCaption", Kind::Label, {3840, 7200, 7935, 855}};
    Control Image14{*this, "Image14", Kind::Image, {5040, 6480, 5175, 2295}};
    Control Label22{*this, "Label22", Kind::Label, {5160, 6720, 4935, 1935}};

    // Frames and buttons lie above all labels and images.
    Control Frame1{*this, "Frame1", Kind::Frame, {2160, 3960, 2895, 2175}};
    Control Shape1{*this, "Shape1", Kind::Shape, {430, 240, 375, 1095}};
    Control Shape2{*this, "Shape2", Kind::Shape, {1030, 240, 375, 1095}};
    Control Shape3{*this, "Shape3", Kind::Shape, {1630, 240, 375, 1095}};
    Control Shape4{*this, "Shape4", Kind::Shape, {2230, 240, 375, 1095}};
    Control Shape5{*this, "Shape5", Kind::Shape, {360, 360, 375, 1095}};
    Control Shape6{*this, "Shape6", Kind::Shape, {960, 360, 375, 1095}};
    Control Shape7{*this, "Shape7", Kind::Shape, {1560, 360, 375, 1095}};
    Control Shape8{*this, "Shape8", Kind::Shape, {2160, 360, 375, 1095}};
    Control Label10{*this, "Label10", Kind::Label, {480, 120, 255, 255}};
    Control Label11{*this, "Label11", Kind::Label, {1080, 120, 255, 255}};
    Control Label12{*this, "Label12", Kind::Label, {1680, 120, 255, 255}};
    Control Label13{*this, "Label13", Kind::Label, {2280, 120, 255, 255}};
    Control Label6{*this, "Label6", Kind::Label, {480, 1560, 375, 375}};
    Control Label7{*this, "Label7", Kind::Label, {1080, 1560, 375, 255}};
    Control Label8{*this, "Label8", Kind::Label, {1680, 1560, 375, 375}};
    Control Label9{*this, "Label9", Kind::Label, {2280, 1560, 375, 375}};
    Control Line1{*this, "Line1", Kind::Line, {}};
    Control Line2{*this, "Line2", Kind::Line, {}};
    Control Frame3{*this, "Frame3", Kind::Frame, {4920, 4800, 3615, 1215}};
    Control Image17{*this, "Image17", Kind::Image, {120, 240, 735, 735}};
    Control Label25{*this, "Label25", Kind::Label, {960, 240, 2535, 735}};
    Control Command4{*this, "Command4", Kind::Button, {7080, 7800, 1215, 375}};
    Control Command1{*this, "Command1", Kind::Button, {6960, 8160, 1215, 375}};

    // Timers, in the order they fire when due at the same instant.
    Timer Timer19{scheduler, "Timer19", 500, true};    // clock label
    Timer Timer17{scheduler, "Timer17", 250, true};    // title blinking
    Timer Timer8{scheduler, "Timer8", 5000, false};    // start delay
    Timer Timer16{scheduler, "Timer16", 10000, false}; // restart delay
    Timer Timer6{scheduler, "Timer6", 4000, false};    // contestant's decision
    Timer Timer18{scheduler, "Timer18", 4000, false};  // lifeline wait
    Timer Timer12{scheduler, "Timer12", 100, false};   // Fast reveal
    Timer Timer2{scheduler, "Timer2", 2000, false};    // Blinking reveal
    Timer Timer13{scheduler, "Timer13", 3000, false};  // show-like reveal
    Timer Timer9{scheduler, "Timer9", 5000, true};     // automatic OK
    Timer Timer15{scheduler, "Timer15", 1000, false};  // celebration
    Timer Timer5{scheduler, "Timer5", 100, false};     // lock colour cycle
    Timer Timer3{scheduler, "Timer3", 1000, false};    // lock-in reveal
    Timer Timer4{scheduler, "Timer4", 300, false};     // answer blink

    questions::Bank bank;

    // The options, read once at load.
    struct Options {
        int16_t fontColor = 0;
        bool dateTime = false;
        int16_t qzr = 0;          // game type: 0 Fast, 1 Blinking, 2 show-like
        int16_t background = 0;   // 1 Black, 2 Blue, other Red
        int16_t lifelines = 0;    // 2 off, other on
        int16_t textBlinking = 0; // 1 blinks
    } options;

    // The game on screen: the question, the chosen letter, the reveals' counters.
    struct Game {
        int16_t curLevel = 1;
        std::string selAns = "E";
        int drawnNo = 0;
        bool mayWithdraw = false, hasWithdrawn = false;
        int blinkOn = 0, blinkCount = 0, zxcv = 0;
        bool judgedRight = false; // the show-like reveal's result, as its announcing tick judged it
        int16_t lockTicks = 0;
        int flip2 = 0;
        int16_t celebTick = 0;
    } game;

    // The computer contestant: its roll, the level's thresholds, the lifeline wait.
    struct Contestant {
        int rollMax = 173, autoRoll = 0;
        int cutRight = 0, cutA = 0, cutB = 0, cutC = 0, cutD = 175;
        int waitTicks = 0;
        int ll = 0; // lifelines still available, as the host counts them
    } contestant;

    // The host's lines before a show-like reveal.
    struct HostLines {
        std::string hostMsg1, hostMsg2, hostMsg3;
    } host;

    // The last audience poll, shown or asked by the friend.
    struct Poll {
        int adA = 0, adB = 0, adC = 0, add = 0, adI = 0, adVar = 0, adLevel = 0, adIncr = 0;
        int Max1 = 0, Max2 = 0;
        std::string Max1Chr, Max2Chr;
    } poll;

    // The pointer-movement exit rule.
    struct ExitRule {
        int16_t moveCount = 0;
        int32_t moveStart = 0;
    } exitRule;

    // The letters' controls by index 0..3 (A..D).
    Control& letter(int i) { return *std::array<Control*, 4>{&lblA, &lblB, &lblC, &lblD}[i]; }
    Control& bar(int i) { return *std::array<Control*, 4>{&ImgA, &ImgB, &ImgC, &ImgD}[i]; }
    const Control& letter(int i) const { return *std::array<const Control*, 4>{&lblA, &lblB, &lblC, &lblD}[i]; }
    const Control& bar(int i) const { return *std::array<const Control*, 4>{&ImgA, &ImgB, &ImgC, &ImgD}[i]; }
    // Fifty-fifty, phone a friend, audience poll.
    std::array<Control*, 3> lifelineIcons() { return {&Image9, &Image10, &Image11}; }
    std::array<const Control*, 3> lifelineIcons() const { return {&Image9, &Image10, &Image11}; }
    // The host caption panel (picture, caption, OK) and the message panel (picture, text, OK), in the order
    // most steps show and hide them; a step with an order of its own names its controls itself.
    std::array<Control*, 3> hostPanel() { return {&Image13, &lblCaption, &Command4}; }
    std::array<Control*, 3> messagePanel() { return {&Image14, &Label22, &Command1}; }
    std::array<const Timer*, 14> timers() const;
};

// "A".."D" for 0..3.
inline std::string letterOf(int i) { return std::string(1, static_cast<char>('A' + i)); }
// 0..3 for "A".."D", -1 otherwise.
inline int indexOf(const std::string& letter) {
    return letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'D' ? letter[0] - 'A' : -1;
}

} // namespace qzr
