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

class GameBoard : public Form {
public:
    GameBoard(Services& services, Scheduler& scheduler, bool isPreview);

    Services& svc;
    Scheduler& scheduler;
    const bool isPreview;
    bool closed = false;

    // Images first: texts lie above the pictures they overlap.
    Control hostPicture{*this, "Image6", Kind::Image, {5520, 840, 5250, 4500}};
    Control celebrationPicture{*this, "Image16", Kind::Image, {5280, 720, 5655, 4215}};
    Control questionBar{*this, "Image5", Kind::Image, {480, 6120, 14130, 1350}};
    Control answerBarA{*this, "ImgA", Kind::Image, {600, 7920, 7050, 900}};
    Control answerBarB{*this, "ImgB", Kind::Image, {600, 8760, 7050, 900}};
    Control answerBarC{*this, "ImgC", Kind::Image, {7560, 7920, 7050, 900}};
    Control answerBarD{*this, "ImgD", Kind::Image, {7560, 8760, 7050, 900}};
    Control topPrizePicture{*this, "Image12", Kind::Image, {6980, 9720, 1455, 1215}}; // the crore, grows on hover
    Control fiftyFiftyIcon{*this, "Image9", Kind::Image, {11520, 720, 1305, 675}};
    Control phoneFriendIcon{*this, "Image10", Kind::Image, {12720, 120, 1305, 675}};
    Control audiencePollIcon{*this, "Image11", Kind::Image, {13800, 720, 1305, 675}};

    // Labels.
    Control questionText{*this, "lblQuestion", Kind::Label, {1320, 6600, 12735, 615}};
    Control letterA{*this, "lblA", Kind::Label, {1320, 8200, 375, 375}};
    Control letterB{*this, "lblB", Kind::Label, {1320, 9080, 255, 375}};
    Control letterC{*this, "lblC", Kind::Label, {8280, 8200, 375, 375}};
    Control letterD{*this, "lblD", Kind::Label, {8280, 9080, 255, 375}};
    std::array<Control, 4> answerTexts{{
        {*this, "lblAnswer(0)", Kind::Label, {1800, 8200, 4695, 375}},
        {*this, "lblAnswer(1)", Kind::Label, {1800, 9080, 4695, 375}},
        {*this, "lblAnswer(2)", Kind::Label, {8640, 8200, 5415, 375}},
        {*this, "lblAnswer(3)", Kind::Label, {8640, 9080, 5415, 375}},
    }};
    Control correctLetter{*this, "lblCorrect", Kind::Label, {6120, 2040, 2175, 495}}; // hidden: the right answer
    std::array<Control, 15> rungs{{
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
    Control totalCaption{*this, "Label2", Kind::Label, {720, 240, 2655, 495}};
    Control totalAmount{*this, "lblTotal", Kind::Label, {3480, 240, 2055, 375}};
    Control assuredCaption{*this, "Label3", Kind::Label, {720, 960, 3015, 615}};
    Control assuredAmount{*this, "lblAs", Kind::Label, {3480, 960, 2175, 495}};
    Control questionNoCaption{*this, "Label4", Kind::Label, {720, 1680, 2415, 375}};
    Control questionNo{*this, "lblQNo", Kind::Label, {3480, 1680, 1695, 495}};
    Control forCaption{*this, "Label5", Kind::Label, {720, 2400, 1215, 495}};
    Control forAmount{*this, "lblFor", Kind::Label, {2880, 2400, 2295, 375}};
    Control startLabel{*this, "lblStart", Kind::Label, {3600, 2760, 1695, 615}};
    Control withdrawLabel{*this, "lblWith", Kind::Label, {600, 3480, 1815, 375}};
    Control lockLabel{*this, "lblLock", Kind::Label, {2640, 3480, 1935, 375}};
    Control guessLabel{*this, "lblKya", Kind::Label, {600, 4080, 1935, 375}}; // "Kya Lagta Hai": always hidden
    Control exitLabel{*this, "lblExit", Kind::Label, {480, 5280, 1215, 495}};
    Control titleLabel{*this, "Label20", Kind::Label, {6600, 240, 5775, 495}};
    Control creditsLabel{*this, "Label19", Kind::Label, {10320, 9840, 4095, 375}};
    Control clockLabel{*this, "Label27", Kind::Label, {1320, 9960, 3975, 495}};
    Control installNotice{
        *this, "Label24", Kind::Label, {3240, 600, 9975, 975}}; // run from outside the install folders
    Control congratulationsLabel{*this, "Label26", Kind::Label, {5640, 1800, 5175, 975}};

    // The host caption panel and the message panel pop up over the question and the answers: each covers the
    // texts below it, its own text on its picture, the message panel above the host's.
    Control hostPanelPicture{*this, "Image13", Kind::Image, {3600, 6960, 8295, 1335}};
    Control hostCaption{*this, "lblCaption", Kind::Label, {3840, 7200, 7935, 855}};
    Control messagePanelPicture{*this, "Image14", Kind::Image, {5040, 6480, 5175, 2295}};
    Control messageText{*this, "Label22", Kind::Label, {5160, 6720, 4935, 1935}};

    // Frames and buttons lie above all labels and images.
    Control pollPanel{*this, "Frame1", Kind::Frame, {2160, 3960, 2895, 2175}};
    Control pollShadowA{*this, "Shape1", Kind::Shape, {430, 240, 375, 1095}};
    Control pollShadowB{*this, "Shape2", Kind::Shape, {1030, 240, 375, 1095}};
    Control pollShadowC{*this, "Shape3", Kind::Shape, {1630, 240, 375, 1095}};
    Control pollShadowD{*this, "Shape4", Kind::Shape, {2230, 240, 375, 1095}};
    Control pollBarA{*this, "Shape5", Kind::Shape, {360, 360, 375, 1095}};
    Control pollBarB{*this, "Shape6", Kind::Shape, {960, 360, 375, 1095}};
    Control pollBarC{*this, "Shape7", Kind::Shape, {1560, 360, 375, 1095}};
    Control pollBarD{*this, "Shape8", Kind::Shape, {2160, 360, 375, 1095}};
    Control pollShareA{*this, "Label10", Kind::Label, {480, 120, 255, 255}};
    Control pollShareB{*this, "Label11", Kind::Label, {1080, 120, 255, 255}};
    Control pollShareC{*this, "Label12", Kind::Label, {1680, 120, 255, 255}};
    Control pollShareD{*this, "Label13", Kind::Label, {2280, 120, 255, 255}};
    Control pollLetterA{*this, "Label6", Kind::Label, {480, 1560, 375, 375}};
    Control pollLetterB{*this, "Label7", Kind::Label, {1080, 1560, 375, 255}};
    Control pollLetterC{*this, "Label8", Kind::Label, {1680, 1560, 375, 375}};
    Control pollLetterD{*this, "Label9", Kind::Label, {2280, 1560, 375, 375}};
    Control pollAxis{*this, "Line1", Kind::Line, {}};
    Control pollBaseline{*this, "Line2", Kind::Line, {}};
    Control friendPanel{*this, "Frame3", Kind::Frame, {4920, 4800, 3615, 1215}};
    Control friendTelephone{*this, "Image17", Kind::Image, {120, 240, 735, 735}};
    Control friendText{*this, "Label25", Kind::Label, {960, 240, 2535, 735}};
    Control hostPanelOk{*this, "Command4", Kind::Button, {7080, 7800, 1215, 375}};
    Control messagePanelOk{*this, "Command1", Kind::Button, {6960, 8160, 1215, 375}};

    // Timers, in the order they fire when due at the same instant.
    Timer clockTimer{scheduler, "Timer19", 500, true};
    Timer titleBlinkTimer{scheduler, "Timer17", 250, true};
    Timer startDelayTimer{scheduler, "Timer8", 5000, false};
    Timer restartDelayTimer{scheduler, "Timer16", 10000, false};
    Timer decisionTimer{scheduler, "Timer6", 4000, false}; // the computer contestant's choice
    Timer lifelineWaitTimer{scheduler, "Timer18", 4000, false};
    Timer fastRevealTimer{scheduler, "Timer12", 100, false};
    Timer blinkingRevealTimer{scheduler, "Timer2", 2000, false};
    Timer showRevealTimer{scheduler, "Timer13", 3000, false}; // the show-like reveal
    Timer autoOkTimer{scheduler, "Timer9", 5000, true};
    Timer celebrationTimer{scheduler, "Timer15", 1000, false};
    Timer lockColourTimer{scheduler, "Timer5", 100, false}; // the lock label's colour cycle
    Timer lockInRevealTimer{scheduler, "Timer3", 1000, false};
    Timer answerBlinkTimer{scheduler, "Timer4", 300, false};

    questions::Bank bank;

    // The options, read once at load.
    struct Options {
        int16_t fontColor = 0;
        bool dateTime = false;
        int16_t revealStyle = 0;  // game type: 0 Fast, 1 Blinking, 2 show-like
        int16_t background = 0;   // 1 Black, 2 Blue, other Red
        int16_t lifelines = 0;    // 2 off, other on
        int16_t textBlinking = 0; // 1 blinks
    } options;

    // The game on screen: the question, the chosen letter, the reveals' counters.
    struct Game {
        int16_t curLevel = 1;
        std::string chosenLetter = "E";
        int drawnRecord = 0;
        bool mayWithdraw = false, hasWithdrawn = false;
        int blinkOn = 0, blinkCount = 0; // the Blinking reveal's phase and ticks
        int revealStep = 0;              // ticks of the show-like reveal
        bool judgedRight = false;        // the show-like reveal's result, as its announcing tick judged it
        int16_t lockTicks = 0;
        int answerBlinkPhase = 0;    // the correct bar green (0) or not, while it blinks
        int16_t celebrationStep = 0; // ticks of the celebration
        // The answers fifty-fifty took from the question on screen; the next question and a new game offer all four.
        std::array<bool, 4> removedByFiftyFifty{};
    } game;

    // The computer contestant: its roll, the level's thresholds, the lifeline wait.
    struct Contestant {
        int rollMax = 173, autoRoll = 0;
        int cutRight = 0, cutA = 0, cutB = 0, cutC = 0;
        int waitTicks = 0;
    } contestant;

    // The host's lines before a show-like reveal.
    struct HostLines {
        std::string line1, line2, line3;
    } host;

    // The pointer-movement exit rule.
    struct ExitRule {
        int16_t moveCount = 0;
        int32_t moveStart = 0;
    } exitRule;

    // The letters' controls by index 0..3 (A..D).
    Control& letter(int i) { return *std::array<Control*, 4>{&letterA, &letterB, &letterC, &letterD}[i]; }
    Control& bar(int i) { return *std::array<Control*, 4>{&answerBarA, &answerBarB, &answerBarC, &answerBarD}[i]; }
    const Control& letter(int i) const {
        return *std::array<const Control*, 4>{&letterA, &letterB, &letterC, &letterD}[i];
    }
    const Control& bar(int i) const {
        return *std::array<const Control*, 4>{&answerBarA, &answerBarB, &answerBarC, &answerBarD}[i];
    }
    // Fifty-fifty, phone a friend, audience poll.
    std::array<Control*, 3> lifelineIcons() { return {&fiftyFiftyIcon, &phoneFriendIcon, &audiencePollIcon}; }
    std::array<const Control*, 3> lifelineIcons() const {
        return {&fiftyFiftyIcon, &phoneFriendIcon, &audiencePollIcon};
    }
    // The lifelines still to be used: an icon takes a click until its lifeline is used or the game is over.
    int lifelinesLeft() const {
        int left = 0;
        for (const Control* icon : lifelineIcons()) left += icon->enabled();
        return left;
    }
    // The host caption panel (picture, caption, OK), in the order most steps show and hide it; a step with an
    // order of its own names its controls itself. The message panel's steps are in ui/message_panel.h.
    std::array<Control*, 3> hostPanel() { return {&hostPanelPicture, &hostCaption, &hostPanelOk}; }
    std::array<const Timer*, 14> timers() const;
};

// "A".."D" for 0..3.
inline std::string letterOf(int i) { return std::string(1, static_cast<char>('A' + i)); }
// 0..3 for "A".."D", -1 otherwise.
inline int indexOf(const std::string& letter) {
    return letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'D' ? letter[0] - 'A' : -1;
}

} // namespace qzr
