// End to end: the real program in a real X server, seen through screenshots and driven by XTest.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include <sys/stat.h>

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include "file_access.h"
#include "test_run.h"
#include "x_session.h"

namespace qzr::e2e {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr const char* kGameTitle = "Vitamora";

// The box around the pixels added to it.
struct QRectLike {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    void add(int x, int y) {
        left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
    }
    bool empty() const { return right < 0; }
};

void expectBlueScreen(int width, int height) {
    XServer x(width, height);
    ASSERT_TRUE(x.ok());
    TestRun run("blue" + std::to_string(width));
    Process qzr({QZR_BINARY, "/S"}, run.env(x), run.err());
    ASSERT_TRUE(eventually([&] { return x.findWindow(kGameTitle) != 0; }, 10s)) << run.errText();
    // The window colour covers most of the screen once it is painted.
    bool blue = eventually([&] { return x.share(64, 64, 192) > 0.4; }, 10s);
    if (!blue) x.save(run.dir.string() + "/../qzr-e2e-blue-failure.ppm");
    EXPECT_TRUE(blue) << "blue share " << x.share(64, 64, 192);
    x.pressKey("space");
    EXPECT_EQ(qzr.wait(1s), 0) << run.errText(); // ends within a second of the key
    EXPECT_NE(run.settings().find("Launched=1"), std::string::npos) << run.settings();
}

TEST(EndToEnd, FullScreenOn1024x768ShowsTheBlueThemeAndEndsOnAKey) { expectBlueScreen(1024, 768); }

TEST(EndToEnd, FullScreenOn1920x1080ShowsTheBlueThemeAndEndsOnAKey) { expectBlueScreen(1920, 1080); }

// The program's environment with `extra` added.
std::vector<std::string> withEnv(std::vector<std::string> env, const std::vector<std::string>& extra) {
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

// Qt's own way to the screen (the backing store), as a platform without the direct X11 put has it.
const std::vector<std::string> kQtsWay = {"QZR_PRESENT=qt"};

// The texts follow the first frame at once and each picture as soon as it is made; after that, while nothing
// else moves (before the first game, between the contestant's steps), the clock's ticks reach the screen and
// touch nothing else.
void expectTheClockToTickAlone(const std::string& name, const std::vector<std::string>& extraEnv) {
    constexpr int kWidth = 1024, kHeight = 768;
    XServer x(kWidth, kHeight);
    ASSERT_TRUE(x.ok());
    TestRun run(name);
    Process qzr({QZR_BINARY, "/S"}, withEnv(run.env(x), extraEnv), run.err());
    auto dark = [](int r, int g, int b) { return r + g + b < 60; }; // the black bars of the question panel
    ASSERT_TRUE(
        eventually([&] { return x.share(0, 0, kWidth, kHeight, dark) > 0.05 && x.share(64, 64, 192) > 0.4; }, 10s))
        << run.errText();
    // Screens 1.1 s apart for six seconds: at least one pair differs in the clock alone (the first pairs may
    // still see pictures arrive, a later one the first game start).
    const auto start = std::chrono::steady_clock::now();
    std::vector<unsigned long> before = x.pixels();
    int clockOnly = 0;
    while (std::chrono::steady_clock::now() - start < 6s) {
        std::this_thread::sleep_for(1100ms); // the clock shows seconds: a tick comes within every 1.1 s
        const std::vector<unsigned long> after = x.pixels();
        ASSERT_EQ(after.size(), before.size());
        QRectLike changed;
        for (size_t p = 0; p < after.size(); ++p)
            if (after[p] != before[p]) changed.add(int(p % kWidth), int(p / kWidth));
        clockOnly += !changed.empty() && changed.top > kHeight * 3 / 4 && changed.right < kWidth / 2;
        before = after;
    }
    EXPECT_GE(clockOnly, 1) << "the clock's ticks reach the screen and change nothing else";
    x.pressKey("space");
    EXPECT_EQ(qzr.wait(2s), 0) << run.errText();
}

TEST(EndToEnd, ThePicturesFollowTheFirstFrameAndTheClockTicksAlone) { expectTheClockToTickAlone("clock", {}); }

TEST(EndToEnd, ThroughQtsOwnWayThePicturesFollowAndTheClockTicksAlone) {
    expectTheClockToTickAlone("clock-qt", kQtsWay);
}

// What a game's start shows at once (the question and the four answers, more than the socket takes in one go)
// is on the screen as it stands in the window's own memory: the window unmapped and mapped again, which has it
// drawn anew from that memory, shows nothing else but maybe another second on the clock.
void expectALargeChangeWhole(const std::string& name, const std::vector<std::string>& extraEnv) {
    constexpr int kWidth = 1920, kHeight = 1080;
    XServer x(kWidth, kHeight);
    ASSERT_TRUE(x.ok());
    TestRun run(name);
    Process qzr({QZR_BINARY, "/S"}, withEnv(run.env(x), extraEnv), run.err());
    unsigned long window = 0;
    ASSERT_TRUE(
        eventually([&] { return (window = x.findWindow(kGameTitle)) != 0 && x.share(64, 64, 192) > 0.4; }, 10s));
    std::this_thread::sleep_for(6s); // the first game starts five seconds after load
    // Looks before and after the remap, and once more a little later: when the last two differ the game moved
    // meanwhile and the pair proves nothing; the first pair that it did not is compared (all but the clock).
    auto outsideTheClock = [&](const std::vector<unsigned long>& a, const std::vector<unsigned long>& b) {
        QRectLike changed;
        for (size_t p = 0; p < a.size(); ++p)
            if (a[p] != b[p]) changed.add(int(p % kWidth), int(p / kWidth));
        return !changed.empty() && !(changed.top > kHeight * 3 / 4 && changed.right < kWidth / 2);
    };
    std::optional<bool> same;
    for (int attempt = 0; attempt < 8 && !same; ++attempt) {
        const std::vector<unsigned long> before = x.pixels();
        x.remap(window);
        std::this_thread::sleep_for(300ms);
        const std::vector<unsigned long> after = x.pixels();
        std::this_thread::sleep_for(300ms);
        if (outsideTheClock(after, x.pixels())) continue;
        same = !outsideTheClock(before, after);
    }
    ASSERT_TRUE(same.has_value()) << "the game never rested";
    if (!*same) x.save(run.dir.string() + "/../qzr-e2e-" + name + "-failure.ppm");
    EXPECT_TRUE(*same) << "the screen differed from the window's memory";
    qzr.signal(SIGTERM);
    EXPECT_NE(qzr.wait(2s), -1) << run.errText();
}

TEST(EndToEnd, ALargeChangeReachesTheScreenWhole) { expectALargeChangeWhole("large", {}); }

TEST(EndToEnd, ThroughQtsOwnWayALargeChangeReachesTheScreenWhole) { expectALargeChangeWhole("large-qt", kQtsWay); }

TEST(EndToEnd, AClickOnExitEndsTheSaver) {
    XServer x(1024, 768);
    ASSERT_TRUE(x.ok());
    TestRun run("exit");
    Process qzr({QZR_BINARY, "/S"}, run.env(x), run.err());
    ASSERT_TRUE(eventually([&] { return x.findWindow(kGameTitle) != 0 && x.share(64, 64, 192) > 0.4; }, 10s));
    x.click(50, 368); // "Exit" at 480, 5280 twips, 1215 x 495
    EXPECT_EQ(qzr.wait(2s), 0) << run.errText();
}

// Answer bars on a 1024 x 768 screen: A and B on the left, C and D on the right, 470 x 60 pixels.
struct BarBox {
    int x, y;
};
constexpr BarBox kBars[4] = {{40, 528}, {40, 584}, {504, 528}, {504, 584}};

bool orange(int r, int g, int b) { return r > 180 && g > 50 && g < 190 && b < 90; }
bool green(int r, int g, int b) { return g > 90 && r < 110 && b < 110 && g > r + 40; }

TEST(EndToEnd, FortyMovesOverTheBackgroundEndTheSaver) {
    XServer x(1024, 768);
    ASSERT_TRUE(x.ok());
    TestRun run("moves");
    Process qzr({QZR_BINARY, "/S"}, run.env(x), run.err());
    ASSERT_TRUE(eventually([&] { return x.findWindow(kGameTitle) != 0 && x.share(64, 64, 192) > 0.4; }, 10s));
    // The bottom-right corner is bare background; each move lands apart from the last, as a hand's would.
    int moves = 0;
    for (; moves < 60 && qzr.running(); ++moves) {
        x.move(990 + moves % 2 * 20, 730 + moves % 3 * 10);
        std::this_thread::sleep_for(30ms);
    }
    EXPECT_EQ(qzr.wait(2s), 0) << run.errText();
    EXPECT_GE(moves, 39); // not fewer than forty were needed
}

TEST(EndToEnd, APersonChoosesAnAnswerAndLocksItIn) {
    XServer x(1024, 768);
    ASSERT_TRUE(x.ok());
    TestRun run("lockin");
    Process qzr({QZR_BINARY, "/S"}, run.env(x), run.err());
    ASSERT_TRUE(eventually([&] { return x.findWindow(kGameTitle) != 0 && x.share(64, 64, 192) > 0.4; }, 10s));
    // The first game starts five seconds after load and shows the lock label; then a person plays along.
    std::this_thread::sleep_for(5500ms);
    auto barShare = [&](int i, bool (*test)(int, int, int)) {
        return x.share(kBars[i].x + 60, kBars[i].y + 15, 380, 30, test);
    };
    const double before = barShare(1, orange); // the orange answer text alone
    x.click(300, 614);                         // answer bar B
    EXPECT_TRUE(eventually([&] { return barShare(1, orange) > before + 0.1; }, 2s))
        << before << " " << barShare(1, orange);
    x.click(200, 244); // "Lock Kar Diya Jai"
    // Question 1 is revealed a second after the lock-in; then the right answer's bar blinks green.
    bool blinked = eventually(
        [&] {
            for (int i = 0; i < 4; ++i)
                if (barShare(i, green) > 0.15) return true;
            return false;
        },
        4s);
    if (!blinked) x.save(run.dir.string() + "/../qzr-e2e-lockin-failure.ppm");
    EXPECT_TRUE(blinked);
    x.pressKey("Escape");
    EXPECT_EQ(qzr.wait(2s), 0);
}

TEST(EndToEnd, PreviewBecomesAChildFillingTheWindowAndEndsWithIt) {
    XServer x(1024, 768);
    ASSERT_TRUE(x.ok());
    Display* d = x.display();
    Window parent = XCreateSimpleWindow(d, DefaultRootWindow(d), 10, 10, 152, 112, 0, 0, 0);
    XStoreName(d, parent, "preview host");
    XMapWindow(d, parent);
    XSync(d, False);
    TestRun run("preview");
    Process qzr({QZR_BINARY, "/P", std::to_string(parent)}, run.env(x), run.err());
    unsigned long child = 0;
    ASSERT_TRUE(eventually([&] { return (child = x.findWindow(kGameTitle, parent)) != 0; }, 10s)) << run.errText();
    XWindowAttributes a;
    ASSERT_TRUE(eventually(
        [&] {
            XGetWindowAttributes(d, child, &a);
            return a.map_state == IsViewable && a.width == 152 && a.height == 112;
        },
        5s))
        << a.width << "x" << a.height;
    EXPECT_EQ(a.x, 0);
    EXPECT_EQ(a.y, 0);

    // The pointer over the preview stays visible, the plain arrow, once the preview has painted (its start-up,
    // which hides the pointer and shows it again, done).
    auto lit = [](int r, int g, int b) { return r + g + b > 0; };
    ASSERT_TRUE(eventually([&] { return x.share(10, 10, 152, 112, lit) > 0.3; }, 5s));
    int event = 0, error = 0, major = 2, minor = 0;
    ASSERT_TRUE(XFixesQueryExtension(d, &event, &error) && XFixesQueryVersion(d, &major, &minor));
    x.move(10 + 76, 10 + 56);
    XFixesCursorImage* pointer = XFixesGetCursorImage(d);
    ASSERT_NE(pointer, nullptr);
    EXPECT_STREQ(pointer->name, "left_ptr");
    XFree(pointer);
    XDestroyWindow(d, parent);
    XSync(d, False);
    EXPECT_EQ(qzr.wait(3s), 0) << run.errText();
    EXPECT_EQ(run.settings().find("Launched"), std::string::npos); // a preview counts nothing
}

TEST(EndToEnd, PreviewIntoAMissingWindowFailsAtOnceWithOneLine) {
    XServer x(1024, 768);
    ASSERT_TRUE(x.ok());
    TestRun run("missing");
    Process qzr({QZR_BINARY, "/P", "123456789"}, run.env(x), run.err());
    EXPECT_EQ(qzr.wait(5s), 1);
    EXPECT_EQ(x.findWindow(kGameTitle), 0u);
    const std::string err = run.errText();
    EXPECT_NE(err.find("no window with id 123456789"), std::string::npos) << err;
}

TEST(EndToEnd, AnUnknownSwitchOrAMissingWindowIdShowsTheMessageUntilDismissed) {
    XServer x(1024, 768);
    ASSERT_TRUE(x.ok());
    for (const char* line : {"/x", "/a", "/p"}) {
        TestRun run("unknown");
        Process qzr({QZR_BINARY, line}, run.env(x), run.err());
        ASSERT_TRUE(eventually([&] { return x.findWindow("QZR Screen Saver") != 0; }, 10s))
            << line << ": " << run.errText();
        EXPECT_TRUE(qzr.running()) << line; // modal: it waits for the person
        // Without a window manager the box takes the keyboard a moment after it appears: press until it goes.
        int status = -1;
        for (int i = 0; i < 20 && status == -1; ++i) {
            x.pressKey("Return");
            status = qzr.wait(300ms);
        }
        EXPECT_EQ(status, 2) << line;
        EXPECT_EQ(run.errText().find("Unknown command-line"), std::string::npos) << line << ": the box says it";
    }
}

TEST(EndToEnd, NoSwitchOpensTheOptionsDialogWhichEscapeClosesWithoutWriting) {
    XServer x(1024, 768);
    ASSERT_TRUE(x.ok());
    TestRun run("options");
    Process qzr({QZR_BINARY}, run.env(x), run.err());
    ASSERT_TRUE(eventually([&] { return x.findWindow("QZR Screen Saver Options") != 0; }, 10s)) << run.errText();
    EXPECT_EQ(x.findWindow(kGameTitle), 0u);
    int status = -1;
    for (int i = 0; i < 20 && status == -1; ++i) { // CANCEL, once the dialog has the keyboard
        x.pressKey("Escape");
        status = qzr.wait(300ms);
    }
    EXPECT_EQ(status, 0);
    EXPECT_EQ(run.settings(), ""); // nothing written
}

TEST(EndToEnd, WithoutADisplayItSaysSoAndFails) {
    TestRun run("nodisplay");
    Process qzr({QZR_BINARY, "/S"},
                {"-DISPLAY", "-WAYLAND_DISPLAY", "-QT_QPA_PLATFORM", "XDG_CONFIG_HOME=" + run.dir.string()}, run.err());
    EXPECT_EQ(qzr.wait(5s), 1);
    EXPECT_NE(run.errText().find("no display"), std::string::npos) << run.errText();
}

// Odd things at the settings file's name and what each gets. Every one: the window appears at once and
// plays with the defaults (Blue, where the file would say Black), a key ends it cleanly, and what lies
// at that name is untouched (a link's target too) unless it is a regular file the program can count in.
struct OddSettings {
    const char* name;
    std::function<void(const fs::path& ini)> make;
    const char* said; // in the one line about the settings on standard error; nullptr: nothing to say
};

const std::string kBlack = "[Settings]\nBackground=1\n";

void putText(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
}

const OddSettings kOddSettings[] = {
    {"LinkToASettingsFile",
     [](const fs::path& ini) {
         putText(ini.parent_path() / "elsewhere.ini", kBlack);
         fs::create_symlink(ini.parent_path() / "elsewhere.ini", ini);
     },
     "is a symbolic link"},
    {"LinkToNowhere", [](const fs::path& ini) { fs::create_symlink(ini.parent_path() / "not-yet.ini", ini); },
     "is a symbolic link"},
    {"NamedPipe", [](const fs::path& ini) { ASSERT_EQ(mkfifo(ini.c_str(), 0600), 0); }, "is a named pipe"},
    {"Folder", [](const fs::path& ini) { fs::create_directory(ini); }, "is a folder"},
    {"Unreadable",
     [](const fs::path& ini) {
         putText(ini, kBlack);
         fs::permissions(ini, fs::perms::none);
     },
     "cannot be read"},
    {"Huge",
     [](const fs::path& ini) {
         putText(ini, kBlack);
         fs::resize_file(ini, 100 << 20); // sparse: costs no disk
     },
     "is larger than"},
    {"Binary",
     [](const fs::path& ini) {
         std::string bytes(4096, '\0');
         unsigned v = 12345;
         for (char& c : bytes) c = static_cast<char>((v = v * 1103515245 + 12345) >> 16);
         putText(ini, bytes);
     },
     nullptr},
    {"Empty", [](const fs::path& ini) { putText(ini, ""); }, nullptr},
};

// What a path is and holds (a link with its target), to show that nothing changed it.
std::string snapshot(const fs::path& p) {
    struct stat st;
    if (lstat(p.c_str(), &st) != 0) return "missing";
    std::string s = std::to_string(st.st_mode) + " " + std::to_string(st.st_size) + " " +
                    std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
    if (S_ISLNK(st.st_mode)) s += " -> " + snapshot(fs::read_symlink(p));
    return s;
}

void PrintTo(const OddSettings& odd, std::ostream* os) { *os << odd.name; }

class OddSettingsFile : public ::testing::TestWithParam<OddSettings> {};

TEST_P(OddSettingsFile, StartsAtOnceWithTheDefaultsAndLeavesItAlone) {
    const OddSettings& odd = GetParam();
    XServer x(1024, 768);
    ASSERT_TRUE(x.ok());
    TestRun run(std::string("odd-") + odd.name);
    const fs::path ini = run.dir / "Parvenko.ini";
    odd.make(ini);
    const std::string before = snapshot(ini);
    const auto start = std::chrono::steady_clock::now();
    Process qzr({QZR_BINARY, "/S"}, run.env(x), run.err(), test::dropFileOverridesForGood);
    const bool shown = eventually([&] { return x.findWindow(kGameTitle) != 0 && x.share(64, 64, 192) > 0.4; }, 5s);
    EXPECT_TRUE(shown) << "blue share " << x.share(64, 64, 192) << "\n" << run.errText();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    x.pressKey("space");
    EXPECT_EQ(qzr.wait(2s), 0) << run.errText();

    const std::string err = run.errText();
    size_t lines = 0;
    for (size_t at = 0; (at = err.find("settings", at)) != std::string::npos; at = err.find('\n', at)) ++lines;
    if (odd.said) {
        EXPECT_EQ(lines, 1u) << err;
        EXPECT_NE(err.find(ini.string() + " " + odd.said), std::string::npos) << err;
        EXPECT_EQ(snapshot(ini), before);
        EXPECT_FALSE(fs::exists(run.dir / "not-yet.ini"));
    } else {
        EXPECT_EQ(lines, 0u) << err;
        EXPECT_NE(run.settings().find("[Settings]\nLaunched=1\n"), std::string::npos)
            << run.settings(); // counted in it
    }
}

INSTANTIATE_TEST_SUITE_P(EndToEnd, OddSettingsFile, ::testing::ValuesIn(kOddSettings),
                         [](const ::testing::TestParamInfo<OddSettings>& info) { return info.param.name; });

} // namespace
} // namespace qzr::e2e
