// Shown pictures kept by name and size; made in Qt's pool of threads.
#include "shown_pictures.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include "artwork/artwork.h"

namespace qzr::gui {

QString ShownPictures::key(const QString& name, QSize size) {
    return name + QLatin1Char('@') + QString::number(size.width()) + QLatin1Char('x') + QString::number(size.height());
}

const QImage& ShownPictures::get(const QString& name, QSize size) {
    const QString k = key(name, size);
    auto it = kept_.find(k);
    if (it == kept_.end()) it = kept_.emplace(k, makePicture(name, size)).first;
    return it->second;
}

void ShownPictures::keepOnly(const std::set<QString>& shown) {
    std::erase_if(kept_, [&](const auto& kept) { return !shown.count(kept.first); });
}

qint64 ShownPictures::bytes() const {
    qint64 sum = 0;
    for (const auto& [key, image] : kept_) sum += image.sizeInBytes();
    return sum;
}

QImage makePicture(const QString& name, QSize size) {
    const QRect whole(QPoint(), size);
    QThreadPool* pool = QThreadPool::globalInstance();
    if (pool->contains(QThread::currentThread())) return art::renderPart(name, size, whole);
    QImage made;
    QSemaphore done;
    pool->start([&] {
        made = art::renderPart(name, size, whole);
        done.release();
    });
    done.acquire();
    return made;
}

} // namespace qzr::gui
