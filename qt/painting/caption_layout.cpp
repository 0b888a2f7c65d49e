// Captions laid out once: the line breaking and shaping are kept, so a repaint only draws the glyphs.
#include "painting/caption_layout.h"

#include <QGlyphRun>
#include <QRawFont>

namespace qzr::gui {

namespace {
// Characters QPainter::drawText turns into others, breaks lines at or picks length variants by: a button
// caption holding one is left to it.
bool drawTextRewrites(const QString& text) {
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x9c || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return true;
    return false;
}

bool decorated(const QFont& f) { return f.underline() || f.overline() || f.strikeOut(); }
} // namespace

CaptionLayout::CaptionLayout(CaptionStyle style, const QString& text, const QFont& font, const QPainter& p,
                             const QSizeF& box)
    : style_(style), layout_(text, font, p.device()) {
    // Without the cache the layout lets go of its shaped glyphs at endLayout() and shapes again at every draw.
    layout_.setCacheEnabled(true);
    if (style == CaptionStyle::Wrapped) {
        layOutWrapped(box);
    } else if (text.isEmpty() || drawTextRewrites(text) || decorated(font)) {
        byQt_ = !text.isEmpty();
    } else {
        QTextOption option(Qt::AlignLeft);
        option.setTextDirection(p.layoutDirection());
        layout_.setTextOption(option);
        layOutCentred();
    }
}

// The lines whose letters stand in the box down to their baseline (only descenders may be cut at the bottom).
// The first line is kept even where the box is shorter than it: the preview's tiny boxes show what fits. A
// word wider than the box stays whole and the clip to the box cuts it. A line may be a pixel wider than the
// box, since its last letter's advance ends in blank space ("Lock Kar Diya Jai" at 800 x 600).
void CaptionLayout::layOutWrapped(const QSizeF& box) {
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    layout_.setTextOption(option);
    layout_.beginLayout();
    double y = 0;
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLineWidth(box.width() + 1);
        line.setPosition(QPointF(0, y));
        if (lines_ > 0 && y + line.ascent() > box.height()) break;
        y += line.height();
        ++lines_;
    }
    layout_.endLayout();
}

// One unbroken line, measured the way QPainter::drawText measures it to centre it.
void CaptionLayout::layOutCentred() {
    layout_.beginLayout();
    QTextLine line = layout_.createLine();
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    layout_.endLayout();
    width_ = line.naturalTextWidth();
    height_ = line.ascent() + line.descent(); // unrounded, unlike QTextLine::height()
    lines_ = 1;
}

void CaptionLayout::draw(QPainter& p, const QRectF& box) const {
    if (byQt_) {
        p.drawText(box, Qt::AlignCenter, layout_.text());
    } else if (style_ == CaptionStyle::Centred) {
        if (lines_ > 0) drawCentred(p, box);
    } else {
        for (int i = 0; i < lines_; ++i) layout_.lineAt(i).draw(&p, box.topLeft());
    }
}

std::optional<QRectF> CaptionLayout::inkChangedFrom(const CaptionLayout& before) const {
    if (style_ != CaptionStyle::Wrapped || before.style_ != CaptionStyle::Wrapped || lines_ != before.lines_)
        return std::nullopt;
    QRectF ink;
    for (int i = 0; i < lines_; ++i) {
        const QTextLine a = before.layout_.lineAt(i), b = layout_.lineAt(i);
        if (a.position() != b.position()) return std::nullopt;
        const QList<QGlyphRun> runsA = a.glyphRuns(), runsB = b.glyphRuns();
        if (runsA.size() > 1 || runsB.size() > 1) return std::nullopt;
        const QGlyphRun runA = runsA.value(0), runB = runsB.value(0);
        if (!runsA.isEmpty() && !runsB.isEmpty() && (runA.rawFont() != runB.rawFont() || runA.flags() != runB.flags()))
            return std::nullopt;
        const QList<quint32> glyphsA = runA.glyphIndexes(), glyphsB = runB.glyphIndexes();
        const QList<QPointF> placesA = runA.positions(), placesB = runB.positions();
        const qsizetype na = glyphsA.size(), nb = glyphsB.size();
        auto same = [&](qsizetype ia, qsizetype ib) {
            return glyphsA[ia] == glyphsB[ib] && placesA[ia] == placesB[ib];
        };
        qsizetype head = 0, tail = 0;
        while (head < na && head < nb && same(head, head)) ++head;
        while (tail < na - head && tail < nb - head && same(na - 1 - tail, nb - 1 - tail)) ++tail;
        for (qsizetype k = head; k < na - tail; ++k)
            ink |= runA.rawFont().boundingRect(glyphsA[k]).translated(placesA[k]);
        for (qsizetype k = head; k < nb - tail; ++k)
            ink |= runB.rawFont().boundingRect(glyphsB[k]).translated(placesB[k]);
    }
    return ink;
}

void CaptionLayout::drawCentred(QPainter& p, const QRectF& box) const {
    const double yoff = (box.height() - height_) / 2, xoff = (box.width() - width_) / 2;
    // A caption wider or taller than its button is cut at the button's edge.
    const bool clip = !box.contains(QRectF(box.x() + xoff, box.y() + yoff, width_, height_));
    if (clip) {
        p.save();
        p.setClipRect(box, Qt::IntersectClip);
    }
    const QTextLine line = layout_.lineAt(0);
    line.draw(&p, QPointF(box.x() + (box.width() - line.horizontalAdvance()) / 2, box.y() + yoff));
    if (clip) p.restore();
}

} // namespace qzr::gui
