// The first frame's pictures: made off the screen thread after the first paint, a band of rows at a time, each
// band shown as soon as it is ready, so the window shows its texts at once instead of after every picture is
// drawn, and no picture is ever held whole.
#pragma once
#include <functional>
#include <vector>

#include <QImage>
#include <QObject>
#include <QPainter>
#include <QRect>
#include <QSemaphore>

#include "forms/control.h"

namespace qzr::gui {

class FirstPictures : public QObject {
public:
    // `made` receives each finished band (band `index` of the picture `name` at `size`) to keep, and the area
    // of the window to repaint; an index of -1 comes with no band (a name the stock does not know).
    using Made = std::function<void(const QString& name, QSize size, int index, QImage band, const QRect& area)>;
    explicit FirstPictures(Made made);
    ~FirstPictures() override;

    // While the first frame is painted: each picture met is left out and noted for later.
    void collect() { collecting_ = true; }
    // After the first frame: the noted pictures are made one at a time.
    void start();
    // True when nothing of `c`'s picture is to be drawn yet. While its bands are being made, `p` is clipped
    // to those already shown and the picture is drawn there.
    bool draw(QPainter& p, const Control& c, const QRectF& box);
    // `c` changed: it no longer waits, the repaint of its change draws it.
    void forget(const Control& c);

private:
    struct Waiting {
        const Control* control;
        QString name;
        QRect box;
        int ready = 0; // bands shown
    };
    void makeNext();
    void bandMade(int generation, QImage band);

    Made made_;
    std::vector<Waiting> waiting_;
    bool collecting_ = false;
    bool busy_ = false;
    int generation_ = 0; // a band made for a control that has changed meanwhile is dropped
    QSemaphore idle_{1}; // held while a band is being made, so the object outlives the work
};

} // namespace qzr::gui
