// Theme and font colour tables, each tested for 1, then 2, with the third column for any other value.
#include "ui/theme.h"

#include "board/frm_src.h"

namespace qzr {

namespace {
std::string pick(int16_t v, const char* one, const char* two, const char* other) {
    return v == 1 ? one : v == 2 ? two : other;
}
} // namespace

Color windowColor(int16_t bg) { return bg == 1 ? Color{0, 0, 0} : bg == 2 ? Color{64, 64, 192} : Color{224, 32, 64}; }

std::string questionBarPicture(int16_t bg) { return pick(bg, "Imageblack", "Imageblue", "Imagered"); }

std::string barPicture(int16_t bg, BarRole role) {
    switch (role) {
    case BarRole::Plain: return pick(bg, "ImgBlack", "ImgBlue", "ImgRed");
    case BarRole::Yellow: return pick(bg, "ImgYellow", "ImgYellowBlue", "ImgYellowRed");
    case BarRole::Orange: return pick(bg, "ImgOrange", "ImgOrangeBlue", "ImgOrangeRed");
    case BarRole::Green: return pick(bg, "ImgGreen", "Imggreenblue", "imggreenred");
    }
    return {};
}

std::string crorePicture(int16_t bg) { return pick(bg, "blackcrore", "bcrore", "rcrore"); }

std::string freshLifelinePicture(int16_t bg, Lifeline which) {
    switch (which) {
    case Lifeline::FiftyFifty: return pick(bg, "Image1", "b50", "r50");
    case Lifeline::Phone: return pick(bg, "Image2", "bphone", "rPhone");
    case Lifeline::Audience: return pick(bg, "Image3", "baudience", "rAudience");
    }
    return {};
}

std::string usedLifelinePicture(int16_t bg, Lifeline which) {
    switch (which) {
    case Lifeline::FiftyFifty: return pick(bg, "Image4", "b50dis", "r50dis");
    case Lifeline::Phone: return pick(bg, "Image7", "bphonedis", "rphonedis");
    case Lifeline::Audience: return pick(bg, "Image8", "baudiencedis", "rAudiencedis");
    }
    return {};
}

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
