// Theme and font colour tables, each tested for 1, then 2, with the third column for any other value.
#include "ui/theme.h"

#include "board/frm_src.h"
#include "board/pictures.h"

namespace qzr {

namespace {
// The theme's pictures: 1 Black, 2 Blue, anything else Red.
const pictures::Theme& themeOf(int16_t bg) { return pictures::kThemes[bg == 1 ? 0 : bg == 2 ? 1 : 2]; }
} // namespace

Color windowColor(int16_t bg) { return bg == 1 ? Color{0, 0, 0} : bg == 2 ? Color{64, 64, 192} : Color{224, 32, 64}; }

std::string questionBarPicture(int16_t bg) { return themeOf(bg).questionBar; }

std::string barPicture(int16_t bg, BarRole role) { return themeOf(bg).bars[static_cast<int>(role)]; }

std::string crorePicture(int16_t bg) { return themeOf(bg).crore; }

std::string freshLifelinePicture(int16_t bg, Lifeline which) { return themeOf(bg).fresh[static_cast<int>(which)]; }

std::string usedLifelinePicture(int16_t bg, Lifeline which) { return themeOf(bg).used[static_cast<int>(which)]; }

Color accentColor(int16_t fc) { return fc == 1 ? Color{255, 128, 0} : fc == 2 ? Color{255, 255, 255} : Color{255, 128, 255}; }
Color infoColor(int16_t fc) { return fc == 1 ? Color{128, 128, 255} : fc == 2 ? Color{128, 128, 128} : Color{0, 255, 0}; }

void applyFontColors(FrmSrc& f) {
    const Color accent = accentColor(f.options.fontColor), info = infoColor(f.options.fontColor);
    for (Control* c : {&f.lblStart, &f.lblLock, &f.lblWith, &f.lblExit, &f.lblA, &f.lblB, &f.lblC, &f.lblD})
        c->setForeColor(accent);
    for (Control& c : f.Label1) c.setForeColor(accent);
    for (Control& c : f.lblAnswer) c.setForeColor(accent);
    for (Control* c : {&f.lblQuestion, &f.Label2, &f.Label3, &f.Label4, &f.Label5, &f.lblTotal, &f.lblAs, &f.lblQNo,
                       &f.lblFor})
        c->setForeColor(info);
}

void applyTheme(FrmSrc& f) {
    f.setBackColor(windowColor(f.options.background));
    f.Image5.setPicture(questionBarPicture(f.options.background));
    resetAnswerBars(f);
    f.Image12.setPicture(crorePicture(f.options.background));
    refreshLifelineIcons(f);
}

void paintBar(FrmSrc& f, int i, BarRole role) { f.bar(i).setPicture(barPicture(f.options.background, role)); }

void resetAnswerBars(FrmSrc& f) {
    for (int i = 0; i < 4; ++i) paintBar(f, i, BarRole::Plain);
}

void refreshLifelineIcons(FrmSrc& f) {
    f.Image9.setPicture(freshLifelinePicture(f.options.background, Lifeline::FiftyFifty));
    f.Image10.setPicture(freshLifelinePicture(f.options.background, Lifeline::Phone));
    f.Image11.setPicture(freshLifelinePicture(f.options.background, Lifeline::Audience));
}

} // namespace qzr
