// Scaling of the controls and font sizing by screen width.
#include "ui/scaling.h"

#include <cmath>
#include <initializer_list>

#include "board/frm_src.h"

namespace qzr {

Bounds scaledBox(const FrmSrc& f, const Bounds& design) {
    const double sw = f.svc.screen.widthTwips(), sh = f.svc.screen.heightTwips();
    // The preview window is a tenth of the screen's width and an eighth of its height.
    const double wx = f.isPreview ? 10 : 1, hy = f.isPreview ? 8 : 1;
    return {std::floor(sw * design.left / kDesignWidth) / wx, std::floor(sh * design.top / kDesignHeight) / hy,
            std::floor(sw * design.width / kDesignWidth) / wx, std::floor(sh * design.height / kDesignHeight) / hy};
}

void placeScaled(FrmSrc& f, Control& c, const Bounds& design) {
    const Bounds b = scaledBox(f, design);
    c.setWidth(b.width);
    c.setHeight(b.height);
    c.setLeft(b.left);
    c.setTop(b.top);
}

void scaleControls(FrmSrc& f) {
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

void fontSizing(FrmSrc& f) {
    const int col = f.isPreview ? 4 : column(f.svc.screen.widthTwips());
    auto apply = [&](std::initializer_list<Control*> labels, std::initializer_list<double> sizes) {
        double size = *(sizes.begin() + col);
        for (Control* c : labels) c->setFontSize(size);
    };
    apply({&f.lblLock, &f.lblWith, &f.lblKya}, {10, 12, 14, 14, 4});
    apply({&f.lblTotal, &f.lblAs, &f.lblQNo, &f.lblFor}, {6, 8, 12, 12, 2});
    apply({&f.Label2, &f.Label3, &f.Label4, &f.Label5}, {10, 12, 16, 16, 4});
    apply({&f.Label19, &f.Label27}, {8, 10, 14, 16, 3});
    apply({&f.Label20, &f.Label22, &f.lblCaption, &f.lblQuestion, &f.lblA, &f.lblB, &f.lblC, &f.lblD,
           &f.lblAnswer[0], &f.lblAnswer[1], &f.lblAnswer[2], &f.lblAnswer[3]},
          {10, 12, 16, 18, 4});
    for (Control& rung : f.Label1) apply({&rung}, {6, 8, 12, 14, 2});
    apply({&f.lblStart, &f.lblExit}, {18, 22, 26, 30, 6});
}

} // namespace qzr
