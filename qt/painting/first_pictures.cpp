// One band at a time in Qt's pool of threads; the screen thread only shows what is ready.
#include "painting/first_pictures.h"

#include <QThreadPool>

#include "painting/picture_bands.h"
#include "system/memory_tuning.h"

namespace qzr::gui {

FirstPictures::FirstPictures(Made made) : made_(std::move(made)) {}

FirstPictures::~FirstPictures() {
    idle_.acquire(); // a band still being made posts to this object: wait for it; the post dies with it
}

bool FirstPictures::draw(QPainter& p, const Control& c, const QRectF& box) {
    for (const Waiting& w : waiting_) {
        if (w.control != &c) continue;
        if (w.ready == 0) return true;
        p.setClipRect(QRect(w.box.left(), w.box.top(), w.box.width(), w.ready * PictureBands::kRows),
                      Qt::IntersectClip);
        return false;
    }
    if (!collecting_) return false;
    waiting_.push_back({&c, QString::fromStdString(c.picture()), box.toAlignedRect()});
    return true;
}

void FirstPictures::forget(const Control& c) {
    for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
        if (it->control != &c) continue;
        if (it == waiting_.begin()) ++generation_;
        waiting_.erase(it);
        return;
    }
}

void FirstPictures::start() {
    collecting_ = false;
    if (!busy_) makeNext();
}

void FirstPictures::makeNext() {
    if (waiting_.empty()) return;
    const Waiting& w = waiting_.front();
    busy_ = true;
    idle_.acquire();
    QThreadPool::globalInstance()->start(
        [this, name = w.name, size = w.box.size(), index = w.ready, gen = generation_] {
            QImage band = PictureBands::make(name, size, index);
            giveBackScratchMemory();
            QMetaObject::invokeMethod(
                this, [=, this] { bandMade(gen, band); }, Qt::QueuedConnection);
            idle_.release();
        });
}

void FirstPictures::bandMade(int generation, QImage band) {
    busy_ = false;
    if (generation == generation_ && !waiting_.empty()) {
        Waiting& w = waiting_.front();
        const Waiting shown = w;
        const bool known = !band.isNull();
        const bool last = !known || ++w.ready == PictureBands::count(w.box.size());
        if (last) {
            waiting_.erase(waiting_.begin());
            ++generation_;
        }
        if (known) {
            const QRect rows = PictureBands::band(shown.box.size(), shown.ready).translated(shown.box.topLeft());
            made_(shown.name, shown.box.size(), shown.ready, std::move(band), rows);
        } else {
            made_(shown.name, shown.box.size(), -1, {}, shown.box);
        }
    }
    makeNext();
}

} // namespace qzr::gui
