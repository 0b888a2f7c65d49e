// Shown pictures kept by name and size; made in Qt's pool of threads.
#include "shown_pictures.h"

#include <algorithm>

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
    if (it == kept_.end()) it = kept_.emplace(k, Kept{makePicture(name, size), 0}).first;
    it->second.shown = ++clock_;
    return it->second.image;
}

void ShownPictures::keepOnly(const std::set<QString>& shown, qint64 spareBytes) {
    std::vector<std::pair<quint64, QString>> spare; // the pictures not shown, most recently shown first
    for (auto& [k, kept] : kept_) {
        if (shown.count(k)) kept.shown = ++clock_;
        else spare.emplace_back(kept.shown, k);
    }
    std::sort(spare.begin(), spare.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    qint64 bytes = 0;
    for (const auto& [when, k] : spare) {
        bytes += kept_[k].image.sizeInBytes();
        if (bytes > spareBytes) kept_.erase(k);
    }
}

qint64 ShownPictures::bytes() const {
    qint64 sum = 0;
    for (const auto& [key, kept] : kept_) sum += kept.image.sizeInBytes();
    return sum;
}

QImage makePicture(const QString& name, QSize size) {
    QThreadPool* pool = QThreadPool::globalInstance();
    if (pool->contains(QThread::currentThread())) return art::render(name, size);
    QImage made;
    QSemaphore done;
    pool->start([&] {
        made = art::render(name, size);
        done.release();
    });
    done.acquire();
    return made;
}

} // namespace qzr::gui
