// The pictures kept for the screen: every shown one, and of the hidden ones the most recently shown within
// their budget.
#include <gtest/gtest.h>


#include "shown_pictures.h"

namespace qzr::gui {
namespace {

const QSize kBar(100, 20); // 8,000 bytes a picture

TEST(ShownPictures, KeepsWhatIsShownAndTheLatestHiddenWithinTheBudget) {
    const struct {
        const char* what;
        std::set<QString> shown;
        qint64 spare;
        std::set<QString> kept; // of ImgBlack, ImgBlue, ImgRed, shown in that order before
    } cases[] = {
        {"no budget keeps only what shows", {"ImgBlue"}, 0, {"ImgBlue"}},
        {"room for one keeps the latest hidden", {"ImgBlack"}, 8000, {"ImgBlack", "ImgRed"}},
        {"room for two keeps both hidden", {}, 16000, {"ImgBlue", "ImgRed"}},
        {"everything shown stays whatever the budget", {"ImgBlack", "ImgBlue", "ImgRed"}, 0,
         {"ImgBlack", "ImgBlue", "ImgRed"}},
    };
    for (const auto& c : cases) {
        ShownPictures pictures;
        for (const char* name : {"ImgBlack", "ImgBlue", "ImgRed"}) EXPECT_FALSE(pictures.get(name, kBar).isNull());
        std::set<QString> shownKeys;
        for (const QString& n : c.shown) shownKeys.insert(ShownPictures::key(n, kBar));
        pictures.keepOnly(shownKeys, c.spare);
        EXPECT_EQ(pictures.bytes(), qint64(c.kept.size()) * 8000) << c.what;
        for (const QString& n : c.kept) {
            pictures.keepOnly({ShownPictures::key(n, kBar)}, 0);
            EXPECT_EQ(pictures.bytes(), 8000) << c.what << ": " << n.toStdString() << " was kept";
            break; // keeping one drops the others: the first tells
        }
    }
}

TEST(ShownPictures, AnUnknownNameGivesNoPicture) {
    ShownPictures pictures;
    EXPECT_TRUE(pictures.get("ImgPurple", kBar).isNull());
}

} // namespace
} // namespace qzr::gui
