// The first frame's pictures: made off the screen thread after the first paint, each shown as soon as it is
// ready, so the window shows its texts at once instead of after every picture is drawn.
#pragma once
#include <functional>
#include <vector>

#include <QImage>
#include <QObject>
#include <QRect>
#include <QSemaphore>

#include "forms/control.h"

namespace qzr::gui {

class FirstPictures : public QObject {
public:
    // `made` receives a finished picture with the area of the window that shows it, to keep and repaint.
    explicit FirstPictures(std::function<void(const QString& name, const QRect& box, QImage image)> made);
    ~FirstPictures() override;

    // While the first frame is painted: each picture met is left out and noted for later.
    void collect() { collecting_ = true; }
    // After the first frame: the noted pictures are made one at a time.
    void start();
    // True when `c`'s picture is still being made: nothing is drawn for it yet.
    bool draw(const Control& c, const QRectF& box);
    // `c` changed: it no longer waits, the repaint of its change draws it.
    void forget(const Control& c);

private:
    struct Waiting {
        const Control* control;
        QString name;
        QRect box;
    };
    void makeNext();
    void pictureMade(int generation, QImage image);

    std::function<void(const QString&, const QRect&, QImage)> made_;
    std::vector<Waiting> waiting_;
    bool collecting_ = false;
    bool busy_ = false;
    int generation_ = 0; // a picture made for a control that has changed meanwhile is dropped
    QSemaphore idle_{1}; // held while a picture is being made, so the object outlives the work
};

} // namespace qzr::gui
