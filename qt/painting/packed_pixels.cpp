// Runs of three or more equal pixels are packed; anything else is kept as it is.
#include "painting/packed_pixels.h"

#include <algorithm>

namespace qzr::gui {

namespace {
constexpr quint32 kRun = 0x80000000u, kCount = 0x7fffffffu;
constexpr int kShortestRun = 3; // shorter runs cost more as runs than as they are

// Packs the rows of `image`, handing each header and each stretch of pixels to `put(const quint32*, int)`.
template <typename Put>
void packRows(const QImage& image, Put&& put) {
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
        int x = 0;
        while (x < width) {
            int end = x + 1;
            while (end < width && row[end] == row[x]) ++end;
            if (end - x >= kShortestRun) {
                const quint32 header = kRun | quint32(end - x);
                put(&header, 1);
                put(row + x, 1);
                x = end;
                continue;
            }
            // Different pixels up to where a run starts.
            end = x;
            while (end < width &&
                   !(end + kShortestRun <= width &&
                     std::all_of(row + end + 1, row + end + kShortestRun, [&](quint32 p) { return p == row[end]; })))
                ++end;
            const quint32 header = quint32(end - x);
            put(&header, 1);
            put(row + x, end - x);
            x = end;
        }
    }
}

} // namespace

PackedPixels::PackedPixels(const QImage& image) : size_(image.size()), format_(image.format()) {
    // Counted first and then written into one block of the right size: a vector grown as it goes would leave
    // blocks of every size on the way free in the heap, between the ones that stay.
    size_t count = 0;
    packRows(image, [&](const quint32*, int n) { count += size_t(n); });
    words_.reserve(count);
    packRows(image, [&](const quint32* w, int n) { words_.insert(words_.end(), w, w + n); });
}

void PackedPixels::unpack(uchar* into, qsizetype stride, const QRect& part) const {
    const QRect want = part & QRect(QPoint(0, 0), size_);
    auto word = words_.begin();
    for (int y = 0; y <= want.bottom(); ++y) {
        // Along the row's stretches, copying what falls within [left, right).
        const int left = want.left(), right = want.right() + 1;
        auto* out = reinterpret_cast<quint32*>(into + (y - want.top()) * stride) - left;
        const bool wanted = y >= want.top();
        for (int x = 0; x < size_.width();) {
            const quint32 header = *word++;
            const int count = int(header & kCount);
            const int from = std::max(x, left), to = std::min(x + count, right);
            if (header & kRun) {
                if (wanted && from < to) std::fill(out + from, out + to, *word);
                ++word;
            } else {
                if (wanted && from < to) std::copy(word + (from - x), word + (to - x), out + from);
                word += count;
            }
            x += count;
        }
    }
}

} // namespace qzr::gui
