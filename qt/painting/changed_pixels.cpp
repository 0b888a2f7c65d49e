// Row by row comparison of 32-bit pixels; rows with the same runs are joined into one band of rectangles.
#include "painting/changed_pixels.h"

#include <bit>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qzr::gui {

namespace {
// Runs of differing pixels closer than this are joined: a rectangle less to paint and send costs more than
// repainting two equal pixels.
constexpr int kJoinGap = 2;

struct Run {
    int left, right; // inclusive
    bool operator==(const Run&) const = default;
};

// The first pixel from `x` on (before `end`) where rows `a` and `b` agree, or where they differ when `differ`;
// `end` when there is none. Four pixels at a time where the processor compares four at once.
int firstWhere(bool differ, const quint32* a, const quint32* b, int x, int end) {
#if defined(__SSE2__)
    for (; x + 4 <= end; x += 4) {
        const __m128i same = _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + x)),
                                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + x)));
        const unsigned sameBits = unsigned(_mm_movemask_ps(_mm_castsi128_ps(same))); // a bit a pixel
        const unsigned hits = differ ? ~sameBits & 0xfu : sameBits;
        if (hits) return x + std::countr_zero(hits);
    }
#endif
    for (; x < end; ++x)
        if ((a[x] != b[x]) == differ) return x;
    return end;
}

// The runs where `width` pixels of rows `a` (the shown image's) and `b` (the fresh one's) differ, from `left`.
void runsOfRow(const quint32* a, const quint32* b, int left, int width, std::vector<Run>& runs) {
    runs.clear();
    // Most rows of a changed box are as they were: one block compare says so.
    if (std::memcmp(a, b, size_t(width) * 4) == 0) return;
    for (int x = 0; x < width;) {
        const int start = firstWhere(true, a, b, x, width);
        if (start == width) break;
        x = firstWhere(false, a, b, start, width);
        if (!runs.empty() && left + start - runs.back().right - 1 <= kJoinGap) runs.back().right = left + x - 1;
        else runs.push_back({left + start, left + x - 1});
    }
}
} // namespace

QRegion changedPixels(const QImage& shown, const QImage& fresh, QPoint at) {
    const QRect area = QRect(at, fresh.size()) & shown.rect();
    std::vector<QRect> rects;
    std::vector<Run> band, row;
    int bandTop = 0;
    auto closeBand = [&](int bottom) {
        for (const Run& r : band) rects.emplace_back(QPoint(r.left, bandTop), QPoint(r.right, bottom));
    };
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* a = reinterpret_cast<const quint32*>(shown.constScanLine(y));
        const auto* b = reinterpret_cast<const quint32*>(fresh.constScanLine(y - at.y()));
        runsOfRow(a + area.left(), b + area.left() - at.x(), area.left(), area.width(), row);
        if (row == band) continue;
        closeBand(y - 1);
        band.swap(row);
        bandTop = y;
    }
    closeBand(area.bottom());
    QRegion region;
    region.setRects(rects.data(), int(rects.size()));
    return region;
}

QRegion joined(const QRegion& exact, double slack) {
    QRegion result;
    QRect box;
    qint64 covered = 0;
    auto area = [](const QRect& r) { return qint64(r.width()) * r.height(); };
    for (const QRect& r : exact) {
        const QRect wider = box.isNull() ? r : (box | r);
        if (!box.isNull() && area(wider) > slack * double(covered + area(r))) {
            result += box;
            box = r;
            covered = area(r);
            continue;
        }
        box = wider;
        covered += area(r);
    }
    if (!box.isNull()) result += box;
    return result;
}

} // namespace qzr::gui
