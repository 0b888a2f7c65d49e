// Theme and font colour tables, each tested for 1, then 2, with the third column for any other value.
#include "ui/theme.h"

#include "board/game_board.h"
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

Color accentColor(int16_t fc) {
    return fc == 1 ? Color{255, 128, 0} : fc == 2 ? Color{255, 255, 255} : Color{255, 128, 255};
}
Color infoColor(int16_t fc) {
    return fc == 1 ? Color{128, 128, 255} : fc == 2 ? Color{128, 128, 128} : Color{0, 255, 0};
}

void applyFontColors(GameBoard& f) {
    const Color accent = accentColor(f.options.fontColor), info = infoColor(f.options.fontColor);
    for (Control* c :
         {&f.startLabel, &f.lockLabel, &f.withdrawLabel, &f.exitLabel, &f.letterA, &f.letterB, &f.letterC, &f.letterD})
        c->setForeColor(accent);
    for (Control& c : f.rungs) c.setForeColor(accent);
    for (Control& c : f.answerTexts) c.setForeColor(accent);
    for (Control* c : {&f.questionText, &f.totalCaption, &f.assuredCaption, &f.questionNoCaption, &f.forCaption,
                       &f.totalAmount, &f.assuredAmount, &f.questionNo, &f.forAmount})
        c->setForeColor(info);
}

void applyTheme(GameBoard& f) {
    f.setBackColor(windowColor(f.options.background));
    f.questionBar.setPicture(questionBarPicture(f.options.background));
    resetAnswerBars(f);
    f.topPrizePicture.setPicture(crorePicture(f.options.background));
    refreshLifelineIcons(f);
}

void paintBar(GameBoard& f, int i, BarRole role) { f.bar(i).setPicture(barPicture(f.options.background, role)); }

void resetAnswerBars(GameBoard& f) {
    for (int i = 0; i < 4; ++i) paintBar(f, i, BarRole::Plain);
}

void refreshLifelineIcons(GameBoard& f) {
    f.fiftyFiftyIcon.setPicture(freshLifelinePicture(f.options.background, Lifeline::FiftyFifty));
    f.phoneFriendIcon.setPicture(freshLifelinePicture(f.options.background, Lifeline::Phone));
    f.audiencePollIcon.setPicture(freshLifelinePicture(f.options.background, Lifeline::Audience));
}

} // namespace qzr
