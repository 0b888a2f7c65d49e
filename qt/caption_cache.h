// The laid-out caption of each control, kept while its text, font and box size stay the same.
#pragma once
#include <QFont>
#include <QPainter>
#include <QSizeF>

#include <memory>
#include <string>
#include <unordered_map>

#include "caption_style.h"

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
    const CaptionLayout& layout(const Control& control, CaptionStyle style, const QPainter& p,
                                const QSizeF& box, const std::string& text);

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
    };
    // One entry a control, replaced when its key changes, so the cache holds no more than the form's captions.
    std::unordered_map<const Control*, Entry> entries_;
};

} // namespace qzr::gui
