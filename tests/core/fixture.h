// A loaded game screen for scenario tests: scripted random values, an in-memory store, virtual time.
#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "forms/timer.h"
#include "host/game_window.h"
#include "memory_settings_store.h"
#include "random_source.h"
#include "recording_window_services.h"
#include "scripted_random.h"
#include "screen/events.h"
#include "board/frm_src.h"
#include "virtual_clock.h"

namespace qzr::test {

// Settings are stored before the load reads them: Board({{"Option", "1"}}). The load runs at 0 ms.
// `source` replaces the scripted random values (a real generator for runs of many draws).
struct Board {
    explicit Board(std::initializer_list<std::pair<std::string, std::string>> settings = {}, bool preview = false,
                   Screen screen = {1024, 768, 96}, RandomSource* source = nullptr)
        : services{store, source ? *source : random, clock, windows, screen, "/usr/libexec/xscreensaver",
                   "/usr/local/bin"} {
        for (const auto& [key, text] : settings) store.set(key, text);
        form = std::make_unique<FrmSrc>(services, scheduler, preview);
        wireTimers(*form);
        host::load(*form);
    }

    FrmSrc& f() { return *form; }
    // Runs every tick due in the next `ms` milliseconds.
    void advance(int64_t ms) { scheduler.advance(ms); }
    int64_t now() const { return scheduler.now(); }
    // A click as a person makes it: a hidden or disabled control does nothing.
    void click(const std::string& name) { dispatch(*form, Event::Click, name); }

    Scheduler scheduler;
    ScriptedRandom random;
    MemorySettingsStore store;
    RecordingWindowServices windows;
    VirtualClock clock{[this] { return scheduler.now(); }};
    Services services;
    std::unique_ptr<FrmSrc> form;
};

} // namespace qzr::test
