// Run modes from the command line, the preview window id, and each mode's start-up steps.
#include <gtest/gtest.h>

#include <memory>

#include "fixture.h"
#include "saver/startup.h"

namespace qzr::saver {
namespace {

TEST(SelectMode, FirstTwoCharactersUpperCasedAndAWindowIdForPreviewAndPassword) {
    const struct {
        const char* line;
        Mode mode;
    } cases[] = {
        {"", Mode::Options},
        {"/c", Mode::Options},
        {"/c:1234", Mode::Options},
        {"/C", Mode::Options},
        {"/s", Mode::FullScreen},
        {"/S", Mode::FullScreen},
        {"/Sxyz", Mode::FullScreen},
        {"/p 1234", Mode::Preview},
        {"/P1234", Mode::Preview},
        {"/a 5678", Mode::Password},
        {" /s", Mode::Rejected},
        {"/x", Mode::Rejected},
        {"-s", Mode::Rejected},
        {"/", Mode::Rejected},
        // the preview and the password change need the window id that ends the line
        {"/p", Mode::Rejected},
        {"/a", Mode::Rejected},
        {"/A 12ab", Mode::Rejected},
        {"/P 2147483648", Mode::Rejected},
        {"/a00042", Mode::Password},
    };
    for (const auto& c : cases) EXPECT_EQ(selectMode(c.line), c.mode) << '"' << c.line << '"';
}

TEST(CmdHwnd, TrailingDigitsAsSigned32BitNumber) {
    const struct {
        const char* text;
        std::optional<int32_t> id;
    } cases[] = {
        {"/P 1234", 1234},          {"/P1234", 1234},     {"/P 00042", 42},          {"  77  ", 77},
        {"2147483647", 2147483647}, {"/P", std::nullopt}, {"/P 12AB", std::nullopt}, {"/P 2147483648", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(cmdHwnd(c.text), c.id) << '"' << c.text << '"';
}

// Records what the start-up asked of the windows; creating the game screen runs its real load work.
class RecordingFront : public Front {
public:
    explicit RecordingFront(test::Board* board = nullptr) : board_(board) {}
    void showOptionsDialog() override { events.push_back("options"); }
    void createGameScreen(bool isPreview) override {
        events.push_back(isPreview ? "game preview" : "game full");
        if (board_) board_->windows.calls.push_back("loaded");
    }
    void showStopMessage(const std::string& text) override { events.push_back("message " + text); }
    void printError(const std::string& line) override { events.push_back("error " + line); }
    std::vector<std::string> events;

private:
    test::Board* board_;
};

TEST(Startup, RejectsWithTheLineExactlyAsReceived) {
    for (const char* line : {"/x", " /s", "/P", "/a", "/P 12ab", "/P 99999999999"}) {
        RecordingWindowServices windows;
        RecordingFront front;
        Result r = startup(line, windows, front);
        ASSERT_EQ(front.events.size(), 1u) << line;
        EXPECT_EQ(front.events[0], "message Unknown command-line arguments: [" + std::string(line) + "]");
        EXPECT_FALSE(r.runEventLoop);
        EXPECT_NE(r.exitCode, 0);
    }
}

TEST(Startup, OptionsModeOpensOnlyTheDialog) {
    for (const char* line : {"", "/c", "/c:1234"}) {
        RecordingWindowServices windows;
        RecordingFront front;
        Result r = startup(line, windows, front);
        EXPECT_EQ(front.events, std::vector<std::string>{"options"}) << line;
        EXPECT_TRUE(r.runEventLoop);
    }
}

TEST(Startup, FullScreenShowsTheGameThenKeepsItOnTop) {
    RecordingWindowServices windows;
    RecordingFront front;
    Result r = startup("/s", windows, front);
    EXPECT_EQ(front.events, std::vector<std::string>{"game full"});
    EXPECT_EQ(windows.calls.back(), "topmost");
    EXPECT_TRUE(r.runEventLoop);
}

TEST(Startup, FullScreenStepsAsideForAForeignSaverWindow) {
    RecordingWindowServices windows;
    windows.titles.insert("Screen Saver Main Form");
    RecordingFront front;
    Result r = startup("/S", windows, front);
    EXPECT_TRUE(front.events.empty());
    EXPECT_FALSE(r.runEventLoop);
    EXPECT_EQ(r.exitCode, 0);
}

TEST(Startup, PreviewLoadsFirstThenEmbedsAndShowsTheCursor) {
    test::Board board({}, true);
    RecordingWindowServices& windows = board.windows;
    windows.windows[1234] = {152, 112};
    windows.calls.clear();
    RecordingFront front(&board);
    Result r = startup("/p 1234", windows, front);
    EXPECT_TRUE(r.runEventLoop);
    EXPECT_EQ(front.events, std::vector<std::string>{"game preview"});
    auto at = [&](const std::string& call) {
        return std::find(windows.calls.begin(), windows.calls.end(), call) - windows.calls.begin();
    };
    EXPECT_LT(at("client 1234"), at("loaded"));
    EXPECT_LT(at("loaded"), at("embed 1234 152x112"));
    EXPECT_EQ(windows.calls.back(), "embed 1234 152x112");
    EXPECT_GE(windows.cursorCount, 6);
}

TEST(Startup, PreviewIntoAMissingWindowIsAnErrorWithoutAWindow) {
    RecordingWindowServices windows;
    RecordingFront front;
    Result r = startup("/P 999", windows, front);
    ASSERT_EQ(front.events.size(), 1u);
    EXPECT_EQ(front.events[0].rfind("error ", 0), 0u);
    EXPECT_FALSE(r.runEventLoop);
    EXPECT_NE(r.exitCode, 0);
}

TEST(Startup, PasswordModeCallsTheServiceWithItsKeyAndOpensNothing) {
    RecordingWindowServices windows;
    RecordingFront front;
    Result r = startup("/a 5678", windows, front);
    EXPECT_EQ(windows.calls.back(), "password SCRSAVE 5678");
    ASSERT_EQ(front.events.size(), 1u); // no service on this desktop: one line says so
    EXPECT_EQ(front.events[0].rfind("error ", 0), 0u);
    EXPECT_FALSE(r.runEventLoop);
    EXPECT_EQ(r.exitCode, 0);

    windows.passwordService = true;
    front.events.clear();
    startup("/A 1", windows, front);
    EXPECT_TRUE(front.events.empty());
}

} // namespace
} // namespace qzr::saver
