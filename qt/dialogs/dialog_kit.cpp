// Twips to pixels, fonts and colours of the two dialogs, and their small widget helpers.
#include "dialogs/dialog_kit.h"

#include <cmath>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace qzr::gui::kit {

double logicalDpi() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInch() : 96.0;
}

QRect rectOf(const Control& c, double dpi) {
    const Bounds& b = c.bounds();
    const int left = roundPixels(b.left, dpi), top = roundPixels(b.top, dpi);
    // Right and bottom edges rounded on their own, so neighbours meet without gaps.
    return QRect(left, top, roundPixels(b.left + b.width, dpi) - left, roundPixels(b.top + b.height, dpi) - top);
}

QSize clientSize(const Form& f, double borderTwips, double dpi) {
    return QSize(roundPixels(f.width - borderTwips, dpi), roundPixels(f.height - borderTwips, dpi));
}

void setColors(QWidget* w, Color back, Color fore) {
    QPalette p = w->palette();
    for (auto role : {QPalette::Window, QPalette::Button}) p.setColor(role, toQColor(back));
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) p.setColor(role, toQColor(fore));
    w->setPalette(p);
}

void FrameBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    if (autoFillBackground()) p.fillRect(r, palette().window());
    const QFontMetrics fm(font());
    // The border runs through the middle of the caption's line.
    const int top = title().isEmpty() ? 0 : fm.height() / 2;
    const QRect box(r.left(), top, r.width() - 2, r.height() - top - 2);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(box);
    p.setPen(Qt::white);
    p.drawRect(box.translated(1, 1));
    if (title().isEmpty()) return;
    const int inset = fm.averageCharWidth();
    const QRect caption(inset, 0, fm.horizontalAdvance(title()) + inset, fm.height());
    p.fillRect(caption, palette().window());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(caption.adjusted(inset / 2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, title());
}

ShapeWidget::ShapeWidget(QWidget* parent, QColor colour, bool filled, int outlineWidth)
    : QWidget(parent), colour_(colour), filled_(filled), outline_(outlineWidth) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (filled_) {
        p.fillRect(rect(), colour_);
        return;
    }
    // The outline lies inside the shape's bounds.
    const int w = outline_;
    const QRect r = rect();
    p.fillRect(QRect(r.left(), r.top(), r.width(), w), colour_);
    p.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), colour_);
    p.fillRect(QRect(r.left(), r.top(), w, r.height()), colour_);
    p.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), colour_);
}

ClickHook::ClickHook(QWidget* watched, std::function<void()> onClick) : QObject(watched), onClick_(std::move(onClick)) {
    watched->installEventFilter(this);
}

bool ClickHook::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* e = static_cast<QMouseEvent*>(event);
        auto* w = static_cast<QWidget*>(watched);
        if (e->button() == Qt::LeftButton && w->rect().contains(e->position().toPoint())) onClick_();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace qzr::gui::kit
