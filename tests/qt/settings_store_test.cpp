// The real settings store: one INI file in the user's configuration folder, every value on disk at once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ini_settings_store.h"
#include "settings/settings.h"

namespace qzr::gui {
namespace {

namespace fs = std::filesystem;

// QSettings learns the configuration folder once per process, so every test shares this one.
const fs::path& configHome() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("qzr-settings-test-" + std::to_string(getpid()));
        fs::remove_all(d);
        fs::create_directories(d);
        setenv("XDG_CONFIG_HOME", d.c_str(), 1);
        return d;
    }();
    return dir;
}

std::string fileText() {
    std::ifstream in(configHome() / "Parvenko.ini");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(IniSettingsStore, EveryKeyRoundTripsThroughTheFileInTheConfigFolder) {
    configHome();
    IniSettingsStore store;
    const std::pair<settings::Key, const char*> values[] = {
        {settings::Option, "3"},     {settings::Background, "1"},  {settings::Lifelines, "1"},
        {settings::TextBlinking, "1"}, {settings::FontColor, "2"}, {settings::DateTime, "False"},
        {settings::Launched, "12"},  {settings::GameStarted, "40"}, {settings::GameCompleted, "1000"}};
    for (const auto& [key, text] : values) settings::write(store, key, text);
    EXPECT_EQ(IniSettingsStore::fileOf("Parvenko"), (configHome() / "Parvenko.ini").string());
    IniSettingsStore fresh; // a new reader sees what is on disk
    for (const auto& [key, text] : values) EXPECT_EQ(settings::read(fresh, key), text) << key.name;
    const std::string file = fileText();
    EXPECT_NE(file.find("[Settings]"), std::string::npos) << file;
    EXPECT_NE(file.find("GameStarted=40"), std::string::npos) << file;
}

TEST(IniSettingsStore, MissingKeysGiveTheirDefaultAndReadingCreatesNothing) {
    configHome();
    IniSettingsStore store;
    EXPECT_EQ(store.read("Parvenko", "Settings", "NoSuchKey", "fallback"), "fallback");
    EXPECT_EQ(store.read("OtherApp", "Settings", "Option", "2"), "2");
    EXPECT_FALSE(fs::exists(configHome() / "OtherApp.ini"));
}

TEST(IniSettingsStore, ACountIsOnDiskAsSoonAsItIsWritten) {
    configHome();
    IniSettingsStore store;
    settings::write(store, settings::Launched, "0");
    settings::addToCounter(store, settings::Launched);
    EXPECT_NE(fileText().find("Launched=1"), std::string::npos); // no sync at exit needed: a killed saver loses nothing
}

TEST(IniSettingsStore, AHandEditedValueWithCommasStaysOneText) {
    configHome();
    {
        std::ofstream out(configHome() / "Hand.ini");
        out << "[Settings]\nBackground=1, 2\n";
    }
    IniSettingsStore store;
    EXPECT_EQ(store.read("Hand", "Settings", "Background", "2"), "1, 2");
}

} // namespace
} // namespace qzr::gui
