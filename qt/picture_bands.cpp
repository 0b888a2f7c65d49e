// Bands made on demand and kept while they are among the most recently drawn.
#include "picture_bands.h"

#include <malloc.h>

#include <vector>

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include "artwork/artwork.h"

namespace qzr::gui {

namespace {

QString keyOf(const QString& name, QSize size, int index) {
    return name + QLatin1Char('@') + QString::number(size.width()) + QLatin1Char('x') +
           QString::number(size.height()) + QLatin1Char('#') + QString::number(index);
}

} // namespace

void onPoolThread(const std::function<void()>& work) {
    QThreadPool* pool = QThreadPool::globalInstance();
    if (pool->contains(QThread::currentThread())) return work();
    QSemaphore done;
    pool->start([&] {
        work();
        malloc_trim(0); // the drawing's scratch memory in this thread's heap goes back to the system
        done.release();
    });
    done.acquire();
}

QRect PictureBands::band(QSize size, int index) {
    const int top = index * kRows;
    return {0, top, size.width(), std::min(kRows, size.height() - top)};
}

QImage PictureBands::make(const QString& name, QSize size, int index) {
    const QRect rows = band(size, index);
    if (rows.isEmpty()) return {};
    QImage image(rows.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.translate(0, -rows.top());
    const bool known = art::draw(p, name, size);
    p.end();
    return known ? image : QImage();
}

PictureBands::PictureBands(qint64 budgetBytes) : kept_(budgetBytes) {}

bool PictureBands::draw(QPainter& p, const QString& name, const QRect& box, const QRect& clip) {
    const QRect area = box & clip;
    if (area.isEmpty()) return art::designSize(name).isValid();
    const QSize size = box.size();
    const int first = (area.top() - box.top()) / kRows, last = (area.bottom() - box.top()) / kRows;
    std::vector<QImage> bands(last - first + 1);
    std::vector<int> missing;
    for (int i = first; i <= last; ++i) {
        if (const QImage* kept = kept_.object(keyOf(name, size, i))) bands[i - first] = *kept;
        else missing.push_back(i);
    }
    if (!missing.empty()) {
        // Made together in Qt's pool of threads: Qt's raster engine hands large fills to that pool, and work
        // that already runs there fills on its own thread, so the bands wake one thread once.
        onPoolThread([&] {
            for (int i : missing) bands[i - first] = make(name, size, i);
        });
        if (bands[missing.front() - first].isNull()) return false;
        for (int i : missing) {
            const QImage& band = bands[i - first];
            kept_.insert(keyOf(name, size, i), new QImage(band), band.sizeInBytes()); // one over budget is not kept
        }
    }
    for (int i = first; i <= last; ++i) {
        const QRect rows = band(size, i).translated(box.topLeft());
        const QRect part = rows & area;
        p.drawImage(part.topLeft(), bands[i - first], part.translated(-rows.topLeft()));
    }
    return true;
}

void PictureBands::put(const QString& name, QSize size, int index, QImage band) {
    const qint64 bytes = band.sizeInBytes();
    kept_.insert(keyOf(name, size, index), new QImage(std::move(band)), bytes);
}

} // namespace qzr::gui
