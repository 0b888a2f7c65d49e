// What the options dialog and the About box share: twips to pixels, fonts, colours, shapes and click hooks.
#pragma once
#include <functional>

#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QWidget>

#include "forms/control.h"
#include "painting/units.h"

class QEvent;

namespace qzr::gui::kit {

// The screen's logical dots per inch; design lengths and point sizes both scale with it.
double logicalDpi();
// The control's design place inside its container, in pixels.
QRect rectOf(const Control& c, double dpi);
// The window's client area: its outer design size less the border the window manager draws instead.
QSize clientSize(const Form& f, double borderTwips, double dpi);

// Background and text colours of a widget: its window, button and text roles.
void setColors(QWidget* w, Color back, Color fore);

// A frame: its own background over its whole area and an etched border, broken at the top by its caption.
class FrameBox : public QGroupBox {
public:
    FrameBox(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

protected:
    void paintEvent(QPaintEvent*) override;
};

// A shape control: a filled square or a rectangle outline, drawn below the controls it surrounds.
class ShapeWidget : public QWidget {
public:
    ShapeWidget(QWidget* parent, QColor colour, bool filled, int outlineWidth);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor colour_;
    bool filled_;
    int outline_;
};

// Runs `onClick` when the left mouse button is released over the watched widget.
class ClickHook : public QObject {
public:
    ClickHook(QWidget* watched, std::function<void()> onClick);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> onClick_;
};

} // namespace qzr::gui::kit
