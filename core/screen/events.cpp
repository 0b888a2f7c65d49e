// The event table of the game screen, like a form's list of event procedures.
#include "screen/events.h"

#include "autoplay/decision.h"
#include "autoplay/reveal_styles.h"
#include "board/frm_src.h"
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
void wireTimers(FrmSrc& f) {
    auto on = [&f](Timer& t, void (*handler)(FrmSrc&)) { t.onTick = [&f, handler] { handler(f); }; };
    on(f.Timer19, saver::clockTick);
    on(f.Timer17, titleBlinkTick);
    on(f.Timer8, startDelayTick);
    on(f.Timer16, restartDelayTick);
    on(f.Timer6, decisionTick);
    on(f.Timer18, lifelineWaitTick);
    on(f.Timer12, fastRevealTick);
    on(f.Timer2, blinkRevealTick);
    on(f.Timer13, showRevealTick);
    on(f.Timer9, autoOkTick);
    on(f.Timer15, celebrationTick);
    on(f.Timer5, lockColorTick);
    on(f.Timer3, lockRevealTick);
    on(f.Timer4, answerBlinkTick);
}
} // namespace

EventTable::EventTable(FrmSrc& f) : f_(f) {
    wireTimers(f);
    rows_ = {
        {nullptr, Event::MouseDown, saver::backgroundMouseDown},
        {nullptr, Event::MouseMove, saver::backgroundMouseMove},
        {&f.lblExit, Event::Click, saver::exitClick},
        {&f.lblStart, Event::Click, newGame},
        {&f.lblLock, Event::Click, lockIn},
        {&f.lblWith, Event::Click, withdraw},
        {&f.Command4, Event::Click, nextQuestion},
        {&f.Command1, Event::Click, gameOver},
        {&f.Image12, Event::MouseMove, croreHover},
        {&f.Image9, Event::Click, useFiftyFifty},
        {&f.Image10, Event::Click, usePhoneFriend},
        {&f.Image11, Event::Click, useAudiencePoll},
    };
    for (Control* icon : f.lifelineIcons())
        rows_.push_back({icon, Event::MouseMove, [icon](FrmSrc& form) { hoverIcon(form, *icon); }});
    for (int i = 0; i < 4; ++i) {
        auto choose = [i](FrmSrc& form) { chooseAnswer(form, i); };
        for (const Control* c : {&f.letter(i), &f.bar(i), &f.lblAnswer[i]}) rows_.push_back({c, Event::Click, choose});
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
