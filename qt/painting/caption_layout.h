// A caption laid out once and drawn from its kept lines as often as it is painted, shadow and text alike.
#pragma once
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QTextLayout>

#include <optional>

#include "painting/caption_style.h"

namespace qzr::gui {

class CaptionLayout {
public:
    // Lays `text` out in the painter's font for a box of `box`'s size; the box's place does not matter.
    CaptionLayout(CaptionStyle style, const QString& text, const QPainter& p, const QSizeF& box)
        : CaptionLayout(style, text, p.font(), p, box) {}
    // The same in `font`, which must equal the painter's: a copy of a font laid out in before, whose engines Qt
    // has looked up already and keeps in it, lays out without looking them up again.
    CaptionLayout(CaptionStyle style, const QString& text, const QFont& font, const QPainter& p, const QSizeF& box);
    CaptionLayout(const CaptionLayout&) = delete;
    CaptionLayout& operator=(const CaptionLayout&) = delete;

    // Draws the caption in `box`, of the size it was laid out for, with the painter's pen.
    void draw(QPainter& p, const QRectF& box) const;
    // Where this caption's glyphs differ from those of `before` (a wrapped caption laid out in the same font for
    // the same box): the ink of every glyph that is not the same glyph in the same place in both, relative to
    // the box. Elsewhere the two draw the same pixels. Nothing when they are not laid out alike (other lines,
    // more than one font or direction on a line).
    std::optional<QRectF> inkChangedFrom(const CaptionLayout& before) const;

private:
    void layOutWrapped(const QSizeF& box);
    void layOutCentred();
    void drawCentred(QPainter& p, const QRectF& box) const;

    CaptionStyle style_;
    QTextLayout layout_;
    int lines_ = 0;     // drawn, from the first
    double width_ = 0;  // the line's natural width (Centred)
    double height_ = 0; // the line's ascent and descent (Centred)
    bool byQt_ = false; // a button caption this layout does not reproduce: QPainter::drawText draws it each time
};

} // namespace qzr::gui
