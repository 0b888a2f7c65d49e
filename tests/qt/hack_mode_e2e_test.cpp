// End to end: hack mode in a real X server, as a screen-saver daemon and its settings program run it.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <thread>

#include <X11/Xlib.h>

#include "test_run.h"
#include "x_session.h"

namespace qzr::e2e {
namespace {

using namespace std::chrono_literals;

constexpr const char* kGameTitle = "Vitamora";

std::string hex(unsigned long id) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%lX", id);
    return text;
}

// A daemon's window: black, at (x, y), mapped.
Window daemonWindow(XServer& x, int left, int top, int width, int height) {
    Display* d = x.display();
    Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), left, top, width, height, 0, 0, 0);
    XStoreName(d, w, "daemon window");
    XMapWindow(d, w);
    XSync(d, False);
    return w;
}

bool isBlue(int r, int g, int b) { return r == 64 && g == 64 && b == 192; }

// The game fills the window it is handed and leaves the input to the daemon: a key, a click and movement
// change nothing; SIGTERM ends it within a second, with its launch counted and the run's options not stored.
TEST(HackMode, FillsAWindowHandedByHexIdAndEndsOnlyOnTheDaemonsSignal) {
    XServer x(1024, 768);
    ASSERT_TRUE(x.ok());
    const Window w = daemonWindow(x, 100, 50, 800, 600);
    TestRun run("hack-window");
    Process qzr({QZR_BINARY, "-window-id", hex(w), "-theme", "blue", "-no-clock"}, run.env(x), run.err());
    unsigned long child = 0;
    ASSERT_TRUE(eventually([&] { return (child = x.findWindow(kGameTitle, w)) != 0; }, 10s)) << run.errText();
    ASSERT_TRUE(eventually([&] { return x.share(100, 50, 800, 600, isBlue) > 0.4; }, 10s)) << run.errText();
    EXPECT_LT(x.share(0, 0, 100, 768, isBlue), 0.01) << "nothing drawn outside the window";

    x.pressKey("space");
    x.move(300, 300);
    x.move(500, 400);
    x.click(120, 70); // the background, where a saver of its own would end
    std::this_thread::sleep_for(1s);
    EXPECT_TRUE(qzr.running()) << "input belongs to the daemon";

    const auto start = std::chrono::steady_clock::now();
    qzr.signal(SIGTERM);
    EXPECT_EQ(qzr.wait(2s), 0) << run.errText();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    const std::string settings = run.settings();
    EXPECT_NE(settings.find("Launched=1"), std::string::npos) << settings;
    EXPECT_EQ(settings.find("Background"), std::string::npos) << "a run's options are not written back";
    EXPECT_EQ(settings.find("DateTime"), std::string::npos) << settings;
}

TEST(HackMode, EndsWhenItsWindowIsDestroyed) {
    XServer x(1024, 768);
    ASSERT_TRUE(x.ok());
    const Window w = daemonWindow(x, 0, 0, 640, 480);
    TestRun run("hack-destroyed");
    Process qzr({QZR_BINARY, "--window-id", std::to_string(w)}, run.env(x), run.err());
    ASSERT_TRUE(eventually([&] { return x.findWindow(kGameTitle, w) != 0; }, 10s)) << run.errText();
    XDestroyWindow(x.display(), w);
    XSync(x.display(), False);
    EXPECT_EQ(qzr.wait(3s), 0) << run.errText();
}

// --root takes the daemon's window from XSCREENSAVER_WINDOW; a thumbnail-sized one gets the preview layout and,
// like the preview, counts no launch.
TEST(HackMode, RootMeansTheDaemonsWindowAndAThumbnailCountsNothing) {
    XServer x(1024, 768);
    ASSERT_TRUE(x.ok());
    const Window w = daemonWindow(x, 20, 20, 152, 112);
    TestRun run("hack-root");
    std::vector<std::string> env = run.env(x);
    env.push_back("XSCREENSAVER_WINDOW=" + hex(w));
    Process qzr({QZR_BINARY, "--root"}, env, run.err());
    ASSERT_TRUE(eventually([&] { return x.findWindow(kGameTitle, w) != 0; }, 10s)) << run.errText();
    ASSERT_TRUE(eventually([&] { return x.share(20, 20, 152, 112, isBlue) > 0.3; }, 10s)) << run.errText();
    qzr.signal(SIGHUP);
    EXPECT_EQ(qzr.wait(2s), 0) << run.errText();
    EXPECT_EQ(run.settings().find("Launched"), std::string::npos) << run.settings();
}

TEST(HackMode, BadCommandLinesAndWindowsGetOneLineAndAStatus) {
    XServer x(640, 480);
    ASSERT_TRUE(x.ok());
    const struct {
        std::vector<std::string> args;
        int status;
        const char* says;
    } cases[] = {
        {{"--root", "--fast"}, 2, "qzr: unknown flag '--fast' (see qzr --help)\n"},
        {{"--window-id", "0x7777777"}, 1, "qzr: no window with id 125269879 (0x7777777) to draw in\n"},
        {{"--help"}, 0, ""},
    };
    for (const auto& c : cases) {
        TestRun run("hack-bad");
        std::vector<std::string> argv{QZR_BINARY};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        Process qzr(argv, run.env(x), run.err());
        EXPECT_EQ(qzr.wait(5s), c.status) << c.args[0];
        std::string err = run.errText();
        const auto qt = err.find("QStandardPaths"); // Qt's own note about the runtime folder, not ours
        if (qt != std::string::npos) err.erase(qt, err.find('\n', qt) + 1 - qt);
        EXPECT_EQ(err, c.says) << c.args[0];
    }
}

// A DISPLAY naming a server that is not there is the same as no display: one line and status 1, no abort.
TEST(HackMode, ADeadDisplayIsNoDisplay) {
    TestRun run("dead-display");
    for (const char* args : {"/S", "--root"}) {
        Process qzr({QZR_BINARY, args}, {"DISPLAY=:93", "-QT_QPA_PLATFORM", "XDG_CONFIG_HOME=" + run.dir.string()},
                    run.err());
        EXPECT_EQ(qzr.wait(5s), 1) << args;
        EXPECT_NE(run.errText().find("qzr: no display to show the screen saver on (cannot open display :93)"),
                  std::string::npos)
            << run.errText();
    }
}

// A preview whose window goes away while the program is still starting ends too, whenever that happens.
TEST(Preview, AParentDestroyedDuringStartUpStillEndsIt) {
    XServer x(1024, 768);
    ASSERT_TRUE(x.ok());
    for (int delayMs : {0, 20, 40, 50, 60, 80, 120, 200}) {
        const Window parent = daemonWindow(x, 10, 10, 152, 112);
        TestRun run("preview-race");
        Process qzr({QZR_BINARY, "/P", std::to_string(parent)}, run.env(x), run.err());
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        XDestroyWindow(x.display(), parent);
        XSync(x.display(), False);
        const int status = qzr.wait(5s);
        EXPECT_TRUE(status == 0 || status == 1)
            << "destroyed after " << delayMs << " ms: " << status << " " << run.errText();
    }
}

// Qt's own options are Qt's: the run mode is what is left, so "-platform offscreen /s" runs the saver.
TEST(CommandLine, QtsOwnOptionsAreNotTakenForTheRunMode) {
    TestRun run("qt-options");
    Process qzr({QZR_BINARY, "-platform", "offscreen", "/s"}, {"-DISPLAY", "XDG_CONFIG_HOME=" + run.dir.string()},
                run.err());
    EXPECT_FALSE(eventually([&] { return !qzr.running(); }, 2s)) << run.errText();
    EXPECT_EQ(run.errText().find("Unknown command-line"), std::string::npos) << run.errText();
    EXPECT_TRUE(eventually([&] { return run.settings().find("Launched=1") != std::string::npos; }, 5s))
        << "the saver itself started";
}

} // namespace
} // namespace qzr::e2e
