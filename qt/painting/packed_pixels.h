// A band of a picture kept in little room: each row as runs of one colour and stretches of different ones.
// A row of a bar or a panel is a few antialiased pixels at each end and one colour between, so it packs into
// a few dozen words instead of thousands.
#pragma once
#include <vector>

#include <QImage>
#include <QRect>
#include <QSize>

namespace qzr::gui {

class PackedPixels {
public:
    // `image` in a 32-bit format.
    explicit PackedPixels(const QImage& image);

    QSize size() const { return size_; }
    QImage::Format format() const { return format_; }
    qint64 bytes() const { return qint64(words_.size() * sizeof(quint32)); }
    // The pixels again, exactly, into rows of `stride` bytes at `into`.
    void unpack(uchar* into, qsizetype stride) const { unpack(into, stride, QRect(QPoint(0, 0), size_)); }
    // Just the pixels of `part` (within the band), its top left at `into`: a small repaint over a wide
    // picture unpacks what it draws, not whole rows.
    void unpack(uchar* into, qsizetype stride, const QRect& part) const;

private:
    QSize size_;
    QImage::Format format_;
    // Per row: a header word, then pixels. A header with the top bit set is a run of (header & kCount) copies
    // of the one pixel that follows; else it counts the different pixels that follow.
    std::vector<quint32> words_;
};

} // namespace qzr::gui
