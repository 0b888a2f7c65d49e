// A loaded game screen for scenario tests: scripted random values, an in-memory store, virtual time.
#pragma once
#include <initializer_list>
#include <memory>
#include <optional>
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
#include "questions/bank.h"

namespace qzr::test {

// What a test does to play a stage, over anything that has the game's form, time and scripted random values:
// the game screen (Board) or a board of the test's own (BoardUnderTest).
template <typename Self>
struct Play {
    // The random value that makes the drawing at `level` pick record `n` of the level.
    double drawing(int level, int n) const { return (n - 0.5) / self().form().bank.count(level); }
    // The first record of `level` whose correct letter is `letter`.
    int recordWith(int level, const std::string& letter) const {
        for (int n = 1; n <= self().form().bank.count(level); ++n)
            if (self().form().bank.cell(questions::Table::CorrectAns, level, n) == letter) return n;
        throw std::invalid_argument("no record of level " + std::to_string(level) + " answers " + letter);
    }

    // Plays a game from the start delay up to question `level` (1 to 15) on screen, record `n` of its level drawn
    // for it: the contestant answers every question before it right (the scripted values are used up, and the
    // fallback 0 rolls a 1 and draws record 1), the automatic OK moves on. Ends at the moment the question appears,
    // its decision 4 s ahead; throws if the game went another way.
    void playTo(int level, int n) {
        const GameBoard& f = self().form();
        if (!self().random.script.empty() || self().random.fallback != 0.0)
            throw std::logic_error("a game played to a question needs the random values unscripted");
        if (!f.startDelayTimer.enabled()) throw std::logic_error("the game has started already");
        const int64_t start = f.startDelayTimer.due();
        self().advanceTo(start - 1);
        if (level == 1) self().random.push({drawing(1, n)});
        self().advanceTo(start);
        const int64_t limit = start + 60000 * level;
        auto until = [&](auto reached) {
            while (!reached()) {
                if (self().now() > limit || !self().nextDue())
                    throw std::runtime_error("the game did not reach the question");
                self().advanceTo(*self().nextDue());
            }
        };
        if (level > 1) {
            // The reveal of the question before is over: the next draw is the one the OK makes.
            until([&] { return f.questionNo.caption() == std::to_string(level - 1) && f.hostPanelOk.visible(); });
            self().random.push({drawing(level, n)});
            until([&] { return f.questionNo.caption() == std::to_string(level) && f.decisionTimer.enabled(); });
        }
        if (!self().random.script.empty() ||
            f.questionText.caption() != f.bank.cell(questions::Table::Question, level, n))
            throw std::runtime_error("another question than the one scripted came up");
    }
    void playTo(int level, const std::string& correct) { playTo(level, recordWith(level, correct)); }

    // The random value that makes the contestant's decision roll come out as `roll`.
    double roll(int roll) const { return (roll - 0.5) / self().form().contestant.rollMax; }
    // The contestant's next decision chooses a wrong letter offered by the question on screen.
    void scriptWrongAnswer() {
        const int level = self().form().game.curLevel; // not the number label: a withdrawal empties it
        const int aBand = level <= 4 ? 171 : level <= 9 ? 159 : level <= 14 ? 147 : 135;
        const int correct = self().form().correctLetter.caption()[0] - 'A';
        int wrong = (correct + 1) % 4;
        while (!self().form().letter(wrong).visible()) wrong = (wrong + 1) % 4; // fifty-fifty kept one wrong letter
        self().random.push({roll(aBand + wrong * (level <= 4 ? 1 : level <= 9 ? 4 : level <= 14 ? 7 : 10))});
    }
    // Runs the screen in steps of 100 ms until `reached` holds; throws after `limitMs`.
    template <typename Pred>
    void runUntil(Pred reached, int64_t limitMs = 60000) {
        for (const int64_t end = self().now() + limitMs; !reached(); self().advance(100))
            if (self().now() >= end) throw std::runtime_error("the screen never got there");
    }

    // A person's clicks on lifeline icons of the question on screen ("50", "phone", "poll").
    void useLifelines(std::initializer_list<const char*> which) {
        for (const std::string w : which)
            self().click(w == "50" ? "Image9" : w == "phone" ? "Image10" : w == "poll" ? "Image11" : w);
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
    const Self& self() const { return static_cast<const Self&>(*this); }
};

// Settings are stored before the load reads them: Board({{"Option", "1"}}). The load runs at 0 ms.
// `source` replaces the scripted random values (a real generator for runs of many draws).
struct Board : Play<Board> {
    explicit Board(std::initializer_list<std::pair<std::string, std::string>> settings = {}, bool preview = false,
                   Screen screen = {1024, 768, 96}, RandomSource* source = nullptr) {
        for (const auto& [key, text] : settings) store.set(key, text);
        const Services services{store,  source ? *source : random,   clock,           windows,
                                screen, "/usr/libexec/xscreensaver", "/usr/local/bin"};
        game = std::make_unique<GameScreen>(services, preview);
    }

    // The controls and values as the screen shows them.
    const GameBoard& form() const { return game->form(); }
    // Runs every tick due in the next `ms` milliseconds.
    void advance(int64_t ms) { game->advanceTo(game->now() + ms); }
    int64_t now() const { return game ? game->now() : 0; }
    // Input as a person gives it: a hidden or disabled control does nothing. "background" is the window itself.
    void click(const std::string& name) { game->click(control(name)); }
    void press(const std::string& name) { game->mouseDown(control(name)); }
    void move(const std::string& name) { game->mouseMove(control(name)); }
    void key() { game->keyDown(); }
    void advanceTo(int64_t ms) { game->advanceTo(ms); }
    std::optional<int64_t> nextDue() const { return game->nextDue(); }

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
