// Hack mode's command line, and the run's options laid over the stored settings.
#include <gtest/gtest.h>

#include "saver/hack_options.h"
#include "memory_settings_store.h"
#include "settings/override_store.h"
#include "settings/settings.h"

namespace qzr::saver {
namespace {

using Overrides = std::vector<std::pair<std::string, std::string>>;

TEST(HackOptions, FlagsWithOneDashOrTwoBecomeTheRunsSettings) {
    const struct {
        std::vector<std::string> args;
        bool root;
        std::optional<uint32_t> window;
        Overrides overrides;
    } cases[] = {
        {{"--root"}, true, {}, {}},
        {{"-root"}, true, {}, {}},
        {{"--root", "--window-id", "0x4030D6"}, true, 0x4030D6, {}}, // the settings program's preview gives both
        {{"-window-id", "123"}, false, 123, {}},
        {{"--root", "--game-type", "show", "--lifelines", "--no-clock"},
         true,
         {},
         {{"Option", "3"}, {"Lifelines", "1"}, {"DateTime", "False"}}},
        {{"-theme", "black", "-font-colors", "3", "-title-blink", "-questions", "mine"},
         false,
         {},
         {{"Background", "1"}, {"FontColor", "3"}, {"TextBlinking", "1"}, {"Questions", "3"}}},
        {{"--no-lifelines", "--clock", "--no-title-blink", "--game-type", "fast", "--questions", "both"},
         false,
         {},
         {{"Lifelines", "2"}, {"DateTime", "True"}, {"TextBlinking", "2"}, {"Option", "1"}, {"Questions", "2"}}},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto o = parseHackOptions(c.args, error);
        ASSERT_TRUE(o) << c.args[0] << ": " << error;
        EXPECT_EQ(o->root, c.root) << c.args[0];
        EXPECT_EQ(o->windowId, c.window) << c.args[0];
        EXPECT_EQ(o->overrides, c.overrides) << c.args[0];
    }
}

TEST(HackOptions, MistakesSayWhatIsWrongInOneLine) {
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--bogus"}, "unknown flag '--bogus' (see qzr --help)"},
        {{"--root", "/s"}, "unexpected argument '/s' (see qzr --help)"},
        {{"--window-id"}, "--window-id needs a value (see qzr --help)"},
        {{"--window-id", "0"}, "--window-id takes a window id in decimal or 0x hex, not '0'"},
        {{"--window-id", "0x1g"}, "--window-id takes a window id in decimal or 0x hex, not '0x1g'"},
        {{"--window-id", "4294967296"}, "--window-id takes a window id in decimal or 0x hex, not '4294967296'"},
        {{"--theme", "green"}, "--theme takes black, blue, red, not 'green'"},
        {{"--game-type"}, "--game-type needs a value (see qzr --help)"},
        {{"--no-root"}, "unknown flag '--no-root' (see qzr --help)"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parseHackOptions(c.args, error)) << c.args[0];
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

TEST(HackOptions, OnlyAFlagFirstMeansHackMode) {
    EXPECT_TRUE(isHackCommandLine({"-root"}));
    EXPECT_TRUE(isHackCommandLine({"--help"}));
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{}, {"/s"}, {"/p", "12"}, {"-"}, {"s"}})
        EXPECT_FALSE(isHackCommandLine(args)) << (args.empty() ? "" : args[0]);
}

TEST(HackOptions, WindowIdsInDecimalAndHex) {
    EXPECT_EQ(parseWindowId("4194311"), 4194311u);
    EXPECT_EQ(parseWindowId("0x400007"), 0x400007u);
    EXPECT_EQ(parseWindowId("0XFFFFFFFF"), 0xFFFFFFFFu);
    for (const char* bad : {"", "0x", "-5", "+5", " 5", "5 ", "0", "12abc"}) EXPECT_FALSE(parseWindowId(bad)) << bad;
}

TEST(OverrideStore, TheRunsOptionsAnswerAndNothingOfThemIsWritten) {
    MemorySettingsStore stored;
    stored.set("Option", "1");
    stored.set("Background", "3");
    settings::OverrideStore store(stored, {{"Option", "3"}, {"Option", "2"}, {"DateTime", "False"}});
    EXPECT_EQ(settings::read(store, settings::Option), "2") << "the last of repeated flags";
    EXPECT_EQ(settings::read(store, settings::Background), "3") << "not overridden: stored";
    EXPECT_EQ(settings::read(store, settings::DateTime), "False");
    settings::addToCounter(store, settings::Launched);
    settings::addToCounter(store, settings::Launched);
    EXPECT_EQ(stored.get("Launched"), "2");
    EXPECT_EQ(stored.get("Option"), "1");
    EXPECT_FALSE(stored.has("DateTime"));
}

} // namespace
} // namespace qzr::saver
