// Load work, clock tick, exit rules and unload work of the game screen.
#include "saver/game_window.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "saver/question_loading.h"
#include "settings/settings.h"
#include "board/game_board.h"
#include "ui/scaling.h"
#include "ui/theme.h"

namespace qzr::saver {

namespace {
std::string withoutTrailingSlash(std::string s) {
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

std::string clockText(const GameBoard& f) { return f.svc.clock.dateText() + "  " + f.svc.clock.timeText(); }

void showClock(GameBoard& f) {
    f.clockLabel.setCaption(clockText(f));
    f.clockLabel.setVisible(f.options.dateTime);
}

// The launch counted and the two game counters written as they stand (which creates them), each as one step of
// the store, so a second saver counting at the same moment loses nothing.
void updateCounters(SettingsStore& store) {
    using namespace settings;
    addToCounter(store, Launched);
    addToCounter(store, GameStarted, 0);
    addToCounter(store, GameCompleted, 0);
}
} // namespace

// The guard keeps a broken cursor service from hanging us.
void driveCursor(WindowServices& windows, bool show) {
    for (int guard = 0; guard < 1000; ++guard) {
        int count = windows.showCursor(show);
        if (show ? count > 5 : count < -5) return;
    }
}

void touchConfigFile(const std::string& programFolder) {
    // Opened and closed again, nothing read (C's files: the C++ streams would bring their locale machinery
    // into every saver's memory for this alone).
    if (std::FILE* file = std::fopen((programFolder + "/config.txt").c_str(), "r")) std::fclose(file);
}

bool installedFolder(const std::string& folder, const std::string& installBin, const std::string& installHack) {
    const std::string f = withoutTrailingSlash(folder);
    if (f == withoutTrailingSlash(installBin)) return true;
    if (!installHack.empty() && f == withoutTrailingSlash(installHack)) return true;
    for (const char* saver : kSaverFolders)
        if (f == saver) return true;
    return false;
}

std::string installMessage(const std::string& installBin) {
    return "Please place the screensaver file in 'bin or libexec/xscreensaver or lib/xscreensaver' directory.. eg  " +
           withoutTrailingSlash(installBin) + " Or /usr/libexec/xscreensaver Or /usr/lib/xscreensaver";
}

void load(GameBoard& f) {
    using namespace settings;
    SettingsStore& store = f.svc.settings;
    readInto(store, FontColor, f.options.fontColor); // 1
    readInto(store, DateTime, f.options.dateTime);   // 2
    showClock(f);
    applyFontColors(f);                  // 3
    f.game.celebrationStep = 0;          // 4
    f.svc.windows.makeTopmost();         // 5
    f.width = f.svc.screen.widthTwips(); // 6
    f.height = f.svc.screen.heightTwips();
    // 7, telling the desktop that a saver runs, has no counterpart on X11.
    driveCursor(f.svc.windows, false);                          // 8
    f.startDelayTimer.setEnabled(true);                         // 9
    loadQuestions(f.bank, store, f.svc.report, f.svc.runBanks); // 10: built-in, and question packs if chosen
    touchConfigFile(f.svc.programFolder);                       // 11
    f.game.chosenLetter = "E";                                  // 12
    f.game.blinkOn = 0;
    scaleControls(f);              // 13
    f.startLabel.setVisible(true); // 14
    f.game.curLevel = 1;
    for (int i = 0; i < 4; ++i) { // 15
        f.answerTexts[i].setEnabled(false);
        f.letter(i).setEnabled(false);
        f.bar(i).setEnabled(false);
    }
    sizeFonts(f);                                                                              // 16
    if (auto option = toInt16(read(store, Option))) f.options.revealStyle = gameType(*option); // 17
    readInto(store, Background, f.options.background);
    readInto(store, Lifelines, f.options.lifelines);
    readInto(store, TextBlinking, f.options.textBlinking);
    if (!f.isPreview && f.svc.firstOfRun) updateCounters(store); // 18
    const bool lifelinesOn = f.options.lifelines != 2;           // 19
    for (Control* icon : f.lifelineIcons()) icon->setVisible(lifelinesOn);
    f.contestant.rollMax = lifelinesOn ? 204 : 173;
    applyTheme(f);                                                                  // 20
    f.titleBlinkTimer.setEnabled(f.options.textBlinking == 1);                      // 21
    if (!installedFolder(f.svc.programFolder, f.svc.installBin, f.svc.installHack)) // 22
        f.installNotice.setCaption(installMessage(f.svc.installBin));
}

void unload(GameBoard& f) {
    for (Control* c : f.hostPanel()) c->setVisible(false);
    driveCursor(f.svc.windows, true);
}

void close(GameBoard& f) {
    if (f.closed) return;
    unload(f);
    f.closed = true;
    f.scheduler.halt();
}

void clockTick(GameBoard& f) { showClock(f); }

std::optional<int64_t> clockChangeDue(const GameBoard& f) {
    const Timer& t = f.clockTimer;
    if (!t.enabled()) return std::nullopt;
    const bool show = f.options.dateTime;
    if (f.clockLabel.visible() != show) return t.due();         // the next tick shows or hides the label
    if (!show) return std::nullopt;                             // hidden, and it stays hidden
    if (f.clockLabel.caption() != clockText(f)) return t.due(); // the time turned since the last tick
    return t.firstDueFrom(f.scheduler.now() + f.svc.clock.msToNextSecond());
}

void backgroundMouseMove(GameBoard& f) {
    if (f.exitRule.moveCount < 32767)
        ++f.exitRule.moveCount; // a preview never acts on the count; it only must not overflow
    if (f.exitRule.moveCount == 40 && !f.isPreview) close(f);
    const double now = f.svc.clock.secondsSinceMidnight();
    if (f.exitRule.moveStart != 0) {
        if (now - f.exitRule.moveStart > 10) {
            f.exitRule.moveStart = 0;
            f.exitRule.moveCount = 0;
        }
        return;
    }
    f.exitRule.moveStart = static_cast<int32_t>(std::nearbyint(now));
}

void backgroundMouseDown(GameBoard& f) { close(f); }

void keyDown(GameBoard& f) { close(f); }

void exitClick(GameBoard& f) {
    if (f.exitLabel.enabled()) close(f);
}

} // namespace qzr::saver
