// The game screen as it is created: captions, fonts, colours, visibility and containers of every control.
#include "board/game_board.h"

#include "board/ladder.h"
#include "board/pictures.h"
#include "forms/palette.h"

namespace qzr {

namespace {
constexpr const char* kDefaultFace = "MS Sans Serif";
constexpr double kDefaultSize = 8.25;
// The labels that name no font of their own. 6.75 points (9 pixels at 96 dots per inch) puts the
// installation-folder message on one line of its box on a 1024 x 768 screen, clear of the host's photograph,
// and keeps it off the assured prize below it at 800 x 600; a poll share of 100 fits its box at 1024 x 768.
constexpr double kDefaultLabelSize = 6.75;
using namespace palette;
// The Blue theme's pictures until the load applies the theme.
constexpr const pictures::Theme& kBlue = pictures::kThemes[1];
} // namespace

GameBoard::GameBoard(Services& services, Scheduler& sched, bool preview)
    : Form("frmSrc"), svc(services), scheduler(sched), isPreview(preview) {
    clock = [&sched] { return sched.now(); };
    setCaption("Vitamora");
    width = 15240;
    height = 11010;

    hostPicture.pic(pictures::kHost);
    celebrationPicture.init("", false);
    questionBar.pic(kBlue.questionBar);
    for (int i = 0; i < 4; ++i) bar(i).pic(kBlue.bars[0]);
    topPrizePicture.pic(kBlue.crore).crossPointer = true;
    fiftyFiftyIcon.init("", true, false).pic(kBlue.fresh[0]);
    phoneFriendIcon.init("", true, false).pic(kBlue.fresh[1]);
    audiencePollIcon.init("", true, false).pic(kBlue.fresh[2]);
    hostPanelPicture.init("", false).pic(pictures::kHostPanel);
    messagePanelPicture.init("", false).pic(pictures::kMessagePanel);

    questionText.font("Arial", 12).colors(kInfo);
    for (int i = 0; i < 4; ++i) {
        letter(i).init(letterOf(i), true).font("Arial", 12).colors(kAccent);
        answerTexts[i].font("Arial", 12).colors(kAccent);
    }
    correctLetter.init("", false).font(kDefaultFace, kDefaultLabelSize).colors(kInfo);
    for (int n = 1; n <= 15; ++n)
        rungs[n - 1].init(ladder::rungCaption(n), true).font(kDefaultFace, kDefaultLabelSize).colors(kAccent);

    totalCaption.init("Total Prize Money", false).font("Arial", 12).colors(kInfo);
    assuredCaption.init("Assured Prize Money", false).font("Arial", 12).colors(kInfo);
    questionNoCaption.init("This is Question No. ", false).font("Arial", 12).colors(kInfo);
    forCaption.init("For", false).font("Arial", 12).colors(kInfo);
    for (Control* c : {&totalAmount, &assuredAmount, &questionNo, &forAmount})
        c->font(kDefaultFace, kDefaultLabelSize).colors(kInfo);

    startLabel.init("Start", true).font("Arial", 21.75).colors(kAccent);
    withdrawLabel.init("WithDraw", false).font("Arial", 12).colors(kAccent);
    lockLabel.init("Lock Kar Diya Jai", false).font("Arial", 12).colors(kAccent);
    guessLabel.init("Kya Lagta Hai", false).font("Arial", 12).colors(kAccent);
    exitLabel.init("Exit", true).font("Arial", 21.75).colors(kAccent);
    for (Control* c : {&startLabel, &withdrawLabel, &lockLabel, &guessLabel, &exitLabel}) c->crossPointer = true;

    titleLabel.init("Vittamora", true).font("Arial", 15.75, true).colors(kTitle);
    creditsLabel.init("Created By         The QZR Team", true).font("Arial", 9.75, true).colors(kLightOrange);
    clockLabel.init("", false).font(kDefaultFace, 9.75, true).colors(kLightOrange);
    installNotice.init("", true).font(kDefaultFace, kDefaultLabelSize).colors(kLightOrange);

    hostCaption.init("", false).font("Arial", 14.25).colors(kLightOrange);
    hostPanelOk.init("OK", false).font(kDefaultFace, kDefaultSize, true).colors(kLightOrange, kPanel);
    messageText.init("", false).font(kDefaultFace, 13.5).colors(kLightOrange);
    messagePanelOk.init("OK", false).font(kDefaultFace, kDefaultSize, true).colors(kLightOrange, kPanel);
    congratulationsLabel.init("Congratulations", false).font(kDefaultFace, 24, true).colors({255, 255, 0});

    // The poll panel.
    pollPanel.init("", false).colors(kBlack, kLightOrange);
    pollPanel.transparent = false;
    const Color pollColors[4] = {{255, 0, 0}, {255, 255, 0}, {0, 0, 255}, {0, 128, 0}};
    Control* shadows[4] = {&pollShadowA, &pollShadowB, &pollShadowC, &pollShadowD};
    Control* bars[4] = {&pollBarA, &pollBarB, &pollBarC, &pollBarD};
    Control* shares[4] = {&pollShareA, &pollShareB, &pollShareC, &pollShareD};
    Control* letters[4] = {&pollLetterA, &pollLetterB, &pollLetterC, &pollLetterD};
    for (int i = 0; i < 4; ++i) {
        shadows[i]->colors(kBlack, kBlack).container = &pollPanel;
        bars[i]->colors(kBlack, pollColors[i]).container = &pollPanel;
        shares[i]->font(kDefaultFace, kDefaultLabelSize).colors(kBlack).container = &pollPanel;
        letters[i]->init(letterOf(i), true).font(kDefaultFace, kDefaultLabelSize).colors(kBlack).container = &pollPanel;
    }
    for (Control* line : {&pollAxis, &pollBaseline}) line->colors(kBlack).container = &pollPanel;
    pollAxis.x1 = 240, pollAxis.y1 = 120, pollAxis.x2 = 240, pollAxis.y2 = 1560;
    pollBaseline.x1 = 2760, pollBaseline.y1 = 1560, pollBaseline.x2 = 240, pollBaseline.y2 = 1560;

    // The friend panel.
    friendPanel.init("", false).colors(kBlack, kLightOrange);
    friendPanel.transparent = false;
    friendTelephone.pic(pictures::kTelephone).container = &friendPanel;
    friendText.font(kDefaultFace, 12).colors(kBlack).container = &friendPanel;
}

std::array<const Timer*, 14> GameBoard::timers() const {
    return {&clockTimer,        &titleBlinkTimer, &startDelayTimer,     &restartDelayTimer, &decisionTimer,
            &lifelineWaitTimer, &fastRevealTimer, &blinkingRevealTimer, &showRevealTimer,   &autoOkTimer,
            &celebrationTimer,  &lockColourTimer, &lockInRevealTimer,   &answerBlinkTimer};
}

} // namespace qzr
