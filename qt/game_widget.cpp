// Painting in stacking order with repaints limited to what changed; input and timer ticks go to the core.
#include "game_widget.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWindow>

#include "painting.h"
#include "screen/events.h"
#include "x11_window_services.h"

namespace qzr::gui {

GameWidget::GameWidget(FrmSrc& form, X11WindowServices* windows) : form_(form), windows_(windows) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(QString::fromStdString(form.caption()));
    tick_.setTimerType(Qt::PreciseTimer);
    tick_.setSingleShot(true);
    connect(&tick_, &QTimer::timeout, this, [this] { inRealTime([] {}); });
    form_.onChange = [this](const Change& c) { changed(c); };
}

void GameWidget::start() {
    clock_.start();
    arm();
}

double GameWidget::px(double twips) const { return twips * form_.svc.screen.dpi / 1440.0; }

QRectF GameWidget::pixels(const Bounds& b, const Control& c) const {
    const QPointF origin = frameOrigin(c);
    return QRectF(origin.x() + px(b.left), origin.y() + px(b.top), px(b.width), px(b.height));
}

QPointF GameWidget::frameOrigin(const Control& c) const {
    double left, top;
    containerOrigin(c, left, top);
    return QPointF(px(left), px(top));
}

QRectF GameWidget::pixelsOf(const Control& c) const {
    if (c.kind() == Kind::Line) {
        QRectF line = QRectF(QPointF(px(c.x1), px(c.y1)), QPointF(px(c.x2), px(c.y2))).normalized();
        return line.translated(frameOrigin(c)).adjusted(-1, -1, 1, 1);
    }
    return pixels(c.bounds(), c);
}

QRectF GameWidget::reach(const QRectF& box, const Control& c) const {
    // A one-line label may draw past its right edge: its row up to the window's edge is its own.
    if (c.kind() != Kind::Label) return box;
    return QRectF(box.left(), box.top(), std::max(box.width(), width() - box.left()), box.height());
}

void GameWidget::changed(const Change& c) {
    if (!c.control) {
        update();
        return;
    }
    QRectF now = reach(pixelsOf(*c.control), *c.control);
    QRectF before = reach(pixels(c.before, *c.control), *c.control);
    update(now.united(before).toAlignedRect().adjusted(-2, -2, 5, 5)); // with the text shadow
}

void GameWidget::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.setClipRegion(e->region());
    const Color bg = form_.backColor();
    p.fillRect(rect(), QColor(bg.r, bg.g, bg.b));
    for (const Control* c : form_.controls())
        if (c->shown() && reach(pixelsOf(*c), *c).intersects(QRectF(e->rect()))) paintControl(p, *c);
}

void GameWidget::paintControl(QPainter& p, const Control& c) {
    const QRectF r = pixelsOf(c);
    p.save();
    if (c.container) p.setClipRect(pixelsOf(*c.container), Qt::IntersectClip);
    switch (c.kind()) {
    case Kind::Label: paintLabel(p, c, r); break;
    case Kind::Image: paintImage(p, c, r); break;
    case Kind::Button: paintButton(p, c, r); break;
    case Kind::Frame:
    case Kind::Shape: p.fillRect(r, toQColor(c.backColor())); break;
    case Kind::Line: {
        const QPointF origin = frameOrigin(c);
        p.setPen(QPen(toQColor(c.foreColor()), 1));
        p.drawLine(QPointF(px(c.x1), px(c.y1)) + origin, QPointF(px(c.x2), px(c.y2)) + origin);
        break;
    }
    }
    p.restore();
}

void GameWidget::paintLabel(QPainter& p, const Control& c, const QRectF& r) {
    if (!c.transparent) p.fillRect(r, toQColor(c.backColor()));
    if (c.caption().empty()) return;
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(fontFor(c, form_.svc.screen.dpi));
    const QString text = QString::fromStdString(c.caption());
    // A soft dark shadow keeps light text readable on the yellow and orange bars.
    const double lift = std::max(1.0, p.font().pixelSize() / 14.0);
    const Color fore = c.foreColor();
    if (c.transparent && fore.r * 299 + fore.g * 587 + fore.b * 114 > 128000) { // light text only
        p.setPen(QColor(0, 0, 0, 150));
        drawCaption(p, r.translated(lift, lift), text);
    }
    p.setPen(toQColor(c.foreColor()));
    drawCaption(p, r, text);
}

void GameWidget::drawCaption(QPainter& p, const QRectF& r, const QString& text) {
    // A label one line tall keeps its caption on that line even where the text runs past its box
    // (the thumbnail preview shrinks boxes more than fonts); taller labels wrap their words inside the box.
    if (r.height() < 2 * QFontMetricsF(p.font()).lineSpacing()) {
        p.drawText(QPointF(r.left(), r.top() + QFontMetricsF(p.font()).ascent()), text);
        return;
    }
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    p.restore();
}

void GameWidget::paintImage(QPainter& p, const Control& c, const QRectF& r) {
    if (c.picture().empty()) return;
    drawPicture(p, QString::fromStdString(c.picture()), r);
}

void GameWidget::paintButton(QPainter& p, const Control& c, const QRectF& r) {
    p.setRenderHint(QPainter::Antialiasing);
    QColor face = toQColor(c.backColor());
    p.fillRect(r, face);
    p.setPen(face.lighter(170));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(face.darker(200));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setFont(fontFor(c, form_.svc.screen.dpi));
    p.setPen(toQColor(c.foreColor()));
    p.drawText(r, Qt::AlignCenter, QString::fromStdString(c.caption()));
}

Control* GameWidget::controlAt(QPointF pos) const {
    const double twipsPerPixel = 1440.0 / form_.svc.screen.dpi;
    return hitTest(form_, pos.x() * twipsPerPixel, pos.y() * twipsPerPixel);
}

template <class F> void GameWidget::inRealTime(F&& handler) {
    if (form_.closed) return;
    form_.scheduler.advanceTo(clock_.elapsed());
    if (!form_.closed) handler();
    if (form_.closed) {
        tick_.stop();
        emit closed();
        return;
    }
    arm();
}

void GameWidget::arm() {
    auto due = form_.scheduler.nextDue();
    if (!due) {
        tick_.stop();
        return;
    }
    tick_.start(static_cast<int>(std::max<int64_t>(0, *due - clock_.elapsed())));
}

void GameWidget::mousePressEvent(QMouseEvent* e) {
    Control* c = controlAt(e->position());
    pressed_ = c;
    // A press on the background ends the saver; a press on a control waits for its click.
    if (!c) inRealTime([this] { dispatch(form_, Event::MouseDown, "background"); });
}

void GameWidget::mouseReleaseEvent(QMouseEvent* e) {
    Control* c = controlAt(e->position());
    Control* pressed = pressed_;
    pressed_ = nullptr;
    if (c && c == pressed) inRealTime([this, c] { dispatch(form_, Event::Click, c->name()); });
}

void GameWidget::mouseMoveEvent(QMouseEvent* e) {
    Control* c = controlAt(e->position());
    if (windows_) windows_->pointerOver(c && c->crossPointer && c->enabled());
    inRealTime([this, c] { dispatch(form_, Event::MouseMove, c ? c->name() : "background"); });
}

void GameWidget::keyPressEvent(QKeyEvent*) {
    inRealTime([this] { keyDown(form_); });
}

void GameWidget::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!parentWidget() && !windowHandle()->parent()) {
        // Without a window manager nobody gives us the focus: take the keyboard so any key ends the saver.
        activateWindow();
        grabKeyboard();
    }
}

} // namespace qzr::gui
