// The game screen's load work, clock, exit rules and unload work.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fixture.h"
#include "sim.h"

namespace qzr {
namespace {

using test::Board;

// The trace of the load work, one line per change.
std::vector<std::string> loadTrace(const std::vector<std::string>& args) {
    std::string error;
    auto options = sim::parse(args, error);
    EXPECT_TRUE(options) << error;
    std::ostringstream out;
    sim::Simulation s(*options, &out);
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

size_t indexOfLine(const std::vector<std::string>& lines, const std::string& line) {
    auto it = std::find(lines.begin(), lines.end(), line);
    EXPECT_NE(it, lines.end()) << line;
    return it - lines.begin();
}

TEST(LoadWork, RunsItsStepsInOrder) {
    auto lines = loadTrace({"--set", "FontColor=2", "--set", "Background=3", "--set", "TextBlinking=1", "--trace"});
    const std::vector<std::string> order = {
        "0 Label27.caption=12/12/2026  12:00:00", // 2: clock
        "0 lblStart.forecolor=255,255,255",       // 3: font colours
        "0 Timer8.enabled=1",                     // 9: start delay
        "0 lblAnswer(0).enabled=0",               // 15: answers disabled
        "0 lblStart.fontsize=22",                 // 16: fonts
        "0 settings.Launched=1",                  // 18: counters
        "0 frmSrc.backcolor=224,32,64",           // 20: theme
        "0 ImgA.picture=ImgRed",
    };
    size_t last = 0;
    for (const auto& line : order) {
        size_t at = indexOfLine(lines, line);
        EXPECT_GE(at, last) << line;
        last = at;
    }
    // 21: the title timer runs at creation and stays on; nothing reports a change for it.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.find("Timer17") != std::string::npos; }),
              0);
}

TEST(LoadWork, HidesTheCursorAndArmsTheFirstGame) {
    Board board;
    EXPECT_LE(board.windows.cursorCount, -6);
    EXPECT_TRUE(board.form().startDelayTimer.enabled());
    EXPECT_EQ(board.form().game.curLevel, 1);
    EXPECT_EQ(board.form().game.chosenLetter, "E");
}

TEST(Clock, ShowsDateAndTimeTwiceASecondOnlyWhenAsked) {
    Board shown;
    shown.advance(1500);
    EXPECT_EQ(shown.form().clockLabel.caption(), "12/12/2026  12:00:01");
    EXPECT_TRUE(shown.form().clockLabel.visible());

    Board hidden({{"DateTime", "False"}});
    hidden.advance(1500);
    EXPECT_FALSE(hidden.form().clockLabel.visible());
}

TEST(ExitRules, KeyAndBackgroundPressCloseInBothModesAndRestoreTheDesktop) {
    for (bool preview : {false, true}) {
        Board key({}, preview);
        key.key();
        EXPECT_TRUE(key.form().closed);
        EXPECT_GE(key.windows.cursorCount, 6);

        Board press({}, preview);
        press.press("background");
        EXPECT_TRUE(press.form().closed);
    }
}

TEST(ExitRules, ClosingStopsEveryTimer) {
    Board board;
    board.key();
    int ticks = 0;
    board.game->watch({.ticked = [&](const Timer&) { ++ticks; }});
    board.advance(10000);
    EXPECT_EQ(ticks, 0);
}

TEST(ExitRules, ExitLabelClosesOnlyWhileEnabled) {
    Board board;
    board.playTo(1, 1);
    board.click("lblWith"); // a person's withdrawal disables it until the next game
    ASSERT_FALSE(board.form().exitLabel.enabled());
    board.click("lblExit");
    EXPECT_FALSE(board.form().closed);
    while (!board.form().exitLabel.enabled() && board.now() < 400000) board.advance(100);
    ASSERT_TRUE(board.form().exitLabel.enabled());
    board.click("lblExit");
    EXPECT_TRUE(board.form().closed);
}

// Moves over the background: `quick` of them 100 ms apart, a pause of `pauseMs`, then `more`.
struct Moves {
    int quick;
    int64_t pauseMs;
    int more;
    bool closes;
    int countAfter;
};

TEST(ExitRules, FortyMovesWithinTenSeconds) {
    const Moves cases[] = {
        {40, 0, 0, true, 40},     // forty quick moves
        {39, 0, 0, false, 39},    // one short
        {39, 11000, 1, true, 0},  // the 40th is counted before the old window expires
        {20, 11000, 1, false, 0}, // a late move clears the count
        {20, 11000, 2, false, 1}, // and the next one opens a new window
    };
    for (const Moves& m : cases) {
        Board board;
        board.advance(100);
        for (int i = 0; i < m.quick; ++i) {
            board.move("background");
            board.advance(100);
        }
        board.advance(m.pauseMs);
        for (int i = 0; i < m.more; ++i) board.move("background");
        EXPECT_EQ(board.form().closed, m.closes) << m.quick << "+" << m.more;
        EXPECT_EQ(board.form().exitRule.moveCount, m.countAfter) << m.quick << "+" << m.more;
    }
}

TEST(ExitRules, MovesOverControlsDoNotCount) {
    Board board;
    for (int i = 0; i < 50; ++i) board.move("Image6");
    EXPECT_EQ(board.form().exitRule.moveCount, 0);
    EXPECT_FALSE(board.form().closed);
}

TEST(ExitRules, PreviewNeverClosesOnMoves) {
    Board board({}, true);
    for (int i = 0; i < 200; ++i) board.move("background");
    EXPECT_FALSE(board.form().closed);
}

TEST(ExitRules, AWindowOpenedBeforeMidnightKeepsCountingAfterIt) {
    ScriptedRandom random;
    MemorySettingsStore store;
    RecordingWindowServices windows;
    const GameScreen* screen = nullptr;
    VirtualClock clock([&] { return screen ? screen->now() : 0; }, 86400.0 - 5); // 23:59:55
    GameScreen game({store, random, clock, windows, Screen{}, "/usr/libexec/xscreensaver", "/usr/local/bin"}, false);
    screen = &game;
    // Half a second apart, the forty moves span 19.5 s: more than the ten-second window, most of it after
    // midnight, where the time of day is smaller than the window's start and so never counts as expired.
    for (int i = 0; i < 39; ++i) {
        game.mouseMove(nullptr);
        game.advanceTo(game.now() + 500);
    }
    EXPECT_FALSE(game.closed());
    EXPECT_EQ(game.form().exitRule.moveCount, 39);
    EXPECT_LT(clock.secondsSinceMidnight(), 20);
    game.mouseMove(nullptr);
    EXPECT_TRUE(game.closed());
}

TEST(InstallFolder, MessageOnlyOutsideTheSaverFolders) {
    const struct {
        const char* folder;
        bool message;
    } cases[] = {{"/usr/local/bin", false},        {"/usr/local/bin/", false}, {"/usr/libexec/xscreensaver", false},
                 {"/usr/lib/xscreensaver", false}, {"/home/ann/savers", true}, {"/usr/LOCAL/bin", true}};
    for (const auto& c : cases) EXPECT_EQ(!saver::installedFolder(c.folder, "/usr/local/bin"), c.message) << c.folder;
    // An installation under its own prefix has its own hack folder.
    EXPECT_TRUE(
        saver::installedFolder("/opt/qzr/libexec/xscreensaver/", "/opt/qzr/bin", "/opt/qzr/libexec/xscreensaver"));
    EXPECT_FALSE(saver::installedFolder("/opt/qzr/libexec", "/opt/qzr/bin", "/opt/qzr/libexec/xscreensaver"));
    EXPECT_EQ(saver::installMessage("/usr/local/bin"),
              "Please place the screensaver file in 'bin or libexec/xscreensaver or lib/xscreensaver' directory.. eg  "
              "/usr/local/bin Or /usr/libexec/xscreensaver Or /usr/lib/xscreensaver");
}

TEST(InstallFolder, ShownOnLabel24WhenRunFromElsewhere) {
    ScriptedRandom random;
    MemorySettingsStore store;
    RecordingWindowServices windows;
    VirtualClock clock([] { return int64_t{0}; });
    GameScreen game({store, random, clock, windows, Screen{}, "/tmp/somewhere", "/usr/local/bin"}, false);
    EXPECT_EQ(game.form().installNotice.caption(), saver::installMessage("/usr/local/bin"));
}

TEST(SideFile, ConfigTxtIsNeitherNeededNorTouched) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / "qzr-config-test";
    fs::create_directories(dir);
    fs::remove(dir / "config.txt");
    saver::touchConfigFile(dir.string());
    EXPECT_FALSE(fs::exists(dir / "config.txt"));
    { std::ofstream(dir / "config.txt") << "anything"; }
    auto before = fs::last_write_time(dir / "config.txt");
    saver::touchConfigFile(dir.string());
    EXPECT_EQ(fs::last_write_time(dir / "config.txt"), before);
    fs::remove_all(dir);
}

} // namespace
} // namespace qzr
