// The options dialog: what its load selects, what OK writes and in which order, CANCEL, the Theme frame colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "memory_settings_store.h"
#include "dialogs/options_form.h"
#include "ui/theme.h"

namespace qzr {
namespace {

using Settings = std::initializer_list<std::pair<std::string, std::string>>;

// A loaded dialog over an in-memory store that logs every write in order.
struct Dialog {
    explicit Dialog(Settings settings = {}, bool load = true) : f(store) {
        for (const auto& [key, text] : settings) store.set(key, text);
        store.onWrite = [this](const std::string& key, const std::string& text) { writes.push_back(key + "=" + text); };
        f.onClose = [this] { ++closes; };
        if (load) configLoad(f);
    }
    MemorySettingsStore store;
    FormConfig f;
    std::vector<std::string> writes;
    int closes = 0;
};

// The name of the selected button of a group, "none" when none is, "several" when the group is broken.
std::string selectedOf(std::initializer_list<const Toggle*> group) {
    std::string name = "none";
    for (const Toggle* t : group)
        if (t->value()) name = name == "none" ? t->name() : "several";
    return name;
}
std::string gameType(FormConfig& f) { return selectedOf({&f.Option5, &f.Option4, &f.Option3}); }
std::string theme(FormConfig& f) { return selectedOf({&f.Option1, &f.Option2, &f.Option6}); }
std::string combination(FormConfig& f) { return selectedOf({&f.Option7, &f.Option8, &f.Option9}); }

TEST(OptionsFormTest, EmptyStoreOpensWithTheDefaults) {
    Dialog d;
    FormConfig& f = d.f;
    EXPECT_EQ(gameType(f), "Option4"); // Blinking
    EXPECT_EQ(theme(f), "Option2");    // Blue
    EXPECT_EQ(f.Frame1.backColor(), (Color{0, 0, 192}));
    EXPECT_FALSE(f.Check1.value());
    EXPECT_FALSE(f.Check2.value());
    EXPECT_TRUE(f.Check3.value());
    EXPECT_EQ(combination(f), "Option7");
    EXPECT_EQ(f.Label1.caption(), "Screensaver Launched : 0");
    EXPECT_EQ(f.Label2.caption(), "Game Started : 0");
    EXPECT_EQ(f.Label3.caption(), "Game Completed : 0");
    EXPECT_TRUE(d.writes.empty()) << "the load only reads";
}

TEST(OptionsFormTest, LoadSelectsByValueAndTakesAnythingElseAsTheLastChoice) {
    struct Case {
        std::string key, text, expected;
    };
    const std::vector<Case> cases = {
        {"Option", "1", "Option5"},     {"Option", "2", "Option4"},       {"Option", "3", "Option3"},
        {"Option", "0", "Option3"},     {"Option", "7", "Option3"},       {"Option", "abc", "Option3"},
        {"Option", " 1 ", "Option5"},   {"Background", "1", "Option1"},   {"Background", "3", "Option6"},
        {"Background", "9", "Option6"}, {"Background", "red", "Option6"}, {"Background", "-2", "Option6"},
        {"FontColor", "2", "Option8"},  {"FontColor", "3", "Option9"},    {"FontColor", "0", "Option9"},
        {"FontColor", "x", "Option9"},  {"FontColor", "1.4", "Option7"},  {"FontColor", "99999", "Option9"},
    };
    for (const Case& c : cases) {
        Dialog d({{c.key, c.text}});
        const std::string got = c.key == "Option"       ? gameType(d.f)
                                : c.key == "Background" ? theme(d.f)
                                                        : combination(d.f);
        EXPECT_EQ(got, c.expected) << c.key << " = \"" << c.text << "\"";
    }
}

TEST(OptionsFormTest, LoadChecksTheBoxesOnlyForTheirOnValue) {
    struct Case {
        std::string key, text;
        bool checked;
    };
    const std::vector<Case> cases = {
        {"Lifelines", "1", true},     {"Lifelines", "2", false},   {"Lifelines", "0", false},
        {"Lifelines", "yes", false},  {"TextBlinking", "1", true}, {"TextBlinking", "2", false},
        {"TextBlinking", "3", false}, {"DateTime", "True", true},  {"DateTime", "False", false},
        {"DateTime", "false", false}, {"DateTime", "0", false},    {"DateTime", "-1", true},
        {"DateTime", "maybe", false}, {"DateTime", "", false},
    };
    for (const Case& c : cases) {
        Dialog d({{c.key, c.text}});
        const Toggle& box = c.key == "Lifelines" ? d.f.Check1 : c.key == "TextBlinking" ? d.f.Check2 : d.f.Check3;
        EXPECT_EQ(box.value(), c.checked) << c.key << " = \"" << c.text << "\"";
    }
}

TEST(OptionsFormTest, StatisticsShowTheCountersAsWholeNumbers) {
    Dialog d({{"Launched", "9007199254740993"}, {"GameStarted", "7.50"}, {"GameCompleted", "lots"}});
    EXPECT_EQ(d.f.Label1.caption(), "Screensaver Launched : 9007199254740993"); // past a double's exact range
    EXPECT_EQ(d.f.Label2.caption(), "Game Started : 8");
    EXPECT_EQ(d.f.Label3.caption(), "Game Completed : 0");
}

TEST(OptionsFormTest, OkFromAnEmptyStoreWritesTheDefaultsInOrderAndCloses) {
    Dialog d;
    okClick(d.f);
    EXPECT_EQ(d.writes, (std::vector<std::string>{"Option=2", "Background=2", "Lifelines=2", "TextBlinking=2",
                                                  "FontColor=1", "DateTime=True", "Questions=1"}));
    EXPECT_TRUE(d.f.closed);
    EXPECT_EQ(d.closes, 1);
    okClick(d.f);
    EXPECT_EQ(d.writes.size(), 7u) << "a closed dialog writes nothing more";
}

TEST(OptionsFormTest, OkWritesWhatThePersonChose) {
    Dialog d;
    FormConfig& f = d.f;
    for (Toggle* t : {&f.Option5, &f.Option6, &f.Check1, &f.Check2, &f.Check3, &f.Option9, &f.Option12})
        personClick(f, *t);
    okClick(f);
    EXPECT_EQ(d.writes, (std::vector<std::string>{"Option=1", "Background=3", "Lifelines=1", "TextBlinking=1",
                                                  "FontColor=3", "DateTime=False", "Questions=3"}));

    Dialog other({{"Option", "1"}, {"Background", "1"}, {"FontColor", "3"}, {"Questions", "2"}});
    personClick(other.f, other.f.Option3);
    personClick(other.f, other.f.Option8);
    personClick(other.f, other.f.Option2);
    okClick(other.f);
    EXPECT_EQ(other.writes, (std::vector<std::string>{"Option=3", "Background=2", "Lifelines=2", "TextBlinking=2",
                                                      "FontColor=2", "DateTime=True", "Questions=2"}));
}

// Questions: the two values that name packs select their buttons; anything else, even a missing or broken
// text, is the built-in bank, the choice that plays as the saver did before packs.
TEST(OptionsFormTest, QuestionsLoadsItsChoiceAndOkStoresTheNewOne) {
    const std::pair<const char*, const char*> loads[] = {
        {nullptr, "Option10"}, {"1", "Option10"}, {"2", "Option11"}, {"3", "Option12"}, {" 3 ", "Option12"},
        {"0", "Option10"},     {"4", "Option10"}, {"x", "Option10"}, {"", "Option10"},
    };
    for (auto [text, expected] : loads) {
        Dialog d = text ? Dialog({{"Questions", text}}) : Dialog();
        EXPECT_EQ(selectedOf({&d.f.Option10, &d.f.Option11, &d.f.Option12}), expected) << (text ? text : "missing");
    }
    const std::pair<Toggle FormConfig::*, const char*> clicks[] = {
        {&FormConfig::Option10, "1"}, {&FormConfig::Option11, "2"}, {&FormConfig::Option12, "3"}};
    for (auto [button, stored] : clicks) {
        Dialog d({{"Questions", "2"}});
        personClick(d.f, d.f.*button);
        EXPECT_EQ(theme(d.f), "Option2") << "a group of its own";
        okClick(d.f);
        EXPECT_EQ(d.store.get("Questions"), stored);
        EXPECT_EQ(d.writes.back(), std::string("Questions=") + stored) << "written last";
    }
    Dialog cancelled({{"Questions", "3"}});
    personClick(cancelled.f, cancelled.f.Option10);
    cancelClick(cancelled.f);
    EXPECT_EQ(cancelled.store.get("Questions"), "3");
}

TEST(OptionsFormTest, OkLeavesTheKeyOfAGameTypeOrThemeGroupWithoutSelectionUnwritten) {
    Dialog d({}, /*load=*/false);
    okClick(d.f);
    // The colour combination knows no "none": it falls to the third.
    EXPECT_EQ(d.writes, (std::vector<std::string>{"Lifelines=2", "TextBlinking=2", "FontColor=3", "DateTime=False"}));
}

TEST(OptionsFormTest, CancelWritesNothingThoughTheFrameShowedTheNewTheme) {
    Dialog d({{"Background", "2"}, {"Option", "1"}});
    personClick(d.f, d.f.Option6);
    personClick(d.f, d.f.Option3);
    personClick(d.f, d.f.Check1);
    EXPECT_EQ(d.f.Frame1.backColor(), (Color{224, 32, 64}));
    cancelClick(d.f);
    EXPECT_TRUE(d.f.closed);
    EXPECT_EQ(d.closes, 1);
    EXPECT_EQ(d.store.writes, 0);
    EXPECT_EQ(d.store.get("Background"), "2");
    okClick(d.f);
    EXPECT_EQ(d.store.writes, 0) << "OK after CANCEL does nothing";
}

TEST(OptionsFormTest, ThemeFrameColourAtLoadAndOnEachClick) {
    const std::pair<std::string, Color> atLoad[] = {
        {"1", {0, 0, 0}}, {"2", {0, 0, 192}}, {"3", {224, 32, 64}}, {"5", {224, 32, 64}}, {"x", {224, 32, 64}}};
    for (const auto& [text, colour] : atLoad)
        EXPECT_EQ(Dialog({{"Background", text}}).f.Frame1.backColor(), colour) << text;

    Dialog d;
    FormConfig& f = d.f;
    std::vector<Color> reported;
    f.onChange = [&](const Change& c) {
        if (c.control == &f.Frame1 && c.prop == Prop::BackColor) reported.push_back(f.Frame1.backColor());
    };
    personClick(f, f.Option2); // Blue again: the click colour is lighter than the load colour
    personClick(f, f.Option1);
    personClick(f, f.Option6);
    personClick(f, f.Option2);
    EXPECT_EQ(reported, (std::vector<Color>{{64, 64, 192}, {0, 0, 0}, {224, 32, 64}, {64, 64, 192}}));
    EXPECT_EQ(themeFrameOnClick(2), windowColor(2)) << "the game screen's blue";
}

TEST(OptionsFormTest, TheThreeGroupsAreIndependent) {
    Dialog d;
    FormConfig& f = d.f;
    std::vector<std::string> changes;
    f.onValueChange = [&](const Toggle& t) { changes.push_back(t.name() + (t.value() ? "+" : "-")); };
    personClick(f, f.Option5);
    EXPECT_EQ(changes, (std::vector<std::string>{"Option4-", "Option5+"}));
    EXPECT_EQ(theme(f), "Option2");
    EXPECT_EQ(combination(f), "Option7");
    changes.clear();
    personClick(f, f.Option9);
    personClick(f, f.Option9); // an option button clicked again stays selected
    personClick(f, f.Check2);
    personClick(f, f.Check2); // a check box flips
    EXPECT_EQ(changes, (std::vector<std::string>{"Option7-", "Option9+", "Check2+", "Check2-"}));
    EXPECT_EQ(gameType(f), "Option5");
    EXPECT_EQ(theme(f), "Option2");
}

TEST(OptionsFormTest, ColourSamplesAreTheCombinationsTextColours) {
    MemorySettingsStore store;
    FormConfig f(store);
    const std::pair<const Control*, const Control*> squares[] = {
        {&f.Shape2, &f.Shape3}, {&f.Shape4, &f.Shape5}, {&f.Shape6, &f.Shape7}};
    for (int16_t combo = 1; combo <= 3; ++combo) {
        auto [first, second] = squares[combo - 1];
        const std::vector<Color> shown{first->backColor(), second->backColor()};
        const Color info = infoColor(combo), accent = accentColor(combo);
        EXPECT_TRUE(shown == (std::vector<Color>{info, accent}) || shown == (std::vector<Color>{accent, info}))
            << "combination " << combo;
        EXPECT_EQ(first->container, &f.Frame5);
    }
    EXPECT_EQ(f.Shape2.backColor(), (Color{128, 128, 255}));
    EXPECT_EQ(f.Shape4.backColor(), (Color{255, 255, 255}));
    EXPECT_EQ(f.Shape7.backColor(), (Color{0, 255, 0}));
}

// WCAG relative luminance and contrast ratio of two colours.
double luminance(Color c) {
    auto lin = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}
double contrast(Color a, Color b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(OptionsFormTest, EveryCaptionIsReadableOnItsBackground) {
    for (const char* background : {"1", "2", "3"}) {
        Dialog d({{"Background", background}});
        FormConfig& f = d.f;
        // The Theme frame's caption, on each colour the frame takes at load and on a click.
        for (Toggle* t : {&f.Option1, &f.Option2, &f.Option6, &f.Option2}) {
            EXPECT_GE(contrast(f.Frame1.foreColor(), f.Frame1.backColor()), 4.5)
                << "Theme frame, Background " << background;
            personClick(f, *t);
        }
    }
    MemorySettingsStore store;
    FormConfig f(store);
    for (const Control* c : f.controls()) {
        if (c->caption().empty()) continue;
        EXPECT_GE(contrast(c->foreColor(), c->backColor()), 4.5) << c->name() << ": " << c->caption();
    }
}

TEST(OptionsFormTest, AboutOpensTheAboutBoxAndKeepsTheDialogOpen) {
    Dialog d;
    int shown = 0;
    d.f.onShowAbout = [&] { ++shown; };
    aboutClick(d.f);
    aboutClick(d.f);
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(d.f.closed);
    EXPECT_EQ(d.store.writes, 0);
}

} // namespace
} // namespace qzr
