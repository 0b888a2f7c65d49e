// A loaded game screen for scenario tests: scripted random values, an in-memory store, virtual time.
#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <stdexcept>
#include <utility>

#include "saver/game_window.h"
#include "memory_settings_store.h"
#include "random_source.h"
#include "recording_window_services.h"
#include "screen/game_screen.h"
#include "scripted_random.h"
#include "virtual_clock.h"

namespace qzr::test {

// Settings are stored before the load reads them: Board({{"Option", "1"}}). The load runs at 0 ms.
// `source` replaces the scripted random values (a real generator for runs of many draws).
struct Board {
    explicit Board(std::initializer_list<std::pair<std::string, std::string>> settings = {}, bool preview = false,
                   Screen screen = {1024, 768, 96}, RandomSource* source = nullptr) {
        for (const auto& [key, text] : settings) store.set(key, text);
        const Services services{store, source ? *source : random, clock, windows, screen,
                                "/usr/libexec/xscreensaver", "/usr/local/bin"};
        game = std::make_unique<GameScreen>(services, preview);
    }

    // The form itself: scenario tests set up states that the game reaches only by chance.
    GameBoard& f() { return game->form_; }
    Scheduler& scheduler() { return game->scheduler_; }
    // Runs every tick due in the next `ms` milliseconds.
    void advance(int64_t ms) { game->advanceTo(game->now() + ms); }
    int64_t now() const { return game ? game->now() : 0; }
    // Input as a person gives it: a hidden or disabled control does nothing. "background" is the window itself.
    void click(const std::string& name) { game->click(control(name)); }
    void press(const std::string& name) { game->mouseDown(control(name)); }
    void move(const std::string& name) { game->mouseMove(control(name)); }
    void key() { game->keyDown(); }

    ScriptedRandom random;
    MemorySettingsStore store;
    RecordingWindowServices windows;
    VirtualClock clock{[this] { return now(); }};
    std::unique_ptr<GameScreen> game;

private:
    const Control* control(const std::string& name) const {
        if (name == "background") return nullptr;
        const Control* c = game->control(name);
        if (!c) throw std::invalid_argument("no control " + name);
        return c;
    }
};

} // namespace qzr::test
