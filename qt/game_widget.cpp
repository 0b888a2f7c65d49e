// Input goes to the game screen's door, its changes come back as repaints, its time follows the real clock.
#include "game_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "x11_window_services.h"

namespace qzr::gui {

GameWidget::GameWidget(GameScreen& screen, X11WindowServices* windows)
    : screen_(screen), windows_(windows), painter_(screen.form(), screen.dpi()),
      driver_([this](int64_t ms) { screen_.advanceTo(ms); }, [this] { return screen_.nextDue(); }) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(QString::fromStdString(screen.form().caption()));
    GameScreen::Watcher watcher;
    watcher.changed = [this](const Change& c) { update(painter_.dirtyArea(c, rect())); };
    screen_.watch(std::move(watcher));
}

void GameWidget::start() { driver_.start(); }

void GameWidget::leaveInputAlone() {
    takesInput_ = false;
    setMouseTracking(false);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setWindowFlag(Qt::WindowTransparentForInput);
}

void GameWidget::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    painter_.paint(p, e->region(), rect());
}

const Control* GameWidget::controlAt(QPointF pos) const {
    const double twipsPerPixel = 1440.0 / screen_.dpi();
    return screen_.controlAt(pos.x() * twipsPerPixel, pos.y() * twipsPerPixel);
}

void GameWidget::input(const std::function<void()>& action) {
    if (screen_.closed() || !takesInput_) return;
    driver_.run([&] {
        if (!screen_.closed()) action();
    });
    afterTime();
}

void GameWidget::afterTime() {
    if (!screen_.closed()) return;
    driver_.stop();
    emit closed();
}

void GameWidget::mousePressEvent(QMouseEvent* e) {
    const Control* c = controlAt(e->position());
    pressed_ = c;
    // A press on the background ends the saver; a press on a control waits for its click.
    if (!c) input([this] { screen_.mouseDown(nullptr); });
}

void GameWidget::mouseReleaseEvent(QMouseEvent* e) {
    const Control* c = controlAt(e->position());
    const Control* pressed = pressed_;
    pressed_ = nullptr;
    if (c && c == pressed) input([this, c] { screen_.click(c); });
}

void GameWidget::mouseMoveEvent(QMouseEvent* e) {
    const Control* c = controlAt(e->position());
    if (windows_) windows_->pointerOver(c && c->crossPointer && c->enabled());
    input([this, c] { screen_.mouseMove(c); });
}

void GameWidget::keyPressEvent(QKeyEvent*) {
    input([this] { screen_.keyDown(); });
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
