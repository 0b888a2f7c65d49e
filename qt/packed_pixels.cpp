// Runs of three or more equal pixels are packed; anything else is kept as it is.
#include "packed_pixels.h"

#include <algorithm>

namespace qzr::gui {

namespace {
constexpr quint32 kRun = 0x80000000u, kCount = 0x7fffffffu;
constexpr int kShortestRun = 3; // shorter runs cost more as runs than as they are
} // namespace

PackedPixels::PackedPixels(const QImage& image) : size_(image.size()), format_(image.format()) {
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
        int x = 0;
        while (x < width) {
            int end = x + 1;
            while (end < width && row[end] == row[x]) ++end;
            if (end - x >= kShortestRun) {
                words_.push_back(kRun | quint32(end - x));
                words_.push_back(row[x]);
                x = end;
                continue;
            }
            // Different pixels up to where a run starts.
            end = x;
            while (end < width && !(end + kShortestRun <= width &&
                                    std::all_of(row + end + 1, row + end + kShortestRun,
                                                [&](quint32 p) { return p == row[end]; })))
                ++end;
            words_.push_back(quint32(end - x));
            words_.insert(words_.end(), row + x, row + end);
            x = end;
        }
    }
    words_.shrink_to_fit();
}

void PackedPixels::unpack(uchar* into, qsizetype stride) const {
    auto word = words_.begin();
    for (int y = 0; y < size_.height(); ++y) {
        auto* row = reinterpret_cast<quint32*>(into + y * stride);
        quint32* const end = row + size_.width();
        while (row < end) {
            const quint32 header = *word++;
            const quint32 count = header & kCount;
            if (header & kRun) {
                std::fill(row, row + count, *word++);
            } else {
                std::copy(word, word + count, row);
                word += count;
            }
            row += count;
        }
    }
}

} // namespace qzr::gui
