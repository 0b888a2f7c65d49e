// The headless game screen: the core with fakes, run in virtual time, with a trace of every change.
#pragma once
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "clock.h"
#include "forms/timer.h"
#include "memory_settings_store.h"
#include "random_source.h"
#include "recording_window_services.h"
#include "screen/game_screen.h"
#include "virtual_clock.h"

namespace qzr::sim {

struct Action {
    int64_t at = 0;
    enum class Kind { Click, Move, Key } kind = Kind::Key;
    std::string name; // a control name or "background"
};

struct Options {
    uint64_t seed = 1;
    std::vector<std::pair<std::string, std::string>> sets;
    bool preview = false;
    int width = 1024, height = 768;
    int64_t until = 60000;
    std::vector<Action> actions;
    bool trace = false, dump = false;
    // Where the program file lies; outside the installed folders the screen shows where to place it.
    std::string programFolder = "/usr/libexec/xscreensaver";
};

// Parses the command line; on a mistake returns nothing and sets `error`.
std::optional<Options> parse(const std::vector<std::string>& args, std::string& error);
std::string usage();

// One game screen in virtual time.
class Simulation {
public:
    explicit Simulation(const Options& options, std::ostream* trace = nullptr);
    ~Simulation();

    // Runs the ticks due up to `ms`, then the actions planned for moments up to it.
    void runTo(int64_t ms);
    // Performs one action now; false when it names no control.
    bool perform(const Action& a);
    void dump(std::ostream& out);

    GameScreen& screen() { return *screen_; }
    const GameBoard& form() const { return screen_->form(); }
    int64_t now() const { return screen_ ? screen_->now() : 0; }
    // Hear every tick after its handler has run, and every change of a control.
    std::function<void(const Timer&)> onTick;
    std::function<void(const Change&)> onChange;
    MemorySettingsStore store;
    RecordingWindowServices windows;
    VirtualClock clock;
    ClockSeededRandom random;

private:
    void line(const std::string& what, const std::string& value);
    Options options_;
    std::ostream* trace_;
    std::unique_ptr<GameScreen> screen_;
    size_t nextAction_ = 0;
    bool reportedClose_ = false;
};

// Runs the whole simulation as the command line asks; returns the exit code.
int run(const Options& options, std::ostream& out);

// A property of a control as the trace writes it.
std::string value(const Control& c, Prop p);

} // namespace qzr::sim
