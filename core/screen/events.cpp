// The event table of the game screen, like a form's list of event procedures.
#include "screen/events.h"

#include <functional>
#include <map>
#include <utility>

#include "autoplay/decision.h"
#include "autoplay/reveal_styles.h"
#include "game/game_end.h"
#include "game/lock_in.h"
#include "game/new_game.h"
#include "game/outcome.h"
#include "host/game_window.h"
#include "lifelines/audience_poll.h"
#include "lifelines/fifty_fifty.h"
#include "lifelines/phone_friend.h"
#include "board/frm_src.h"
#include "ui/title_blink.h"

namespace qzr {

void wireTimers(FrmSrc& f) {
    auto on = [&f](Timer& t, void (*handler)(FrmSrc&)) { t.onTick = [&f, handler] { handler(f); }; };
    on(f.Timer19, host::clockTick);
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

namespace {
using Handler = std::function<void(FrmSrc&)>;

const std::map<std::pair<std::string, Event>, Handler>& table() {
    static const std::map<std::pair<std::string, Event>, Handler> t = [] {
        std::map<std::pair<std::string, Event>, Handler> m;
        m[{"background", Event::MouseDown}] = host::backgroundMouseDown;
        m[{"background", Event::MouseMove}] = host::backgroundMouseMove;
        m[{"lblExit", Event::Click}] = host::exitClick;
        m[{"lblStart", Event::Click}] = newGame;
        m[{"lblLock", Event::Click}] = lockIn;
        m[{"lblWith", Event::Click}] = withdraw;
        m[{"Command4", Event::Click}] = nextQuestion;
        m[{"Command1", Event::Click}] = gameOver;
        m[{"Image12", Event::MouseMove}] = croreHover;
        m[{"Image9", Event::Click}] = useFiftyFifty;
        m[{"Image10", Event::Click}] = usePhoneFriend;
        m[{"Image11", Event::Click}] = useAudiencePoll;
        m[{"Image9", Event::MouseMove}] = [](FrmSrc& f) { hoverIcon(f, f.Image9); };
        m[{"Image10", Event::MouseMove}] = [](FrmSrc& f) { hoverIcon(f, f.Image10); };
        m[{"Image11", Event::MouseMove}] = [](FrmSrc& f) { hoverIcon(f, f.Image11); };
        const char* letters[4] = {"lblA", "lblB", "lblC", "lblD"};
        const char* bars[4] = {"ImgA", "ImgB", "ImgC", "ImgD"};
        for (int i = 0; i < 4; ++i) {
            Handler choose = [i](FrmSrc& f) { chooseAnswer(f, i); };
            m[{letters[i], Event::Click}] = choose;
            m[{bars[i], Event::Click}] = choose;
            m[{"lblAnswer(" + std::to_string(i) + ")", Event::Click}] = choose;
        }
        return m;
    }();
    return t;
}
} // namespace

bool dispatch(FrmSrc& f, Event event, const std::string& name) {
    if (f.closed) return true;
    if (name != "background") {
        Control* c = f.find(name);
        if (!c) return false;
        if (!c->active()) return true;
    }
    auto it = table().find({name, event});
    if (it != table().end()) it->second(f);
    return true;
}

void keyDown(FrmSrc& f) {
    if (!f.closed) host::keyDown(f);
}

void containerOrigin(const Control& c, double& left, double& top) {
    left = top = 0;
    for (const Control* p = c.container; p; p = p->container) {
        left += p->bounds().left;
        top += p->bounds().top;
    }
}

void absolutePosition(const Control& c, double& left, double& top) {
    containerOrigin(c, left, top);
    left += c.bounds().left;
    top += c.bounds().top;
}

Control* hitTest(FrmSrc& f, double x, double y) {
    const auto& cs = f.controls();
    Control* hit = nullptr;
    for (Control* c : cs) { // bottom first: the last one that contains the point is on top
        if (!c->shown() || c->kind() == Kind::Line) continue;
        double left, top;
        absolutePosition(*c, left, top);
        const Bounds& b = c->bounds();
        if (x >= left && x < left + b.width && y >= top && y < top + b.height) hit = c;
    }
    return hit;
}

} // namespace qzr
