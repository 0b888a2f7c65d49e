// The game screen's window: shows a running game screen, hands it a person's input and drives it in real time.
#pragma once
#include <memory>

#include <QWidget>

#include "painting/first_pictures.h"
#include "painting/presenter.h"
#include "window/real_time_driver.h"
#include "screen/game_screen.h"
#include "painting/screen_painter.h"

namespace qzr::gui {

class X11WindowServices;

class GameWidget : public QWidget {
    Q_OBJECT
public:
    // `windows` sets the pointer shape; without it (an offscreen picture) the pointer is left alone.
    GameWidget(GameScreen& screen, X11WindowServices* windows);

    // Starts real time at the end of the load work: the timers run from now on.
    void start();
    // A daemon's hack: input belongs to the daemon, so the window lets it pass and takes no focus.
    void leaveInputAlone();

signals:
    void closed();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    const Control* controlAt(QPointF pos) const;
    // A person's action at this moment of real time; the window closes when the screen has.
    void input(const std::function<void()>& action);
    void afterTime();
    // Repaints the pixels that the changes since the last call really changed, and no others.
    void settle();
    // What the window shows now, where it can be read: its backing store's image.
    QImage* shownImage();

    GameScreen& screen_;
    X11WindowServices* windows_;
    ScreenPainter painter_;
    RealTimeDriver driver_;
    FirstPictures firstPictures_;
    std::unique_ptr<Presenter> presenter_ = makePresenter(*this); // the way its changes reach the screen
    const Control* pressed_ = nullptr;
    bool takesInput_ = true;
    bool painted_ = false;
    QRegion changed_;                    // the boxes of the changes not yet settled
    bool running_ = false;               // inside a run of the driver, which settles the changes at its end
    std::unique_ptr<uchar[]> bandBytes_; // where they are painted afresh to be compared
};

} // namespace qzr::gui
