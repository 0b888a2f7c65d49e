// The simulator: command line, trace lines and the dump of every control.
#include "sim.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <ostream>

#include "saver/game_window.h"
#include "saver/startup.h"
#include "settings/settings.h"

namespace qzr::sim {

namespace {
std::string color(Color c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }

} // namespace

std::string value(const Control& c, Prop p) {
    switch (p) {
    case Prop::Caption: return c.caption();
    case Prop::Visible: return c.visible() ? "1" : "0";
    case Prop::Enabled: return c.enabled() ? "1" : "0";
    case Prop::Picture: return c.picture();
    case Prop::ForeColor: return color(c.foreColor());
    case Prop::BackColor: return color(c.backColor());
    case Prop::Left: return settings::numberText(c.bounds().left);
    case Prop::Top: return settings::numberText(c.bounds().top);
    case Prop::Width: return settings::numberText(c.bounds().width);
    case Prop::Height: return settings::numberText(c.bounds().height);
    case Prop::FontSize: return settings::numberText(c.fontSize());
    }
    return {};
}

namespace {
bool parseInt(const std::string& s, int64_t& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// The start-up routine's windows, as the simulator has them.
class SimFront : public saver::Front {
public:
    explicit SimFront(std::function<void(bool)> create) : create_(std::move(create)) {}
    void showOptionsDialog() override {}
    void createGameScreen(bool isPreview) override { create_(isPreview); }
    void showStopMessage(const std::string&) override {}
    void printError(const std::string&) override {}

private:
    std::function<void(bool)> create_;
};

constexpr int64_t kPreviewWindow = 4242;
} // namespace

std::string usage() {
    return "usage: qzr-sim [--seed N] [--set KEY=VALUE]... [--preview] [--screen WxH] [--until MS]\n"
           "               [--at MS:ACTION]... [--trace] [--dump]\n"
           "ACTION: click:NAME, move:NAME or key; NAME a control (lblB, lblAnswer(1), Image9) or background\n";
}

std::optional<Options> parse(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto operand = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--trace") o.trace = true;
        else if (a == "--dump") o.dump = true;
        else if (a == "--preview") o.preview = true;
        else if (a == "--seed" || a == "--until") {
            const std::string* v = operand();
            int64_t n = 0;
            if (!v) return std::nullopt;
            if (!parseInt(*v, n) || n < 0) {
                error = a + " takes a whole number, not '" + *v + "'";
                return std::nullopt;
            }
            (a == "--seed" ? (void)(o.seed = static_cast<uint64_t>(n)) : (void)(o.until = n));
        } else if (a == "--set") {
            const std::string* v = operand();
            if (!v) return std::nullopt;
            size_t eq = v->find('=');
            if (eq == std::string::npos || eq == 0) {
                error = "--set takes KEY=VALUE, not '" + *v + "'";
                return std::nullopt;
            }
            o.sets.emplace_back(v->substr(0, eq), v->substr(eq + 1));
        } else if (a == "--screen") {
            const std::string* v = operand();
            if (!v) return std::nullopt;
            size_t x = v->find('x');
            int64_t w = 0, h = 0;
            if (x == std::string::npos || !parseInt(v->substr(0, x), w) || !parseInt(v->substr(x + 1), h) || w < 1 ||
                h < 1 || w > 100000 || h > 100000) {
                error = "--screen takes WxH, not '" + *v + "'";
                return std::nullopt;
            }
            o.width = static_cast<int>(w);
            o.height = static_cast<int>(h);
        } else if (a == "--at") {
            const std::string* v = operand();
            if (!v) return std::nullopt;
            size_t colon = v->find(':');
            Action act;
            std::string what = colon == std::string::npos ? "" : v->substr(colon + 1);
            if (colon == std::string::npos || !parseInt(v->substr(0, colon), act.at) || act.at < 0) {
                error = "--at takes MS:ACTION, not '" + *v + "'";
                return std::nullopt;
            }
            if (what == "key") act.kind = Action::Kind::Key;
            else if (what.rfind("click:", 0) == 0) act.kind = Action::Kind::Click, act.name = what.substr(6);
            else if (what.rfind("move:", 0) == 0) act.kind = Action::Kind::Move, act.name = what.substr(5);
            else {
                error = "unknown action '" + what + "' (click:NAME, move:NAME or key)";
                return std::nullopt;
            }
            o.actions.push_back(act);
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    std::stable_sort(o.actions.begin(), o.actions.end(), [](const Action& x, const Action& y) { return x.at < y.at; });
    return o;
}

Simulation::Simulation(const Options& options, std::ostream* trace)
    : clock([this] { return now(); }), random(options.seed, [this] { return now(); }), options_(options),
      trace_(trace) {
    for (auto& [k, v] : options.sets) store.set(k, v);
    const Services services{store,
                            random,
                            clock,
                            windows,
                            Screen{options.width, options.height, 96},
                            options.programFolder,
                            "/usr/local/bin",
                            [](const std::string& line) { std::cerr << line << '\n'; }};
    windows.windows[kPreviewWindow] = {options.width / 10, options.height / 8};
    GameScreen::Watcher watcher;
    watcher.ticked = [this](const Timer& t) {
        if (onTick) onTick(t);
    };
    watcher.changed = [this](const Change& c) {
        if (onChange) onChange(c);
        if (!trace_) return; // nobody reads the lines: skip building them
        if (!c.control) line("frmSrc." + std::string(propName(c.prop)), color(c.form->backColor()));
        else line(c.control->name() + "." + propName(c.prop), value(*c.control, c.prop));
    };
    if (trace_) {
        store.onWrite = [this](const std::string& key, const std::string& text) { line("settings." + key, text); };
        watcher.timerSwitched = [this](const Timer& t) { line(t.name() + ".enabled", t.enabled() ? "1" : "0"); };
    }
    SimFront front([&](bool isPreview) { screen_ = std::make_unique<GameScreen>(services, isPreview, watcher); });
    saver::startup(options.preview ? "/P " + std::to_string(kPreviewWindow) : "/S", windows, front);
}

Simulation::~Simulation() = default;

void Simulation::line(const std::string& what, const std::string& v) {
    if (trace_) *trace_ << now() << ' ' << what << '=' << v << '\n';
}

bool Simulation::perform(const Action& a) {
    GameScreen& s = *screen_;
    if (a.kind == Action::Kind::Key) {
        s.keyDown();
        return true;
    }
    const bool background = a.name == "background";
    const Control* c = background ? nullptr : s.control(a.name);
    if (!background && !c) return false;
    if (a.kind == Action::Kind::Move) s.mouseMove(c);
    else if (background) s.mouseDown(nullptr);
    else s.click(c);
    return true;
}

void Simulation::runTo(int64_t ms) {
    while (nextAction_ < options_.actions.size() && options_.actions[nextAction_].at <= ms) {
        const Action& a = options_.actions[nextAction_++];
        screen_->advanceTo(a.at);
        if (screen_->closed()) break;
        if (!perform(a) && trace_) *trace_ << a.at << " unknown control " << a.name << '\n';
    }
    if (!screen_->closed()) screen_->advanceTo(ms);
    if (screen_->closed() && !reportedClose_) {
        reportedClose_ = true;
        if (trace_) *trace_ << now() << " closed\n";
    }
}

void Simulation::dump(std::ostream& out) {
    const GameBoard& f = screen_->form();
    out << "frmSrc.backcolor=" << color(f.backColor()) << '\n';
    for (const Control* c : f.controls())
        for (Prop p : {Prop::Caption, Prop::Visible, Prop::Enabled, Prop::Picture, Prop::ForeColor, Prop::BackColor,
                       Prop::Left, Prop::Top, Prop::Width, Prop::Height, Prop::FontSize})
            out << c->name() << '.' << propName(p) << '=' << value(*c, p) << '\n';
    for (const Timer* t : f.timers())
        out << t->name() << ".enabled=" << (t->enabled() ? 1 : 0) << '\n'
            << t->name() << ".interval=" << t->interval() << '\n';
    auto v = [&out](const char* name, const auto& x) { out << "frmSrc." << name << '=' << x << '\n'; };
    v("isPreview", f.isPreview ? 1 : 0);
    v("curLevel", f.game.curLevel);
    v("selAns", f.game.chosenLetter);
    v("drawnNo", f.game.drawnRecord);
    v("mayWithdraw", f.game.mayWithdraw ? 1 : 0);
    v("hasWithdrawn", f.game.hasWithdrawn ? 1 : 0);
    v("blinkOn", f.game.blinkOn);
    v("blinkCount", f.game.blinkCount);
    v("zxcv", f.game.revealStep);
    v("lockTicks", f.game.lockTicks);
    v("flip2", f.game.answerBlinkPhase);
    v("celebTick", f.game.celebrationStep);
    v("qzr", f.options.revealStyle);
    v("fontColor", f.options.fontColor);
    v("background", f.options.background);
    v("lifelines", f.options.lifelines);
    v("textBlinking", f.options.textBlinking);
    v("dateTime", f.options.dateTime ? 1 : 0);
    v("rollMax", f.contestant.rollMax);
    v("autoRoll", f.contestant.autoRoll);
    v("waitTicks", f.contestant.waitTicks);
    v("hostMsg1", f.host.line1);
    v("hostMsg2", f.host.line2);
    v("hostMsg3", f.host.line3);
    v("moveCount", f.exitRule.moveCount);
    v("moveStart", f.exitRule.moveStart);
    out << "cursor.count=" << windows.cursorCount << '\n';
}

int run(const Options& options, std::ostream& out) {
    Simulation sim(options, options.trace ? &out : nullptr);
    sim.runTo(options.until);
    if (options.dump) sim.dump(out);
    return 0;
}

} // namespace qzr::sim
