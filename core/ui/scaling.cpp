// Scaling of the controls and font sizing by screen width.
#include "ui/scaling.h"

#include <cmath>
#include <initializer_list>

#include "ui/frm_src.h"

namespace qzr {

void scaleControls(FrmSrc& f) {
    const double sw = f.svc.screen.widthTwips(), sh = f.svc.screen.heightTwips();
    const double wx = f.isPreview ? 10 : 1, hy = f.isPreview ? 8 : 1;
    for (Control* c : f.controls()) {
        if (c->kind() == Kind::Line) continue; // a line has end points instead of a box
        const Bounds& d = c->design;
        c->setWidth(std::floor(sw * d.width / kDesignWidth) / wx);
        c->setHeight(std::floor(sh * d.height / kDesignHeight) / hy);
        c->setLeft(std::floor(sw * d.left / kDesignWidth) / wx);
        c->setTop(std::floor(sh * d.top / kDesignHeight) / hy);
    }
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
