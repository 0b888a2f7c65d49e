// Row by row comparison of 32-bit pixels; rows with the same runs are joined into one band of rectangles.
#include "changed_pixels.h"

#include <cstring>
#include <vector>

namespace qzr::gui {

namespace {
// Runs of differing pixels closer than this are joined: a rectangle less to paint and send costs more than
// repainting two equal pixels.
constexpr int kJoinGap = 2;

struct Run {
    int left, right; // inclusive
    bool operator==(const Run&) const = default;
};

// `a` is a row of the shown image, `b` the fresh one's row that starts at x = `bx` of it.
void runsOfRow(const quint32* a, const quint32* b, int bx, int left, int right, std::vector<Run>& runs) {
    runs.clear();
    // Most rows of a changed box are as they were: one block compare says so.
    if (std::memcmp(a + left, b + left - bx, size_t(right + 1 - left) * 4) == 0) return;
    for (int x = left; x <= right;) {
        // Equal pixels skipped eight at a time, then one at a time.
        while (x + 8 <= right + 1 && std::memcmp(a + x, b + x - bx, 8 * 4) == 0) x += 8;
        while (x <= right && a[x] == b[x - bx]) ++x;
        if (x > right) break;
        const int start = x;
        while (x <= right && a[x] != b[x - bx]) ++x;
        if (!runs.empty() && start - runs.back().right - 1 <= kJoinGap) runs.back().right = x - 1;
        else runs.push_back({start, x - 1});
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
        runsOfRow(a, b, at.x(), area.left(), area.right(), row);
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
