// Scaling of the controls and font sizing by screen width.
#include "ui/scaling.h"

#include <cmath>
#include <initializer_list>

#include "board/game_board.h"

namespace qzr {

Bounds scaledBox(const GameBoard& f, const Bounds& design) {
    const double sw = f.svc.screen.widthTwips(), sh = f.svc.screen.heightTwips();
    // The preview window is a tenth of the screen's width and an eighth of its height.
    const double wx = f.isPreview ? 10 : 1, hy = f.isPreview ? 8 : 1;
    return {std::floor(sw * design.left / kDesignWidth) / wx, std::floor(sh * design.top / kDesignHeight) / hy,
            std::floor(sw * design.width / kDesignWidth) / wx, std::floor(sh * design.height / kDesignHeight) / hy};
}

void placeScaled(GameBoard& f, Control& c, const Bounds& design) {
    const Bounds b = scaledBox(f, design);
    c.setWidth(b.width);
    c.setHeight(b.height);
    c.setLeft(b.left);
    c.setTop(b.top);
}

void scaleControls(GameBoard& f) {
    for (Control* c : f.controls())
        if (c->kind() != Kind::Line) placeScaled(f, *c, c->design); // a line has end points instead of a box
}

namespace {
// Columns: SW < 12100, < 16000, < 19300, otherwise; then the preview size.

int column(double sw) {
    if (sw < 12100) return 0;
    if (sw < 16000) return 1;
    if (sw < 19300) return 2;
    return 3;
}
} // namespace

void sizeFonts(GameBoard& f) {
    const int col = f.isPreview ? 4 : column(f.svc.screen.widthTwips());
    auto apply = [&](std::initializer_list<Control*> labels, std::initializer_list<double> sizes) {
        double size = *(sizes.begin() + col);
        for (Control* c : labels) c->setFontSize(size);
    };
    apply({&f.lockLabel, &f.withdrawLabel, &f.guessLabel}, {10, 12, 14, 14, 4});
    apply({&f.totalAmount, &f.assuredAmount, &f.questionNo, &f.forAmount}, {6, 8, 12, 12, 2});
    apply({&f.totalCaption, &f.assuredCaption, &f.questionNoCaption, &f.forCaption}, {10, 12, 16, 16, 4});
    apply({&f.creditsLabel, &f.clockLabel}, {8, 10, 14, 16, 3});
    apply({&f.titleLabel, &f.messageText, &f.hostCaption, &f.questionText, &f.letterA, &f.letterB, &f.letterC,
           &f.letterD, &f.answerTexts[0], &f.answerTexts[1], &f.answerTexts[2], &f.answerTexts[3]},
          {10, 12, 16, 18, 4});
    for (Control& rung : f.rungs) apply({&rung}, {6, 8, 12, 14, 2});
    apply({&f.startLabel, &f.exitLabel}, {18, 22, 26, 30, 6});
}

} // namespace qzr
