// One picture at a time in Qt's pool of threads; the screen thread only shows what is ready.
#include "first_pictures.h"

#include <QThreadPool>

#include "artwork/artwork.h"

namespace qzr::gui {

FirstPictures::FirstPictures(std::function<void(const QString&, const QRect&, QImage)> made)
    : made_(std::move(made)) {}

FirstPictures::~FirstPictures() {
    idle_.acquire(); // a picture still being made posts to this object: wait for it; the post dies with it
}

bool FirstPictures::draw(const Control& c, const QRectF& box) {
    for (const Waiting& w : waiting_)
        if (w.control == &c) return true;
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
    QThreadPool::globalInstance()->start([this, name = w.name, size = w.box.size(), gen = generation_] {
        QImage image = art::render(name, size);
        QMetaObject::invokeMethod(this, [=, this] { pictureMade(gen, image); }, Qt::QueuedConnection);
        idle_.release();
    });
}

void FirstPictures::pictureMade(int generation, QImage image) {
    busy_ = false;
    if (generation == generation_ && !waiting_.empty()) {
        const Waiting w = waiting_.front();
        waiting_.erase(waiting_.begin());
        ++generation_;
        made_(w.name, w.box, std::move(image));
    }
    makeNext();
}

} // namespace qzr::gui
