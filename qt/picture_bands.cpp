// Bands made on demand and kept while they are among the most recently drawn.
#include "picture_bands.h"

#include <malloc.h>

#include <memory>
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
    std::vector<QImage> made(last - first + 1); // the bands made for this drawing
    std::vector<int> missing;
    for (int i = first; i <= last; ++i)
        if (!kept_.contains(keyOf(name, size, i))) missing.push_back(i);
    if (!missing.empty()) {
        // Made and packed together in Qt's pool of threads: Qt's raster engine hands large fills to that
        // pool, and work that already runs there fills on its own thread, so the bands wake one thread once.
        std::vector<std::unique_ptr<PackedPixels>> packed(made.size());
        onPoolThread([&] {
            for (int i : missing) {
                made[i - first] = make(name, size, i);
                if (!made[i - first].isNull()) packed[i - first] = std::make_unique<PackedPixels>(made[i - first]);
            }
        });
        if (made[missing.front() - first].isNull()) return false;
        made_ += qint64(missing.size());
        for (int i : missing) keep(keyOf(name, size, i), std::move(packed[i - first]));
    }
    for (int i = first; i <= last; ++i) {
        const QRect rows = band(size, i).translated(box.topLeft());
        const QRect part = rows & area;
        const QRect source = part.translated(-rows.topLeft());
        if (!made[i - first].isNull()) {
            p.drawImage(part.topLeft(), made[i - first], source);
        } else if (const PackedPixels* kept = kept_.object(keyOf(name, size, i))) {
            // Unpacked into one reused buffer and drawn from there.
            const QSize s = kept->size();
            scratch_.resize(size_t(s.width()) * s.height());
            kept->unpack(reinterpret_cast<uchar*>(scratch_.data()), qsizetype(s.width()) * 4);
            const QImage image(reinterpret_cast<const uchar*>(scratch_.data()), s.width(), s.height(),
                               qsizetype(s.width()) * 4, kept->format());
            p.drawImage(part.topLeft(), image, source);
        } else { // pushed out by the bands made just now: a budget smaller than one drawing
            QImage again;
            onPoolThread([&] { again = make(name, size, i); });
            ++made_;
            p.drawImage(part.topLeft(), again, source);
        }
    }
    return true;
}

void PictureBands::put(const QString& name, QSize size, int index, const QImage& band) {
    keep(keyOf(name, size, index), std::make_unique<PackedPixels>(band));
}

void PictureBands::keep(const QString& key, std::unique_ptr<PackedPixels> band) {
    const qint64 bytes = band->bytes();
    kept_.insert(key, band.release(), bytes); // one larger than the whole budget is not kept
}

} // namespace qzr::gui
