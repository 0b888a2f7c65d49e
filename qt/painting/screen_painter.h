// Paints a form's controls in stacking order, and says which pixels a change of one control touches.
#pragma once
#include <functional>
#include <optional>

#include <QPainter>
#include <QRect>
#include <QRectF>
#include <QRegion>

#include "painting/caption_cache.h"
#include "forms/control.h"
#include "painting/picture_bands.h"

namespace qzr::gui {

class ScreenPainter {
public:
    ScreenPainter(const Form& form, double dpi) : form_(form), dpi_(dpi) {}

    // The area of `window` to repaint after `c`: the control's old and new box, which hold all it paints; for a
    // label's new caption, where its glyphs differ from those drawn last (a clock's tick: its last digits).
    QRect dirtyArea(const Change& c, const QRect& window) const;
    // Paints the window's background and every shown control that reaches into `region`.
    void paint(QPainter& p, const QRegion& region, const QRect& window) const;

    // Lets the window draw an Image control its own way (a picture that is still being made); it returns
    // false for one to be drawn as usual.
    std::function<bool(QPainter&, const Control&, const QRectF&)> drawImage;
    // While set, the texts are left out and the boxes that hold them gathered here, to be painted next: the first
    // text laid out waits for the system's fonts to be listed and opened, the rest of a frame does not.
    QRegion* textsLeftOut = nullptr;
    // Keeps a band of a picture made elsewhere, for the control that shows the picture at `size`.
    void keepBand(const QString& name, QSize size, int index, const QImage& band) {
        pictures_.put(name, size, index, band);
    }

private:
    double px(double twips) const;
    QRectF pixels(const Bounds& windowBox) const;
    QRectF pixelsOf(const Control& c) const;
    void paintControl(QPainter& p, const Control& c) const;
    void paintImage(QPainter& p, const Control& c, const QRectF& r) const;
    void paintLabel(QPainter& p, const Control& c, const QRectF& r) const;
    void paintButton(QPainter& p, const Control& c, const QRectF& r) const;
    std::optional<QRect> captionChange(const Control& c, const QRectF& box) const;

    const Form& form_;
    double dpi_;
    mutable PictureBands pictures_;
    // Laying text out is most of the painting work; a repaint draws the lines kept from the last one.
    mutable CaptionCache captions_;
    // A device like the bands a change is painted in, to lay a new caption out on before it is painted, and a
    // painter kept open on it from the first such caption on (opening one costs more than the laying out).
    mutable QImage layoutDevice_{1, 1, QImage::Format_RGB32};
    mutable std::optional<QPainter> layoutPainter_;
};

} // namespace qzr::gui
