// The game screen as it is created: captions, fonts, colours, visibility and containers of every control.
#include "board/frm_src.h"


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

FrmSrc::FrmSrc(Services& services, Scheduler& sched, bool preview)
    : Form("frmSrc"), svc(services), scheduler(sched), isPreview(preview) {
    clock = [&sched] { return sched.now(); };
    setCaption("Vitamora");
    width = 15240;
    height = 11010;

    Image6.pic(pictures::kHost);
    Image16.init("", false);
    Image5.pic(kBlue.questionBar);
    for (int i = 0; i < 4; ++i) bar(i).pic(kBlue.bars[0]);
    Image12.pic(kBlue.crore).crossPointer = true;
    Image9.init("", true, false).pic(kBlue.fresh[0]);
    Image10.init("", true, false).pic(kBlue.fresh[1]);
    Image11.init("", true, false).pic(kBlue.fresh[2]);
    Image13.init("", false).pic(pictures::kHostPanel);
    Image14.init("", false).pic(pictures::kMessagePanel);

    lblQuestion.font("Arial", 12).colors(kInfo);
    for (int i = 0; i < 4; ++i) {
        letter(i).init(letterOf(i), true).font("Arial", 12).colors(kAccent);
        lblAnswer[i].font("Arial", 12).colors(kAccent);
    }
    lblCorrect.init("", false).font(kDefaultFace, kDefaultLabelSize).colors(kInfo);
    for (int n = 1; n <= 15; ++n)
        Label1[n - 1].init(ladder::rungCaption(n), true).font(kDefaultFace, kDefaultLabelSize).colors(kAccent);

    Label2.init("Total Prize Money", false).font("Arial", 12).colors(kInfo);
    Label3.init("Assured Prize Money", false).font("Arial", 12).colors(kInfo);
    Label4.init("This is Question No. ", false).font("Arial", 12).colors(kInfo);
    Label5.init("For", false).font("Arial", 12).colors(kInfo);
    for (Control* c : {&lblTotal, &lblAs, &lblQNo, &lblFor}) c->font(kDefaultFace, kDefaultLabelSize).colors(kInfo);

    lblStart.init("Start", true).font("Arial", 21.75).colors(kAccent);
    lblWith.init("WithDraw", false).font("Arial", 12).colors(kAccent);
    lblLock.init("Lock Kar Diya Jai", false).font("Arial", 12).colors(kAccent);
    lblKya.init("Kya Lagta Hai", false).font("Arial", 12).colors(kAccent);
    lblExit.init("Exit", true).font("Arial", 21.75).colors(kAccent);
    for (Control* c : {&lblStart, &lblWith, &lblLock, &lblKya, &lblExit}) c->crossPointer = true;

    Label20.init("Vittamora", true).font("Arial", 15.75, true).colors(kTitle);
    Label19.init("Created By         The QZR Team", true).font("Arial", 9.75, true).colors(kLightOrange);
    Label27.init("", false).font(kDefaultFace, 9.75, true).colors(kLightOrange);
    Label24.init("", true).font(kDefaultFace, kDefaultLabelSize).colors(kLightOrange);

    lblCaption.init("", false).font("Arial", 14.25).colors(kLightOrange);
    Command4.init("OK", false).font(kDefaultFace, kDefaultSize, true).colors(kLightOrange, kPanel);
    Label22.init("", false).font(kDefaultFace, 13.5).colors(kLightOrange);
    Command1.init("OK", false).font(kDefaultFace, kDefaultSize, true).colors(kLightOrange, kPanel);
    Label26.init("Congratulations", false).font(kDefaultFace, 24, true).colors({255, 255, 0});

    // The poll panel.
    Frame1.init("", false).colors(kBlack, kLightOrange);
    Frame1.transparent = false;
    const Color pollColors[4] = {{255, 0, 0}, {255, 255, 0}, {0, 0, 255}, {0, 128, 0}};
    Control* shadows[4] = {&Shape1, &Shape2, &Shape3, &Shape4};
    Control* bars[4] = {&Shape5, &Shape6, &Shape7, &Shape8};
    Control* shares[4] = {&Label10, &Label11, &Label12, &Label13};
    Control* letters[4] = {&Label6, &Label7, &Label8, &Label9};
    for (int i = 0; i < 4; ++i) {
        shadows[i]->colors(kBlack, kBlack).container = &Frame1;
        bars[i]->colors(kBlack, pollColors[i]).container = &Frame1;
        shares[i]->font(kDefaultFace, kDefaultLabelSize).colors(kBlack).container = &Frame1;
        letters[i]->init(letterOf(i), true).font(kDefaultFace, kDefaultLabelSize).colors(kBlack).container = &Frame1;
    }
    for (Control* line : {&Line1, &Line2}) line->colors(kBlack).container = &Frame1;
    Line1.x1 = 240, Line1.y1 = 120, Line1.x2 = 240, Line1.y2 = 1560;
    Line2.x1 = 2760, Line2.y1 = 1560, Line2.x2 = 240, Line2.y2 = 1560;

    // The friend panel.
    Frame3.init("", false).colors(kBlack, kLightOrange);
    Frame3.transparent = false;
    Image17.pic(pictures::kTelephone).container = &Frame3;
    Label25.font(kDefaultFace, 12).colors(kBlack).container = &Frame3;
}

std::array<const Timer*, 14> FrmSrc::timers() const {
    return {&Timer19, &Timer17, &Timer8, &Timer16, &Timer6, &Timer18, &Timer12,
            &Timer2,  &Timer13, &Timer9, &Timer15, &Timer5, &Timer3,  &Timer4};
}


} // namespace qzr
