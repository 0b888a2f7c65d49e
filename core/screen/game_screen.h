// One running game screen behind one narrow door: front ends drive its time, hand it input and read its controls.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "board/game_board.h"
#include "forms/timer.h"
#include "screen/events.h"

namespace qzr {

class GameScreen {
public:
    // What a front end hears of the screen: every property change, and every timer switched on or off.
    struct Watcher {
        std::function<void(const Change&)> changed;
        std::function<void(const Timer&)> timerSwitched;
        std::function<void(const Timer&)> ticked; // after each tick's handler has run
    };

    // Builds the form, wires its timers and runs its load work, all at time 0; the watcher hears the load too.
    GameScreen(const Services& services, bool isPreview, Watcher watcher = {});
    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    // Replaces the watcher, for a front end that comes after the load (a window paints the whole form first).
    void watch(Watcher watcher);

    // Time, in milliseconds since the load.
    int64_t now() const { return scheduler_.now(); }
    // Runs every tick due up to `ms`, in time order.
    void advanceTo(int64_t ms) { scheduler_.advanceTo(ms); }
    // When the next tick is due; nothing once the screen has closed or no timer runs.
    std::optional<int64_t> nextDue() const { return scheduler_.nextDue(); }
    // When the next tick that may change something is due: a front end in real time sleeps until then, and
    // `advanceTo` runs the ticks skipped on the way, so the process wakes only when there may be news to show.
    // Nothing once the screen has closed or no timer runs.
    std::optional<int64_t> nextWake() const;

    // Input on a control, or on the background (null).
    const Control* controlAt(double xTwips, double yTwips) const { return form_.controlAt(xTwips, yTwips); }
    const Control* control(std::string_view name) const { return form_.find(std::string(name)); }
    void mouseDown(const Control* c) { events_.dispatch(Event::MouseDown, c); }
    void click(const Control* c) { events_.dispatch(Event::Click, c); }
    void mouseMove(const Control* c) { events_.dispatch(Event::MouseMove, c); }
    void keyDown() { events_.keyDown(); }
    // The world took the window away (a preview's parent was destroyed): the unload work runs.
    void close();

    bool closed() const { return form_.closed; }
    // The controls and values, read-only; the window's size and its screen's dots per inch.
    const GameBoard& form() const { return form_; }
    double dpi() const { return services_.screen.dpi; }

private:
    Services services_;
    Scheduler scheduler_;
    GameBoard form_;
    EventTable events_;
};

} // namespace qzr
