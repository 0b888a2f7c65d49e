// The game screen's window: paints the core's controls, hands input to its event table, drives its timers.
#pragma once
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include "board/frm_src.h"

namespace qzr::gui {

class X11WindowServices;

class GameWidget : public QWidget {
    Q_OBJECT
public:
    // `windows` sets the pointer shape; without it (an offscreen picture) the pointer is left alone.
    GameWidget(FrmSrc& form, X11WindowServices* windows);

    // Starts real time at the end of the load work: the timers run from now on.
    void start();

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
    // A box of control `c` (its bounds now or before a change) in window pixels.
    QRectF pixels(const Bounds& b, const Control& c) const;
    QRectF pixelsOf(const Control& c) const;
    // The top-left corner of the frame holding a control, in window pixels (0, 0 without a frame).
    QPointF frameOrigin(const Control& c) const;
    QRectF reach(const QRectF& box, const Control& c) const;
    double px(double twips) const;
    void changed(const Change& c);
    void paintControl(QPainter& p, const Control& c);
    void paintLabel(QPainter& p, const Control& c, const QRectF& r);
    void drawCaption(QPainter& p, const QRectF& r, const QString& text);
    void paintImage(QPainter& p, const Control& c, const QRectF& r);
    void paintButton(QPainter& p, const Control& c, const QRectF& r);
    Control* controlAt(QPointF pos) const;
    // Brings the scheduler to the real time, then runs `handler`, then arms the next tick.
    template <class F> void inRealTime(F&& handler);
    void arm();

    FrmSrc& form_;
    X11WindowServices* windows_;
    QElapsedTimer clock_;
    QTimer tick_;
    Control* pressed_ = nullptr;
};

} // namespace qzr::gui
