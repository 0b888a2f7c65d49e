// A game board on its own, loaded, for tests of handlers over a stage the game screen never shows by itself.
#pragma once
#include <initializer_list>
#include <optional>
#include <string>
#include <stdexcept>
#include <utility>

#include "fixture.h"
#include "saver/game_window.h"
#include "memory_settings_store.h"
#include "random_source.h"
#include "recording_window_services.h"
#include "screen/events.h"
#include "scripted_random.h"
#include "virtual_clock.h"
#include "questions/bank.h"

namespace qzr::test {

// Not the game screen: the test owns the board, writes it by hand, calls its handlers and advances its scheduler
// itself. Settings are stored before the load reads them: BoardUnderTest({{"Option", "1"}}). The load runs at 0 ms.
// `source` replaces the scripted random values.
// The event table is there because it is what connects each timer to its tick handler; `click` goes through it
// so a hidden or disabled control does nothing, as on screen.
struct BoardUnderTest : Play<BoardUnderTest> {
    explicit BoardUnderTest(std::initializer_list<std::pair<std::string, std::string>> settings = {},
                            bool preview = false, Screen screen = {1024, 768, 96}, RandomSource* source = nullptr)
        : services(store, source ? *source : random, clock, windows, screen, "/usr/libexec/xscreensaver",
                   "/usr/local/bin"),
          f(stored(settings), scheduler, preview), events(f) {
        saver::load(f);
    }
    BoardUnderTest(const BoardUnderTest&) = delete;
    BoardUnderTest& operator=(const BoardUnderTest&) = delete;

    const GameBoard& form() const { return f; }
    // Runs every tick due in the next `ms` milliseconds.
    void advance(int64_t ms) { scheduler.advanceTo(scheduler.now() + ms); }
    int64_t now() const { return scheduler.now(); }
    void click(const std::string& name) { events.dispatch(Event::Click, control(name)); }
    void press(const std::string& name) { events.dispatch(Event::MouseDown, control(name)); }
    void move(const std::string& name) { events.dispatch(Event::MouseMove, control(name)); }
    void key() { events.keyDown(); }

    void advanceTo(int64_t ms) { scheduler.advanceTo(ms); }
    std::optional<int64_t> nextDue() const { return scheduler.nextDue(); }

    ScriptedRandom random;
    MemorySettingsStore store;
    RecordingWindowServices windows;
    Scheduler scheduler;
    VirtualClock clock{[this] { return scheduler.now(); }};
    Services services;
    GameBoard f;
    EventTable events;

private:
    Services& stored(std::initializer_list<std::pair<std::string, std::string>> settings) {
        for (const auto& [key, text] : settings) store.set(key, text);
        return services;
    }
    const Control* control(const std::string& name) const {
        if (name == "background") return nullptr;
        const Control* c = f.find(name);
        if (!c) throw std::invalid_argument("no control " + name);
        return c;
    }
};

} // namespace qzr::test
