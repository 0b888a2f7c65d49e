// The picture stock by name: what the game screen and the About box show, and what the artwork draws.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace qzr::pictures {

// One theme's pictures. The names are the historical control names, irregular capitals included.
struct Theme {
    const char* questionBar;
    std::array<const char*, 4> bars;  // plain, yellow, orange, green
    std::array<const char*, 3> fresh; // fifty-fifty, phone, audience
    std::array<const char*, 3> used;
    const char* crore;
};

// Black, Blue, Red.
inline constexpr std::array<Theme, 3> kThemes{{
    {"Imageblack",
     {"ImgBlack", "ImgYellow", "ImgOrange", "ImgGreen"},
     {"Image1", "Image2", "Image3"},
     {"Image4", "Image7", "Image8"},
     "blackcrore"},
    {"Imageblue",
     {"ImgBlue", "ImgYellowBlue", "ImgOrangeBlue", "Imggreenblue"},
     {"b50", "bphone", "baudience"},
     {"b50dis", "bphonedis", "baudiencedis"},
     "bcrore"},
    {"Imagered",
     {"ImgRed", "ImgYellowRed", "ImgOrangeRed", "imggreenred"},
     {"r50", "rPhone", "rAudience"},
     {"r50dis", "rphonedis", "rAudiencedis"},
     "rcrore"},
}};

inline constexpr const char* kHostPanel = "Image13";
inline constexpr const char* kMessagePanel = "Image14";
inline constexpr const char* kHost = "Image6";
inline constexpr const char* kTelephone = "Image17";
inline constexpr int kCelebrationFrames = 10;
inline constexpr int kTorchFrames = 7;
inline constexpr const char* kPortrait = "About.Image2";
// Frame i of the celebration, "Image15(i)", and of the About box's torch, "About.Image1(i)".
inline std::string celebration(int i) { return "Image15(" + std::to_string(i) + ")"; }
inline std::string torch(int i) { return "About.Image1(" + std::to_string(i) + ")"; }

// Every name of the stock, the game screen's first, then the About box's.
inline std::vector<std::string> stockNames() {
    std::vector<std::string> names;
    for (const Theme& t : kThemes) {
        names.insert(names.end(), {t.questionBar, t.crore});
        names.insert(names.end(), t.bars.begin(), t.bars.end());
        names.insert(names.end(), t.fresh.begin(), t.fresh.end());
        names.insert(names.end(), t.used.begin(), t.used.end());
    }
    names.insert(names.end(), {kHostPanel, kMessagePanel, kHost, kTelephone});
    for (int i = 0; i < kCelebrationFrames; ++i) names.push_back(celebration(i));
    for (int i = 0; i < kTorchFrames; ++i) names.push_back(torch(i));
    names.push_back(kPortrait);
    return names;
}

} // namespace qzr::pictures
