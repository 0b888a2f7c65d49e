// The game screen's bring-up in one place: form, timers, watcher, load; and when it next needs waking.
#include "screen/game_screen.h"

#include <algorithm>

#include "saver/game_window.h"

namespace qzr {

GameScreen::GameScreen(const Services& services, bool isPreview, Watcher watcher)
    : services_(services), form_(services_, scheduler_, isPreview), events_(form_) {
    watch(std::move(watcher));
    saver::load(form_);
}

void GameScreen::watch(Watcher watcher) {
    form_.onChange = std::move(watcher.changed);
    scheduler_.onTimerChange = std::move(watcher.timerSwitched);
    scheduler_.onTicked = std::move(watcher.ticked);
}

std::optional<int64_t> GameScreen::nextWake() const {
    if (!nextDue()) return std::nullopt;
    const auto others = scheduler_.nextDueBesides(form_.clockTimer);
    const auto clock = saver::clockChangeDue(form_);
    if (!clock) return others;
    return others ? std::min(*others, *clock) : clock;
}

void GameScreen::close() { saver::close(form_); }

} // namespace qzr
