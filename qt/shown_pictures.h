// The pictures on the game screen, each made once at the size it shows at; of those no longer shown, the most
// recently shown are kept within a small budget (a bar turns gold and back at every question).
#pragma once
#include <map>
#include <set>
#include <vector>

#include <QImage>
#include <QSize>
#include <QString>

namespace qzr::gui {

class ShownPictures {
public:
    // A picture's name and pixel size, e.g. "ImgBlue@882x74".
    static QString key(const QString& name, QSize size);

    // The stock picture `name` at `size` pixels, made now if it is not kept (off this thread; see below);
    // a null image for a name the stock does not know.
    const QImage& get(const QString& name, QSize size);
    // A picture made elsewhere (ahead of its first showing).
    void put(const QString& name, QSize size, QImage image) { kept_[key(name, size)] = {std::move(image), ++clock_}; }
    // Keeps the pictures whose keys are in `shown`, and of the others the most recently shown while together
    // they take at most `spareBytes`.
    void keepOnly(const std::set<QString>& shown, qint64 spareBytes);

    qint64 bytes() const;

private:
    struct Kept {
        QImage image;
        quint64 shown = 0; // when it was last shown, counted in calls
    };
    std::map<QString, Kept> kept_;
    quint64 clock_ = 0;
};

// Makes the stock picture `name` at `size` in Qt's pool of threads and waits for it. Qt's raster engine hands
// large fills to that pool; work that already runs there fills on its own thread, so a picture wakes one
// thread once instead of two threads at every gradient.
QImage makePicture(const QString& name, QSize size);

} // namespace qzr::gui
