// The laid-out caption of each control, kept while its text, font and box size stay the same.
#pragma once
#include <QFont>
#include <QPainter>
#include <QSizeF>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "painting/caption_style.h"

namespace qzr {
class Control;
}

namespace qzr::gui {

class CaptionLayout;

class CaptionCache {
public:
    CaptionCache();
    ~CaptionCache();

    // The caption `text` of `control` laid out in the painter's font for a box of `box`'s size: the one kept
    // from the last paint when nothing of that changed, else a new one that takes its place.
    const CaptionLayout& layout(const Control& control, CaptionStyle style, const QPainter& p, const QSizeF& box,
                                const std::string& text);
    // Where `control`'s new caption `text` may draw other pixels than the caption drawn last: the ink of the
    // glyphs that differ, relative to the box. It is laid out now and kept for the paint that follows. Nothing
    // when that cannot be told: no caption drawn since the last change, or one laid out otherwise but for its
    // text.
    std::optional<QRectF> inkChanged(const Control& control, CaptionStyle style, const QPainter& p, const QSizeF& box,
                                     const std::string& text);

private:
    // Everything a layout depends on.
    struct Key {
        CaptionStyle style;
        std::string text;
        QFont font;
        double width, height;
        int dpiX, dpiY;
        Qt::LayoutDirection direction;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Key key;
        std::unique_ptr<CaptionLayout> layout;
        bool drawn = false; // the layout has been asked for by a paint since it was made
    };
    static Key keyOf(CaptionStyle style, const QPainter& p, const QSizeF& box, const std::string& text);
    // A new layout of the entry's control in the font it was laid out in before takes that font object, in
    // which Qt keeps the engines it looked up for it: setting a font on a painter makes a fresh one each time.
    static void keepFont(const Entry& entry, Key& key);
    // One entry a control, replaced when its key changes, so the cache holds no more than the form's captions.
    std::unordered_map<const Control*, Entry> entries_;
};

} // namespace qzr::gui
