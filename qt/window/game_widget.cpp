// Input goes to the game screen's door, its changes come back as repaints, its time follows the real clock.
#include "window/game_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QBackingStore>
#include <QWindow>

#include "painting/changed_pixels.h"

#include "system/x11_window_services.h"

namespace qzr::gui {

GameWidget::GameWidget(GameScreen& screen, X11WindowServices* windows)
    : screen_(screen), windows_(windows), painter_(screen.form(), screen.dpi()),
      driver_(
          [this](int64_t ms) {
              running_ = true;
              screen_.advanceTo(ms);
          },
          [this] { return screen_.nextWake(); },
          [this] {
              running_ = false;
              if (!changed_.isEmpty()) settle();
          }),
      firstPictures_([this](const QString& name, QSize size, int index, QImage band, const QRect& area) {
          if (index >= 0) painter_.keepBand(name, size, index, band);
          repaint(area);
      }) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(QString::fromStdString(screen.form().caption()));
    GameScreen::Watcher watcher;
    watcher.changed = [this](const Change& c) {
        if (c.control) firstPictures_.forget(*c.control);
        const QRect area = painter_.dirtyArea(c, rect());
        if (!painted_) return update(area);
        // Changes made outside a run of the driver are settled once the event that made them is done.
        if (changed_.isEmpty() && !running_) QMetaObject::invokeMethod(this, &GameWidget::settle, Qt::QueuedConnection);
        changed_ += area;
    };
    screen_.watch(std::move(watcher));
    painter_.drawImage = [this](QPainter& p, const Control& c, const QRectF& box) {
        return firstPictures_.draw(p, c, box);
    };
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
    const bool first = !painted_;
    // The first frame is the board without its texts and pictures, which cost nothing but fills; the texts
    // follow at once, and the pictures as each is made.
    QRegion texts;
    if (first) {
        firstPictures_.collect();
        painter_.textsLeftOut = &texts;
    }
    painter_.paint(p, e->region(), rect());
    painter_.textsLeftOut = nullptr;
    p.end();
    if (!first) return;
    painted_ = true;
    firstPictures_.start();
    // Once this frame is on its way to the screen.
    QMetaObject::invokeMethod(
        this, [this, texts] { repaint(texts); }, Qt::QueuedConnection);
}

QImage* GameWidget::shownImage() {
    QBackingStore* store = backingStore();
    if (!store || window() != this || devicePixelRatioF() != 1.0) return nullptr;
    QPaintDevice* device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image) return nullptr;
    auto* image = static_cast<QImage*>(device);
    return image->depth() == 32 && image->size() == size() ? image : nullptr;
}

void GameWidget::settle() {
    const QRegion area = std::exchange(changed_, QRegion()) & rect();
    QImage* shown = shownImage();
    if (!shown) return update(area);
    // The boxes painted afresh, a band at a time, and compared with what the window shows: a caption whose
    // last digit changed repaints that digit. The presenter takes the changed pixels to the screen.
    constexpr qint64 kBandBytes = 64 * 1024;
    // One buffer for every band: a box of another size is not a fresh allocation, page faults and all.
    if (!bandBytes_) bandBytes_ = std::make_unique<uchar[]>(kBandBytes);
    for (const QRect& box : area) {
        const int rows = int(std::max<qint64>(1, kBandBytes / (4 * qint64(box.width()))));
        // The box's bands are painted one after another through one painter: opening one costs more than
        // painting a band of a caption's change.
        QImage bands(bandBytes_.get(), box.width(), std::min(rows, box.height()), box.width() * 4, shown->format());
        QPainter p(&bands);
        for (int top = box.top(); top <= box.bottom(); top += rows) {
            const QRect part(box.left(), top, box.width(), std::min(rows, box.bottom() + 1 - top));
            p.resetTransform();
            p.translate(-part.topLeft());
            painter_.paint(p, QRegion(part), rect());
            // The last band of a box may be shorter: its rows alone, read where they were painted. (A copy of
            // an image that is being painted would be a deep one.)
            const QImage shorter =
                part.height() < bands.height()
                    ? QImage(bandBytes_.get(), part.width(), part.height(), part.width() * 4, shown->format())
                    : QImage();
            const QImage& band = shorter.isNull() ? bands : shorter;
            presenter_->present(*shown, band, part.topLeft(), joined(changedPixels(*shown, band, part.topLeft()), 1.3));
        }
    }
    presenter_->finish();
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
