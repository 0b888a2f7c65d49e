// The event table of the game screen, like a form's list of event procedures.
#include "screen/events.h"

#include "autoplay/decision.h"
#include "autoplay/reveal_styles.h"
#include "board/game_board.h"
#include "game/game_end.h"
#include "game/lock_in.h"
#include "game/new_game.h"
#include "game/outcome.h"
#include "saver/game_window.h"
#include "lifelines/audience_poll.h"
#include "lifelines/fifty_fifty.h"
#include "lifelines/phone_friend.h"
#include "ui/title_blink.h"

namespace qzr {

namespace {
void wireTimers(GameBoard& f) {
    auto on = [&f](Timer& t, void (*handler)(GameBoard&)) { t.onTick = [&f, handler] { handler(f); }; };
    on(f.clockTimer, saver::clockTick);
    on(f.titleBlinkTimer, titleBlinkTick);
    on(f.startDelayTimer, startDelayTick);
    on(f.restartDelayTimer, restartDelayTick);
    on(f.decisionTimer, decisionTick);
    on(f.lifelineWaitTimer, lifelineWaitTick);
    on(f.fastRevealTimer, fastRevealTick);
    on(f.blinkingRevealTimer, blinkRevealTick);
    on(f.showRevealTimer, showRevealTick);
    on(f.autoOkTimer, autoOkTick);
    on(f.celebrationTimer, celebrationTick);
    on(f.lockColourTimer, lockColorTick);
    on(f.lockInRevealTimer, lockRevealTick);
    on(f.answerBlinkTimer, answerBlinkTick);
}
} // namespace

EventTable::EventTable(GameBoard& f) : f_(f) {
    wireTimers(f);
    rows_ = {
        {nullptr, Event::MouseDown, saver::backgroundMouseDown},
        {nullptr, Event::MouseMove, saver::backgroundMouseMove},
        {&f.exitLabel, Event::Click, saver::exitClick},
        {&f.startLabel, Event::Click, newGame},
        {&f.lockLabel, Event::Click, lockIn},
        {&f.withdrawLabel, Event::Click, withdraw},
        {&f.hostPanelOk, Event::Click, nextQuestion},
        {&f.messagePanelOk, Event::Click, gameOver},
        {&f.topPrizePicture, Event::MouseMove, croreHover},
        {&f.fiftyFiftyIcon, Event::Click, useFiftyFifty},
        {&f.phoneFriendIcon, Event::Click, usePhoneFriend},
        {&f.audiencePollIcon, Event::Click, useAudiencePoll},
    };
    for (Control* icon : f.lifelineIcons())
        rows_.push_back({icon, Event::MouseMove, [icon](GameBoard& form) { hoverIcon(form, *icon); }});
    for (int i = 0; i < 4; ++i) {
        auto choose = [i](GameBoard& form) { chooseAnswer(form, i); };
        for (const Control* c : {&f.letter(i), &f.bar(i), &f.answerTexts[i]})
            rows_.push_back({c, Event::Click, choose});
    }
}

void EventTable::dispatch(Event event, const Control* c) const {
    if (f_.closed) return;
    if (c && !c->active()) return;
    for (const Row& row : rows_)
        if (row.control == c && row.event == event) return row.handler(f_);
}

void EventTable::keyDown() const {
    if (!f_.closed) saver::keyDown(f_);
}

} // namespace qzr
