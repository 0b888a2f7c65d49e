// Bands made on demand and kept while they are among the most recently drawn.
#include "painting/picture_bands.h"

#include <map>
#include <memory>
#include <vector>

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include "artwork/artwork.h"
#include "system/memory_tuning.h"

namespace qzr::gui {

void onPoolThread(const std::function<void()>& work) {
    QThreadPool* pool = QThreadPool::globalInstance();
    if (pool->contains(QThread::currentThread())) return work();
    QSemaphore done;
    pool->start([&] {
        work();
        giveBackScratchMemory();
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
    return drawBand(image, name, size, index) ? image : QImage();
}

bool PictureBands::drawBand(QImage& image, const QString& name, QSize size, int index) {
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.translate(0, -band(size, index).top());
    return art::draw(p, name, size);
}

PictureBands::PictureBands(qint64 budgetBytes) : kept_(budgetBytes) {}

bool PictureBands::draw(QPainter& p, const QString& name, const QRect& box, const QRect& clip) {
    const QRect area = box & clip;
    if (area.isEmpty()) return art::designSize(name).isValid();
    const QSize size = box.size();
    const int first = (area.top() - box.top()) / kRows, last = (area.bottom() - box.top()) / kRows;
    std::map<int, std::unique_ptr<PackedPixels>> made; // made for this drawing; kept once it is done
    bool complete = true;
    for (int i = first; i <= last && complete; ++i) complete = kept_.contains(Key{name, size, i});
    if (!complete && !makeMissing(name, size, first, last, made)) return false;
    for (int i = first; i <= last; ++i) {
        const auto fresh = made.find(i);
        const PackedPixels* band = fresh != made.end() ? fresh->second.get() : kept_.object(Key{name, size, i});
        if (!band) continue; // every band drawn is kept or made just now: nothing is kept before the end
        // The part drawn, a few rows at a time, unpacked into one small reused buffer and drawn from there.
        const QRect rows = PictureBands::band(size, i).translated(box.topLeft());
        const QRect part = (rows & area).translated(-rows.topLeft());
        const int step = std::max(1, kScratchPixels / part.width());
        for (int top = part.top(); top <= part.bottom(); top += step) {
            const QRect some(part.left(), top, part.width(), std::min(step, part.bottom() + 1 - top));
            scratch_.resize(size_t(some.width()) * some.height());
            band->unpack(reinterpret_cast<uchar*>(scratch_.data()), qsizetype(some.width()) * 4, some);
            const QImage image(reinterpret_cast<const uchar*>(scratch_.data()), some.width(), some.height(),
                               qsizetype(some.width()) * 4, band->format());
            p.drawImage(some.topLeft() + rows.topLeft(), image);
        }
    }
    made_ += qint64(made.size());
    for (auto& [i, band] : made) keep(Key{name, size, i}, std::move(band));
    return true;
}

bool PictureBands::makeMissing(const QString& name, QSize size, int first, int last,
                               std::map<int, std::unique_ptr<PackedPixels>>& made) const {
    // The bands drawn now and, within half the budget, the rest of the picture below and then above, which the
    // rest of a change's repaint (drawn part by part) or the next one is likely to need; made and packed
    // together in Qt's pool of threads, a band at a time. Work that runs in the pool fills on its own thread
    // (Qt's raster engine hands large fills to that pool), so the bands wake one thread once.
    const int bands = count(size);
    bool known = true;
    onPoolThread([&] {
        // One buffer for every band: not a fresh allocation, page faults and all, for each.
        QImage scratch(size.width(), kRows, QImage::Format_ARGB32_Premultiplied);
        if (scratch.isNull()) return void(known = false);
        qint64 bytes = 0;
        for (int k = 0; k < bands && known; ++k) {
            const int i = (first + k) % bands;
            const bool needed = i >= first && i <= last;
            if (!needed && bytes > kept_.maxCost() / 2) break;
            if (kept_.contains(Key{name, size, i})) continue;
            const QRect rows = band(size, i);
            QImage image(scratch.bits(), rows.width(), rows.height(), scratch.bytesPerLine(), scratch.format());
            known = drawBand(image, name, size, i);
            if (!known) break;
            auto packed = std::make_unique<PackedPixels>(image);
            bytes += packed->bytes();
            made[i] = std::move(packed);
        }
    });
    return known;
}

void PictureBands::put(const QString& name, QSize size, int index, const QImage& band) {
    keep(Key{name, size, index}, std::make_unique<PackedPixels>(band));
}

void PictureBands::keep(const Key& key, std::unique_ptr<PackedPixels> band) {
    const qint64 bytes = band->bytes();
    kept_.insert(key, band.release(), bytes); // one larger than the whole budget is not kept
}

} // namespace qzr::gui
