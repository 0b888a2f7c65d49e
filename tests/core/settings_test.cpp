// Settings keys, defaults, text conversions and the counters that always re-read the store.
#include <gtest/gtest.h>

#include <limits>

#include "fixture.h"
#include "settings/settings.h"
#include "ui/theme.h"

namespace qzr::settings {
namespace {

TEST(SettingsConversion, Int16FromText) {
    const struct {
        const char* text;
        std::optional<int16_t> value;
    } cases[] = {{"2", 2},
                 {" 3 ", 3},
                 {"+1", 1},
                 {"-1", -1},
                 {"2.5", 2},
                 {"3.5", 4},
                 {"32767", 32767},
                 {"32768", std::nullopt},
                 {"abc", std::nullopt},
                 {"", std::nullopt},
                 {"1x", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(toInt16(c.text), c.value) << '"' << c.text << '"';
}

TEST(SettingsConversion, BooleanFromText) {
    const struct {
        const char* text;
        std::optional<bool> value;
    } cases[] = {{"True", true}, {"False", false}, {"TRUE", true},        {"false", false},  {"0", false},
                 {"-1", true},   {"2", true},      {"yes", std::nullopt}, {"", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(toBool(c.text), c.value) << '"' << c.text << '"';
}

TEST(SettingsConversion, NumbersAreWrittenShortestInPlainDigits) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {7, "7"}, {1000, "1000"},     {12, "12"},         {2.5, "2.5"}, {100000, "100000"},        {3000000, "3000000"},
        {0, "0"}, {1273.5, "1273.5"}, {76.875, "76.875"}, {-1, "-1"},   {1e15, "1000000000000000"}};
    for (const auto& c : cases) EXPECT_EQ(numberText(c.value), c.text) << c.value;
}

TEST(SettingsConversion, CountFromText) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max(), kMin = std::numeric_limits<int64_t>::min();
    const struct {
        const char* text;
        int64_t count;
    } cases[] = {{"0", 0},
                 {"12", 12},
                 {" 7 ", 7},
                 {"+3", 3},
                 {"-2", -2},
                 {"9007199254740993", 9007199254740993}, // one past the last whole number a double holds
                 {"9223372036854775807", kMax},
                 {"9223372036854775808", kMax},
                 {"-9223372036854775809", kMin},
                 {"1e+05", 100000}, // as an older version wrote a round count
                 {"7.5", 8},
                 {"6.5", 6},
                 {"2.4", 2},
                 {"1e300", kMax},
                 {"-1e300", kMin},
                 {"lots", 0},
                 {"", 0},
                 {"nan", 0},
                 {"inf", 0},
                 {"0x10", 0},
                 {"1 2", 0}};
    for (const auto& c : cases) EXPECT_EQ(toCount(c.text), c.count) << '"' << c.text << '"';
}

TEST(SettingsCounters, CountsStayExactPastADoublesRangeAndStopAtTheTop) {
    const struct {
        const char* stored;
        const char* after;
    } cases[] = {{"9007199254740993", "9007199254740994"},
                 {"9223372036854775806", "9223372036854775807"},
                 {"9223372036854775807", "9223372036854775807"}};
    for (const auto& c : cases) {
        MemorySettingsStore store;
        store.set("GameStarted", c.stored);
        addToCounter(store, GameStarted);
        EXPECT_EQ(store.get("GameStarted"), c.after) << c.stored;
        EXPECT_EQ(counter(store, GameStarted), toCount(c.after));
    }
}

// A store that lets a counter change only as one step, the way the real store holds its lock across it.
struct OneStepStore : MemorySettingsStore {
    void update(const std::string& app, const std::string& section, const std::string& key, const std::string& fallback,
                const std::function<std::string(const std::string&)>& change) override {
        ++steps;
        MemorySettingsStore::write(app, section, key, change(MemorySettingsStore::read(app, section, key, fallback)));
    }
    void write(const std::string&, const std::string&, const std::string& key, const std::string&) override {
        ADD_FAILURE() << key << " written outside one step";
    }
    int steps = 0;
};

TEST(SettingsCounters, AnIncrementIsOneStepOfTheStore) {
    OneStepStore store;
    store.set("GameCompleted", "41");
    EXPECT_EQ(addToCounter(store, GameCompleted), 42);
    EXPECT_EQ(store.get("GameCompleted"), "42");
    EXPECT_EQ(store.steps, 1);
}

TEST(SettingsCounters, ARoundCountIsStoredInPlainDigits) {
    MemorySettingsStore store;
    store.set("Launched", "99999");
    addToCounter(store, Launched);
    EXPECT_EQ(store.get("Launched"), "100000");
    addToCounter(store, Launched);
    EXPECT_EQ(store.get("Launched"), "100001");
}

TEST(SettingsStore, EveryKeyHasItsDefault) {
    MemorySettingsStore store;
    const std::pair<Key, const char*> keys[] = {{Option, "2"},       {Background, "2"},  {Lifelines, "2"},
                                                {TextBlinking, "2"}, {FontColor, "1"},   {DateTime, "True"},
                                                {Launched, "0"},     {GameStarted, "0"}, {GameCompleted, "0"}};
    for (const auto& [key, fallback] : keys) EXPECT_EQ(read(store, key), fallback) << key.name;
    EXPECT_EQ(store.writes, 0); // reading never creates a key
}

TEST(SettingsCounters, IncrementReReadsTheStoreAndCountsJunkAsZero) {
    MemorySettingsStore store;
    addToCounter(store, GameStarted);
    EXPECT_EQ(store.get("GameStarted"), "1");
    store.set("GameStarted", "41"); // another process wrote meanwhile
    addToCounter(store, GameStarted);
    EXPECT_EQ(store.get("GameStarted"), "42");
    store.set("GameCompleted", "lots");
    addToCounter(store, GameCompleted);
    EXPECT_EQ(store.get("GameCompleted"), "1");
}

TEST(SettingsAtLoad, FullScreenCountsTheLaunchAndWritesTheOtherCountersBack) {
    test::Board board({{"Launched", "4"}, {"GameStarted", "7.0"}, {"GameCompleted", "junk"}});
    EXPECT_EQ(board.store.get("Launched"), "5");
    EXPECT_EQ(board.store.get("GameStarted"), "7");
    EXPECT_EQ(board.store.get("GameCompleted"), "0");
}

TEST(SettingsAtLoad, PreviewCountsNothing) {
    test::Board board({}, true);
    EXPECT_FALSE(board.store.has("Launched"));
    EXPECT_FALSE(board.store.has("GameStarted"));
    EXPECT_FALSE(board.store.has("GameCompleted"));
}

TEST(SettingsAtLoad, EmptyStoreGivesTheOutOfTheBoxGame) {
    test::Board board;
    const GameBoard& f = board.form();
    EXPECT_EQ(f.options.revealStyle, 1); // Blinking
    EXPECT_EQ(f.backColor(), (Color{64, 64, 192}));
    EXPECT_FALSE(f.fiftyFiftyIcon.visible());
    EXPECT_EQ(f.contestant.rollMax, 173);
    EXPECT_FALSE(f.titleBlinkTimer.enabled());
    EXPECT_EQ(f.startLabel.foreColor(), (Color{255, 128, 0}));
    EXPECT_TRUE(f.clockLabel.visible());
}

TEST(SettingsAtLoad, UnconvertibleTextsKeepTheStartValues) {
    test::Board board({{"Background", "abc"},
                       {"FontColor", "x"},
                       {"Option", "zz"},
                       {"DateTime", "maybe"},
                       {"Lifelines", "?"},
                       {"TextBlinking", "on"}});
    const GameBoard& f = board.form();
    EXPECT_EQ(f.backColor(), (Color{224, 32, 64}));              // 0 is Red
    EXPECT_EQ(f.startLabel.foreColor(), (Color{255, 128, 255})); // 0 acts as combination 3
    EXPECT_EQ(f.options.revealStyle, 0);                         // Fast
    EXPECT_FALSE(f.clockLabel.visible());
    EXPECT_TRUE(f.fiftyFiftyIcon.visible()); // 0 is not 2: lifelines on
    EXPECT_EQ(f.contestant.rollMax, 204);
    EXPECT_FALSE(f.titleBlinkTimer.enabled());
}

// The game reads "Option" as the options dialog does: 1 Fast, 2 Blinking, any other number show-like. A text that
// is no number leaves the start value, Fast.
TEST(SettingsAtLoad, GameTypeOfEveryStoredOption) {
    const struct {
        const char* text;
        int16_t qzr;
    } cases[] = {{"1", 0},     {"2", 1},      {"3", 2},   {"0", 2},   {"4", 2}, {"-1", 2},
                 {"32767", 2}, {"-32768", 2}, {"2.4", 1}, {"abc", 0}, {"", 0},  {"70000", 0}};
    for (const auto& c : cases) {
        test::Board board({{"Option", c.text}});
        EXPECT_EQ(board.form().options.revealStyle, c.qzr) << '"' << c.text << '"';
    }
}

TEST(SettingsAtLoad, LifelinesZeroShowsTheIconsAndOptionThreeIsShowLike) {
    test::Board board({{"Lifelines", "0"}, {"Option", "3"}});
    EXPECT_TRUE(board.form().audiencePollIcon.visible());
    EXPECT_EQ(board.form().options.revealStyle, 2);
}

} // namespace
} // namespace qzr::settings
