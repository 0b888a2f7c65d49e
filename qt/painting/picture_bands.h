// The game screen's pictures, made in bands of a few whole rows. A band is always drawn alone and the same
// way, so a band made again matches its neighbours to the last bit (drawing a picture whole, or with any
// other clip, can differ from it by a level or two here and there), and a repaint under a caption needs only
// the bands it meets. The bands most recently drawn are kept, packed, within a budget of bytes; no picture is
// ever held whole.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QCache>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include "painting/packed_pixels.h"

namespace qzr::gui {

// Runs `work` in Qt's pool of threads and waits for it (at once when called there).
void onPoolThread(const std::function<void()>& work);

class PictureBands {
public:
    // A band's height: a caption's repaint needs little more than the rows it covers, and a band being made
    // takes little room.
    static constexpr int kRows = 16;
    // The rows of band `index` of a picture of `size`, in the picture's pixels.
    static QRect band(QSize size, int index);
    static int count(QSize size) { return (size.height() + kRows - 1) / kRows; }
    // Band `index` of the stock picture `name` at `size`; any thread may call it. Null for an unknown name.
    static QImage make(const QString& name, QSize size, int index);

    // Draws band `index` of `name` at `size` into `image`, which has the band's size; false for an unknown name.
    static bool drawBand(QImage& image, const QString& name, QSize size, int index);

    explicit PictureBands(qint64 budgetBytes = 0);

    // Draws the picture `name`, made at `box`'s size, at `box` where it meets `clip` (both in `p`'s
    // coordinates, which must be whole device pixels); false for a name the stock does not know.
    bool draw(QPainter& p, const QString& name, const QRect& box, const QRect& clip);
    // Keeps a band made elsewhere.
    void put(const QString& name, QSize size, int index, const QImage& band);
    // The most the kept bands may take; the least recently drawn go first.
    void setBudget(qint64 bytes) { kept_.setMaxCost(bytes); }
    qint64 bytes() const { return kept_.totalCost(); }
    // How many bands were made here: the drawings the kept bands could not serve.
    qint64 made() const { return made_; }

private:
    // Makes the bands `first` to `last` of the picture that are not kept, and maybe more; false for an
    // unknown name.
    bool makeMissing(const QString& name, QSize size, int first, int last,
                     std::map<int, std::unique_ptr<PackedPixels>>& made) const;
    // A band of a picture made at a size.
    struct Key {
        QString name;
        QSize size;
        int index;
        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& k, size_t seed = 0) {
            return qHashMulti(seed, k.name, k.size.width(), k.size.height(), k.index);
        }
    };
    void keep(const Key& key, std::unique_ptr<PackedPixels> band);

    static constexpr int kScratchPixels = 4 * 1024;

    QCache<Key, PackedPixels> kept_; // cost: packed bytes
    std::vector<quint32> scratch_;   // a few rows of a band, unpacked to be drawn
    qint64 made_ = 0;
};

} // namespace qzr::gui
