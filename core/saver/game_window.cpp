// Load work, clock tick, exit rules and unload work of the game screen.
#include "saver/game_window.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "saver/question_loading.h"
#include "settings/settings.h"
#include "board/frm_src.h"
#include "ui/scaling.h"
#include "ui/theme.h"

namespace qzr::saver {

namespace {
std::string withoutTrailingSlash(std::string s) {
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

std::string clockText(const FrmSrc& f) { return f.svc.clock.dateText() + "  " + f.svc.clock.timeText(); }

void showClock(FrmSrc& f) {
    f.Label27.setCaption(clockText(f));
    f.Label27.setVisible(f.options.dateTime);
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

void getconfig(const std::string& programFolder) {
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

void load(FrmSrc& f) {
    using namespace settings;
    SettingsStore& store = f.svc.settings;
    readInto(store, FontColor, f.options.fontColor);                  // 1
    readInto(store, DateTime, f.options.dateTime);                    // 2
    showClock(f);
    applyFontColors(f);                                       // 3
    f.game.celebTick = 0;                                          // 4
    f.svc.windows.makeTopmost();                              // 5
    f.width = f.svc.screen.widthTwips();                      // 6
    f.height = f.svc.screen.heightTwips();
    f.svc.windows.setScreenSaverRunning(true);                // 7
    driveCursor(f.svc.windows, false);                        // 8
    f.Timer8.setEnabled(true);                                // 9
    loadQuestions(f.bank, store, f.svc.report, f.svc.runBanks); // 10: built-in, and question packs if chosen
    getconfig(f.svc.programFolder);                           // 11
    f.game.selAns = "E";                                           // 12
    f.game.blinkOn = 0;
    scaleControls(f);                                         // 13
    f.lblStart.setVisible(true);                              // 14
    f.game.curLevel = 1;
    for (int i = 0; i < 4; ++i) {                             // 15
        f.lblAnswer[i].setEnabled(false);
        f.letter(i).setEnabled(false);
        f.bar(i).setEnabled(false);
    }
    fontSizing(f);                                            // 16
    if (auto option = toInt16(read(store, Option))) f.options.qzr = gameType(*option); // 17
    readInto(store, Background, f.options.background);
    readInto(store, Lifelines, f.options.lifelines);
    readInto(store, TextBlinking, f.options.textBlinking);
    if (!f.isPreview && f.svc.firstOfRun) updateCounters(store); // 18
    const bool lifelinesOn = f.options.lifelines != 2;                // 19
    for (Control* icon : f.lifelineIcons()) icon->setVisible(lifelinesOn);
    f.contestant.rollMax = lifelinesOn ? 204 : 173;
    applyTheme(f);                                            // 20
    f.Timer17.setEnabled(f.options.textBlinking == 1);                // 21
    if (!installedFolder(f.svc.programFolder, f.svc.installBin, f.svc.installHack)) // 22
        f.Label24.setCaption(installMessage(f.svc.installBin));
}

void unload(FrmSrc& f) {
    for (Control* c : f.hostPanel()) c->setVisible(false);
    driveCursor(f.svc.windows, true);
    f.svc.windows.setScreenSaverRunning(false);
}

void close(FrmSrc& f) {
    if (f.closed) return;
    unload(f);
    f.closed = true;
    f.scheduler.halt();
}

void clockTick(FrmSrc& f) { showClock(f); }

std::optional<int64_t> clockChangeDue(const FrmSrc& f) {
    const Timer& t = f.Timer19;
    if (!t.enabled()) return std::nullopt;
    const bool show = f.options.dateTime;
    if (f.Label27.visible() != show) return t.due(); // the next tick shows or hides the label
    if (!show) return std::nullopt;                   // hidden, and it stays hidden
    if (f.Label27.caption() != clockText(f)) return t.due(); // the time turned since the last tick
    return t.firstDueFrom(f.scheduler.now() + f.svc.clock.msToNextSecond());
}

void backgroundMouseMove(FrmSrc& f) {
    if (f.exitRule.moveCount < 32767) ++f.exitRule.moveCount; // a preview never acts on the count; it only must not overflow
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

void backgroundMouseDown(FrmSrc& f) { close(f); }

void keyDown(FrmSrc& f) { close(f); }

void exitClick(FrmSrc& f) {
    if (f.lblExit.enabled()) close(f);
}

} // namespace qzr::saver
